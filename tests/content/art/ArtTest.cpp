#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/art/ThemePalette.h"

namespace {

using engine::Image;

int alphaAt(const Image& img, int x, int y) {
    return img.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                       static_cast<std::size_t>(x)) *
                          4 +
                      3];
}

struct Coverage {
    int clear = 0, solid = 0, edge = 0;
};
Coverage coverage(const Image& img) {
    Coverage c;
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) {
        int a = img.pixels[i];
        (a == 0 ? c.clear : a == 255 ? c.solid : c.edge)++;
    }
    return c;
}

TEST(IconArt, EveryIconIsADistinctShapeWithSoftEdges) {
    std::set<std::size_t> seen;
    for (int i = 0; i < content::IconArt::kCount; ++i) {
        auto icon = static_cast<content::IconArt::Icon>(i);
        SCOPED_TRACE(std::string(content::IconArt::name(icon)));
        auto img = content::IconArt::make(icon, 64);
        ASSERT_EQ(img->width, 64);
        ASSERT_EQ(img->pixels.size(), 64u * 64u * 4u);
        Coverage c = coverage(*img);
        EXPECT_GT(c.solid, 64 * 64 / 20) << "the shape covers something";
        EXPECT_GT(c.clear, 64 * 64 / 5) << "and leaves background";
        EXPECT_GT(c.edge, 16) << "anti-aliased";
        std::string_view bytes(reinterpret_cast<const char*>(img->pixels.data()),
                               img->pixels.size());
        EXPECT_TRUE(seen.insert(std::hash<std::string_view>{}(bytes)).second)
            << "same picture as another icon";
    }
}

TEST(SpriteArt, ScopeIsBlackWithAClearLensAndAReticle) {
    auto img = content::SpriteArt::sniperScope(320, 200);
    EXPECT_EQ(alphaAt(*img, 0, 0), 255);
    EXPECT_EQ(alphaAt(*img, 319, 199), 255);
    EXPECT_EQ(alphaAt(*img, 160 + 30, 100 + 30), 0) << "lens is see-through";
    EXPECT_GT(alphaAt(*img, 160, 100 + 40), 200) << "vertical reticle line";
    EXPECT_GT(alphaAt(*img, 160 + 80, 100), 200) << "thick horizontal post";
}

TEST(SpriteArt, SpritesHaveTheRequestedSizeAndShape) {
    auto panel =
        content::SpriteArt::roundedPanel(100, 40, 12, {0.1f, 0.1f, 0.1f, 0.8f}, {1, 1, 1, 1}, 2);
    EXPECT_EQ(alphaAt(*panel, 0, 0), 0) << "rounded corner";
    EXPECT_EQ(alphaAt(*panel, 50, 1), 255) << "border";
    EXPECT_NEAR(alphaAt(*panel, 50, 20), 204, 1);
    auto ring = content::SpriteArt::ring(64, 6);
    EXPECT_EQ(alphaAt(*ring, 32, 32), 0);
    EXPECT_EQ(alphaAt(*ring, 32, 3), 255);
    auto cross = content::SpriteArt::crosshair(48);
    EXPECT_GT(alphaAt(*cross, 24, 24), 200) << "centre dot";
    auto button = content::SpriteArt::button(120, 48, 14, {0.2f, 0.6f, 0.2f, 1});
    EXPECT_EQ(button->width, 120);
    EXPECT_EQ(alphaAt(*button, 60, 24), 255);
    for (auto img : {content::SpriteArt::joystickBase(96), content::SpriteArt::joystickKnob(48),
                     content::SpriteArt::radialFill(64, 10),
                     content::SpriteArt::horizontalBar(80, 12), content::SpriteArt::circle(32)})
        EXPECT_GT(coverage(*img).edge, 0) << img->name;
}

TEST(ThemePalettes, FiveOrMoreThemesWithDistinctSkiesAndSteepRock) {
    const auto& all = content::ThemePalette::all();
    ASSERT_GE(all.size(), 5u);
    std::set<std::string> names;
    for (const auto& t : all) {
        names.insert(t.name);
        EXPECT_EQ(t.terrainColor(0.5f, 1.0f), t.rock) << t.name;
        EXPECT_EQ(t.terrainColor(0.0f, 0.0f), t.ground.front().color) << t.name;
        EXPECT_EQ(t.terrainColor(1.0f, 0.0f), t.ground.back().color) << t.name;
    }
    EXPECT_EQ(names.size(), all.size());
    EXPECT_EQ(content::ThemePalette::named("volcanic").name, "volcanic");
    EXPECT_EQ(&content::ThemePalette::forTheme(1), &all.front());
    EXPECT_EQ(&content::ThemePalette::forTheme(static_cast<int>(all.size()) + 1), &all.front());
}

}  // namespace
