#include "platform/engine/ui/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/engine/core/Log.h"

// The stb_truetype implementation comes from the system's libstb, which the engine links.

namespace engine {

struct Font::Impl {
    stbtt_fontinfo info{};
};

Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("Font: cannot open '" + path + "'");
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f->impl_ = std::make_unique<Impl>();
    int offset = f->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(f->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f->impl_->info, f->data_.data(), offset)) {
        Log::error("Font: '" + path + "' is not a TrueType font");
        return nullptr;
    }
    f->atlas_ = Image::make(kAtlasSize, kAtlasSize, "ui-glyphs " + path);
    f->clearAtlas();
    f->generation_ = 1;
    return f;
}

std::shared_ptr<Font> Font::ui(bool bold) {
    struct Slot {
        std::shared_ptr<Font> font;
        bool tried = false;
    };
    static Slot slots[2];
    Slot& s = slots[bold ? 1 : 0];
    if (!s.tried) {
        s.tried = true;  // one attempt (and one log line) per run
        s.font = load(bold ? PRIMAL_FONT_BOLD_PATH : PRIMAL_FONT_PATH);
        if (!s.font) Log::error("Font: UI texts will not be drawn");
    }
    return s.font;
}

void Font::clearAtlas() {
    auto& px = atlas_->pixels;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = 0;
    }
    ++atlas_->version;
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    ++generation_;
}

Font::Glyph Font::glyph(std::uint32_t codepoint, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto key = std::make_pair(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    const stbtt_fontinfo& info = impl_->info;
    float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;

    Glyph g;
    g.advance = static_cast<float>(adv) * scale;
    if (w > 0 && h > 0 && w < kAtlasSize - 2 && h < kAtlasSize - 2) {
        if (shelfX_ + w + 1 > kAtlasSize) {
            shelfX_ = 1;
            shelfY_ += shelfHeight_ + 1;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + 1 > kAtlasSize) {
            // Full: start over. Texts rebuild their glyphs when the generation changes.
            clearAtlas();
        }
        int ax = shelfX_, ay = shelfY_;
        shelfX_ += w + 1;
        shelfHeight_ = std::max(shelfHeight_, h);

        std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) *
                                          static_cast<std::size_t>(h));
        stbtt_MakeGlyphBitmap(&info, bitmap.data(), w, h, w, scale, scale, index);
        auto& px = atlas_->pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[(static_cast<std::size_t>(ay + y) * kAtlasSize +
                    static_cast<std::size_t>(ax + x)) *
                       4 +
                   3] = bitmap[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(x)];
        ++atlas_->version;

        float s = static_cast<float>(kAtlasSize);
        g.uvMin = {static_cast<float>(ax) / s, static_cast<float>(ay) / s};
        g.uvMax = {static_cast<float>(ax + w) / s, static_cast<float>(ay + h) / s};
        g.offset = {static_cast<float>(x0), static_cast<float>(-y0)};
        g.size = {static_cast<float>(w), static_cast<float>(h)};
    }
    glyphs_[key] = g;
    return g;
}

float Font::advance(std::uint32_t codepoint, int pixelSize) const {
    const stbtt_fontinfo& info = impl_->info;
    float scale =
        stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(std::max(pixelSize, 1)));
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(codepoint), &adv, &lsb);
    return static_cast<float>(adv) * scale;
}

float Font::kerning(std::uint32_t left, std::uint32_t right, int pixelSize) const {
    const stbtt_fontinfo& info = impl_->info;
    float scale =
        stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(std::max(pixelSize, 1)));
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           scale;
}

Font::Metrics Font::metrics(int pixelSize) const {
    const stbtt_fontinfo& info = impl_->info;
    float scale =
        stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(std::max(pixelSize, 1)));
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info, &a, &d, &g);
    return {static_cast<float>(a) * scale, static_cast<float>(d) * scale,
            static_cast<float>(g) * scale};
}

}  // namespace engine
