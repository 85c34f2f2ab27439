/*
 * Checks generated icons, sprites and theme palettes by reading their pixels back, with no stored
 * reference pictures. Small helpers read one pixel's alpha or sort a whole picture's pixels by
 * alpha, and the tests turn that into claims about shape, transparency and soft edges. The scope
 * painter is also held against the same shapes drawn on the general canvas. The cache test depends
 * on its order of calls, because it turns on a shared static switch and has it reset before its
 * last checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <set>
#include <string_view>
#include <tuple>

#include "content/art/ArtCache.h"
#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/art/ThemePalette.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/render/ImageCanvas.h"

namespace {

using engine::Image;

// Pixels lie row by row, four bytes each with alpha last, so in a picture 64 wide the alpha of (1,
// 1) is byte (64 + 1) * 4 + 3 = 263. x and y must lie inside the picture.
int alphaAt(const Image& img, int x, int y) {
    return img.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                       static_cast<std::size_t>(x)) *
                          4 +
                      3];
}

// The three counts add up to the number of pixels; edge takes alphas from 1 to 254, which is where
// anti-aliasing shows.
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
        // insert reports false when the hash is already in the set, so of two identical icons the
        // later one fails, and the trace above names it.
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

// The scope is painted straight into bytes for speed; the general canvas, shape by shape, is
// the reference it must match.
TEST(SpriteArt, ScopeMatchesTheSameShapesPaintedOnTheCanvas) {
    namespace sdf = engine::sdf;
    for (auto [w, h, lens] : {std::tuple{240, 150, 0.92f}, {97, 131, 0.6f}, {8, 6, 0.92f}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::ImageCanvas cv(w, h);
        const glm::vec2 c{w * 0.5f, h * 0.5f};
        // The shorter side sizes the lens: 240 by 150 at 0.92 gives R = 69, and 97 by 131 at 0.6
        // gives 29.1.
        const float R = 0.5f * lens * static_cast<float>(std::min(w, h));
        // A distance far below zero counts as inside everywhere, so this blackens the whole
        // canvas. It must come before the cut, or it would paint the lens over again.
        cv.fill([](glm::vec2) { return -1e6f; }, glm::vec4(0, 0, 0, 1));
        cv.cut([=](glm::vec2 p) { return sdf::circle(p, c, R); }, 1.5f);
        // Shades a band from 0.9 R to 1.1 R, darker outwards: at 0.9 R t is 0.08 / 0.18 = 0.44 and
        // the alpha about 0.17, and at R it reaches 0.85. It follows the cut because it darkens
        // glass the cut has cleared.
        cv.fill([=](glm::vec2 p) { return std::abs(sdf::circle(p, c, R)) - R * 0.10f; },
                [=](glm::vec2 p) {
                    float t =
                        std::clamp((glm::length(p - c) - R * 0.82f) / (R * 0.18f), 0.0f, 1.0f);
                    return glm::vec4(0, 0, 0, t * t * 0.85f);
                });
        // The lower limits decide all three cases here: thin passes 1 only when R is above about
        // 167, and thick passes 3 only above 120.
        const float thin = std::max(1.0f, R * 0.006f), thick = std::max(3.0f, R * 0.025f);
        const float inner = R * 0.45f;
        cv.fill(
            [=](glm::vec2 p) {
                float d = sdf::segment(p, {c.x - R, c.y}, {c.x + R, c.y}, thin);
                d = sdf::unite(d, sdf::segment(p, {c.x, c.y - R}, {c.x, c.y + R}, thin));
                d = sdf::unite(d, sdf::segment(p, {c.x - R, c.y}, {c.x - inner, c.y}, thick));
                d = sdf::unite(d, sdf::segment(p, {c.x + inner, c.y}, {c.x + R, c.y}, thick));
                d = sdf::unite(d, sdf::segment(p, {c.x, c.y + inner}, {c.x, c.y + R}, thick));
                for (int i = 1; i <= 4; ++i) {
                    // Four marks divide inner into fifths: with R = 69 inner is 31.05, and they
                    // sit about 6.2, 12.4, 18.6 and 24.8 from the centre. A fifth would fall where
                    // the thick posts begin.
                    float o = inner * static_cast<float>(i) / 5.0f;
                    for (glm::vec2 at : {glm::vec2{c.x + o, c.y}, glm::vec2{c.x - o, c.y},
                                         glm::vec2{c.x, c.y + o}, glm::vec2{c.x, c.y - o}})
                        d = sdf::unite(d, sdf::circle(p, at, thin * 1.8f));
                }
                return sdf::intersect(d, sdf::circle(p, c, R));
            },
            glm::vec4(0, 0, 0, 1));
        auto reference = cv.finish("Reference");
        auto scope = content::SpriteArt::sniperScope(w, h, lens);
        ASSERT_EQ(scope->width, w);
        ASSERT_EQ(scope->height, h);
        int worst = 0;
        for (std::size_t i = 0; i < scope->pixels.size(); ++i)
            worst = std::max(worst, std::abs(scope->pixels[i] - reference->pixels[i]));
        EXPECT_LE(worst, 1);
    }
}

TEST(ArtCache, APictureIsDrawnOncePerKindSizeAndColourAndStandsInWhileUnseen) {
    using content::IconArt;
    const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto lock = IconArt::make(IconArt::Icon::Lock, 40, red);
    EXPECT_EQ(IconArt::make(IconArt::Icon::Lock, 40, red), lock);
    for (auto other :
         {IconArt::make(IconArt::Icon::Lock, 40, blue), IconArt::make(IconArt::Icon::Lock, 41, red),
          IconArt::make(IconArt::Icon::Star, 40, red)})
        EXPECT_NE(other, lock);
    // A ring and the radial fill drawn like it are kept apart (they differ in name).
    auto ring = content::SpriteArt::ring(30, 4);
    auto fill = content::SpriteArt::radialFill(30, 4);
    EXPECT_NE(ring, fill);
    EXPECT_EQ(ring->name, "Ring");
    EXPECT_EQ(fill->name, "RadialFill");

    const std::size_t kept = content::ArtCache::size();
    content::ArtCache::setUnseen(true);
    auto standIn = content::SpriteArt::sniperScope(64, 48);
    EXPECT_EQ(standIn->width, 64);
    EXPECT_EQ(standIn->height, 48);
    EXPECT_EQ(content::ArtCache::size(), kept) << "stand-ins are not kept";
    // Even a picture that is already kept is not handed out while the switch is on.
    EXPECT_NE(content::IconArt::make(IconArt::Icon::Lock, 40, red), lock);
    engine::StaticState::resetAll();  // a new run draws real pictures again
    EXPECT_FALSE(content::ArtCache::unseen());
    // The first handle comes back, so the reset turns the switch off without emptying the cache.
    EXPECT_EQ(IconArt::make(IconArt::Icon::Lock, 40, red), lock);
}

TEST(SpriteArt, SpritesHaveTheRequestedSizeAndShape) {
    auto panel =
        content::SpriteArt::roundedPanel(100, 40, 12, {0.1f, 0.1f, 0.1f, 0.8f}, {1, 1, 1, 1}, 2);
    EXPECT_EQ(alphaAt(*panel, 0, 0), 0) << "rounded corner";
    EXPECT_EQ(alphaAt(*panel, 50, 1), 255) << "border";
    // The fill's alpha of 0.8 comes to 0.8 * 255 = 204, with one step of tolerance for rounding.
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
        // A second argument of 1 gives plain rock; at 0 the first argument picks along the ground
        // colours, from the first entry to the last.
        EXPECT_EQ(t.terrainColor(0.5f, 1.0f), t.rock) << t.name;
        EXPECT_EQ(t.terrainColor(0.0f, 0.0f), t.ground.front().color) << t.name;
        EXPECT_EQ(t.terrainColor(1.0f, 0.0f), t.ground.back().color) << t.name;
    }
    EXPECT_EQ(names.size(), all.size());
    EXPECT_EQ(content::ThemePalette::named("volcanic").name, "volcanic");
    // Theme numbers start at 1 and wrap, so with five palettes theme 6 gets the first one again.
    // Comparing addresses also shows that forTheme hands out the entries of all() and not copies.
    EXPECT_EQ(&content::ThemePalette::forTheme(1), &all.front());
    EXPECT_EQ(&content::ThemePalette::forTheme(static_cast<int>(all.size()) + 1), &all.front());
}

}  // namespace
