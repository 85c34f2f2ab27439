// Paints the pictures of the game's own cross-promotion into assets/remote, from the same art
// the house ads use:
//     promo-art ASSETS_REMOTE_DIR GALLERY_DIR
// writes menuad.png, land1..land5.png, gun1.png, gun2.png, and copies three species of the
// gallery (docs/dinosaurs, drawn by dino-gallery) as beast1..beast3.png. Run it again after
// changing a theme, a gun or a species.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/ads/HouseAdArt.h"
#include "content/menu/GunTable.h"
#include "content/theme/GameTables.h"
#include "platform/engine/core/ImageCodec.h"

namespace {

bool write(const std::shared_ptr<const engine::Image>& image, const std::filesystem::path& path) {
    if (!image || !engine::ImageCodec::writePng(*image, path.string())) {
        std::fprintf(stderr, "promo-art: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: promo-art ASSETS_REMOTE_DIR GALLERY_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1], gallery = argv[2];
    const auto& themes = content::gameTables().themes;
    const auto& guns = content::gunTable();
    bool ok = true;
    // The menu ad shows the first land, where every hunter starts.
    ok &= write(content::themeAdPicture(themes.at(0)), out / "menuad.png");
    for (std::size_t i = 0; i < themes.size(); ++i)
        ok &= write(content::themeAdPicture(themes[i]),
                    out / ("land" + std::to_string(i + 1) + ".png"));
    // A mid-range and the last gun of the armoury: something to save up for.
    ok &= write(content::gunAdPicture(guns.at(3)), out / "gun1.png");
    ok &= write(content::gunAdPicture(guns.at(28)), out / "gun2.png");
    const char* species[] = {"Rex", "Anky", "Brach"};
    for (int i = 0; i < 3; ++i) {
        std::error_code ec;
        auto to = out / ("beast" + std::to_string(i + 1) + ".png");
        std::filesystem::copy_file(gallery / (std::string(species[i]) + ".png"), to,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "promo-art: cannot copy %s: %s\n", species[i],
                         ec.message().c_str());
            ok = false;
        } else {
            std::printf("%s\n", to.c_str());
        }
    }
    return ok ? 0 : 1;
}
