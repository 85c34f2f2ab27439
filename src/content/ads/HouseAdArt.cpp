/*
 * Draws the house ads' pictures from distance functions and writes the text that goes with them.
 * houseAdCard() turns a running number into a theme or a gun, fills in the words from the tables
 * and asks for the matching picture. Pictures are painted back to front, so the order of the fill
 * calls decides what covers what. Coordinates are pixels with y growing downwards, which is why
 * heights are subtracted. Theme pictures go through the art cache; gun pictures are drawn at each
 * call.
 */
#include "content/ads/HouseAdArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <iterator>
#include <vector>

#include "content/art/ArtCache.h"
#include "content/art/ThemePalette.h"
#include "content/menu/GunTable.h"
#include "content/theme/GameTables.h"
#include "platform/engine/core/Image.h"
#include "platform/engine/render/ImageCanvas.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec4;
namespace sdf = engine::sdf;

constexpr int kW = 640, kH = 360;

vec4 opaque(vec4 c) {
    return {c.r, c.g, c.b, 1.0f};
}

// t = 0 gives a and t = 1 gives b. The alpha of both is dropped, so table colours with some
// transparency still paint solid.
vec4 mix(vec4 a, vec4 b, float t) {
    return opaque(a + (b - a) * t);
}

/// A ridge line: smooth bumps from a few sines, `base` pixels from the top, `height` tall.
float ridgeY(float x, float base, float height, float seed) {
    // The weights add up to 1, so n stays within -1 and 1 and the line between base - height and
    // base. With base 213 and height 70 it runs between 143 and 213.
    float n = 0.5f * std::sin(x * 0.011f + seed) + 0.3f * std::sin(x * 0.027f + seed * 2.3f) +
              0.2f * std::sin(x * 0.063f + seed * 4.1f);
    return base - height * (0.5f + 0.5f * n);
}

/// Everything below a ridge line as a polygon.
engine::Sdf ridge(float base, float height, float seed) {
    std::vector<vec2> pts;
    // Reaches 8 pixels past the left, right and bottom edges, so the polygon's own sides stay out
    // of the picture.
    for (int x = -8; x <= kW + 8; x += 8)
        pts.push_back({static_cast<float>(x), ridgeY(static_cast<float>(x), base, height, seed)});
    pts.push_back({kW + 8.0f, kH + 8.0f});
    pts.push_back({-8.0f, kH + 8.0f});
    return [pts](vec2 p) { return sdf::polygon(p, pts); };
}

// Plants a tree with its foot at the given point and about h pixels tall. A kind that matches none
// of the names tested below comes out as a pine.
void tree(engine::ImageCanvas& c, const std::string& kind, vec2 foot, float h, vec4 leaf,
          vec4 trunk) {
    if (kind == "reed") {
        for (int i = -2; i <= 2; ++i) {
            vec2 tip = foot + vec2(static_cast<float>(i) * h * 0.12f, -h * (0.7f + 0.06f * i * i));
            c.fill([=](vec2 p) { return sdf::segment(p, foot, tip, 1.4f); }, leaf);
        }
        return;
    }
    if (kind == "dead") {
        vec2 top = foot + vec2(0, -h);
        c.fill([=](vec2 p) { return sdf::segment(p, foot, top, h * 0.05f); }, trunk);
        for (float f : {0.45f, 0.65f, 0.8f}) {
            vec2 a = foot + vec2(0, -h * f);
            float side = f == 0.65f ? -1.0f : 1.0f;
            c.fill(
                [=](vec2 p) {
                    return sdf::segment(p, a, a + vec2(side * h * 0.3f, -h * 0.2f), h * 0.025f);
                },
                trunk);
        }
        return;
    }
    c.fill([=](vec2 p) { return sdf::segment(p, foot, foot + vec2(0, -h * 0.45f), h * 0.05f); },
           trunk);
    if (kind == "broadleaf") {
        // United into one shape before filling, so the crown has one outline and its overlaps are
        // not blended twice.
        c.fill(
            [=](vec2 p) {
                float d = sdf::circle(p, foot + vec2(0, -h * 0.62f), h * 0.3f);
                d = sdf::unite(d, sdf::circle(p, foot + vec2(-h * 0.2f, -h * 0.5f), h * 0.22f));
                return sdf::unite(d, sdf::circle(p, foot + vec2(h * 0.2f, -h * 0.52f), h * 0.22f));
            },
            leaf);
        return;
    }
    // pine and snowpine: stacked triangles
    for (int i = 0; i < 3; ++i) {
        // The tiers start at 0.25, 0.47 and 0.69 h and are 0.4 h high, so they overlap, and the
        // tip ends at 1.09 h.
        float y0 = -h * (0.25f + 0.22f * i), w = h * (0.32f - 0.07f * i);
        std::vector<vec2> tri{foot + vec2(-w, y0), foot + vec2(w, y0),
                              foot + vec2(0, y0 - h * 0.4f)};
        c.fill([tri](vec2 p) { return sdf::polygon(p, tri); }, leaf);
    }
}

/// A long-neck walking left with its feet on `g`, `s` pixels tall.
void longneck(engine::ImageCanvas& c, vec2 g, float s, vec4 color) {
    float k = s / 100.0f;
    // Body plan in hundredths of the height, measured up from the feet: for s = 46, the head at 98
    // lies 45 pixels above g. P refers to g and k without copying them, so the shape below can be
    // used only during this call.
    auto P = [&](float x, float y) { return g + vec2(x * k, -y * k); };
    vec2 body = P(0, 34), neck = P(-18, 44), mid = P(-34, 76), head = P(-46, 98), tail = P(74, 18);
    c.fill(
        [=](vec2 q) {
            float d = sdf::ellipse(q, body, vec2(34.0f * k, 17.0f * k));
            d = sdf::unite(d, sdf::segment(q, neck, mid, 9.0f * k));
            d = sdf::unite(d, sdf::segment(q, mid, head, 6.0f * k));
            d = sdf::unite(d, sdf::ellipse(q, head + vec2(-5.0f * k, 0), vec2(8.0f * k, 4.5f * k)));
            d = sdf::unite(d, sdf::segment(q, P(26, 38), P(48, 30), 8.0f * k));
            d = sdf::unite(d, sdf::segment(q, P(48, 30), tail, 3.5f * k));
            for (float lx : {-18.0f, -7.0f, 13.0f, 23.0f})
                d = sdf::unite(d, sdf::segment(q, P(lx, 28), P(lx + 1.0f, 2), 7.0f * k));
            return d;
        },
        color);
}

}  // namespace

static std::shared_ptr<const engine::Image> drawThemeAdPicture(const ThemeDef& theme);

// The cache key is the theme number alone, so themes sharing a number would share a picture. The
// size passed here has to match the canvas that the drawing function makes.
std::shared_ptr<const engine::Image> themeAdPicture(const ThemeDef& theme) {
    // Shown by every theme's result page and the start-up panels: drawn once per land.
    return ArtCache::get(ArtCache::key("themeAd", theme.number), kW, kH,
                         [&theme] { return drawThemeAdPicture(theme); });
}

static std::shared_ptr<const engine::Image> drawThemeAdPicture(const ThemeDef& theme) {
    const ThemePalette& pal = ThemePalette::named(theme.palette);
    engine::ImageCanvas c(kW, kH);
    float horizon = kH * 0.62f;
    // A distance of -1 everywhere counts as inside, so this fill covers the whole canvas. Squaring
    // t holds the top colour longer: halfway to the horizon, a quarter of the horizon colour is
    // mixed in.
    c.fill([](vec2) { return -1.0f; },
           [&](vec2 p) {
               float t = std::clamp(p.y / horizon, 0.0f, 1.0f);
               return mix(pal.skyTop, pal.skyHorizon, t * t);
           });
    float seed = static_cast<float>(theme.seed % 97);
    // The yaw in degrees moves the sun between 0.42 and 0.82 of the width: at 0 it stands at x =
    // 397, at 90 at 525.
    vec2 sun{kW * (0.62f + 0.2f * std::sin(theme.sunYaw * 0.0174533f)), kH * 0.24f};
    vec4 sunColor = mix(pal.sun, vec4(1.0f), 0.35f);
    for (int i = 3; i >= 1; --i)
        c.fill([=](vec2 p) { return sdf::circle(p, sun, 26.0f + 22.0f * i); },
               vec4(sunColor.r, sunColor.g, sunColor.b, 0.09f));
    c.fill([=](vec2 p) { return sdf::circle(p, sun, 26.0f); }, sunColor);

    auto ground = [&](float h01) { return opaque(pal.terrainColor(h01, 0.1f)); };
    vec4 haze = opaque(pal.fog);
    // Farther ridges take more haze, 65% and then 35%, and the near one further down takes none.
    // The offsets 3 and 7 on the seed shift the sines so that the ridges differ.
    c.fill(ridge(horizon - 10.0f, 70.0f, seed), mix(ground(0.9f), haze, 0.65f));
    c.fill(ridge(horizon + 30.0f, 60.0f, seed + 3.0f), mix(ground(0.6f), haze, 0.35f));
    // The herd on the middle ground, small against the hills.
    vec4 herd = mix(ground(0.6f), vec4(0, 0, 0, 1), 0.55f);
    // Uses the same base, height and seed as the middle ridge above, so the animals follow its
    // line; change them together. The extra 14 and 16 pixels set the feet a little below the
    // crest.
    longneck(c, {kW * 0.30f, ridgeY(kW * 0.30f, horizon + 30.0f, 60.0f, seed + 3.0f) + 14.0f},
             46.0f, herd);
    longneck(c, {kW * 0.41f, ridgeY(kW * 0.41f, horizon + 30.0f, 60.0f, seed + 3.0f) + 16.0f},
             34.0f, herd);
    c.fill(ridge(kH * 0.92f, 40.0f, seed + 7.0f), ground(0.25f));
    vec4 leaf = opaque(pal.foliageDark), trunk = opaque(pal.trunk);
    // Seven trees 97 pixels apart, each shifted by at most 20, so x stays between 10 and 632. The
    // 6 extra pixels sink the foot into the near ridge.
    for (int i = 0; i < 7; ++i) {
        float x = 30.0f + i * 97.0f + 20.0f * std::sin(i * 2.1f + seed);
        float y = ridgeY(x, kH * 0.92f, 40.0f, seed + 7.0f) + 6.0f;
        tree(c, theme.trees, {x, y}, 70.0f + 25.0f * std::abs(std::sin(i * 1.3f)), leaf, trunk);
    }
    return c.finish("housead-theme-" + std::to_string(theme.number));
}

std::shared_ptr<const engine::Image> gunAdPicture(const GunDef& gun) {
    engine::ImageCanvas c(kW, kH);
    vec2 spot{kW * 0.5f, kH * 0.45f};
    // The pool of light is an ellipse: the offset is shrunk sideways and stretched vertically, so
    // the light fades out 469 pixels to the side but 282 above and below.
    c.fill([](vec2) { return -1.0f; },
           [&](vec2 p) {
               float d = glm::length((p - spot) * vec2(0.75f, 1.25f)) / (kW * 0.55f);
               float t = std::clamp(1.0f - d, 0.0f, 1.0f);
               return mix(vec4(0.06f, 0.07f, 0.09f, 1), vec4(0.62f, 0.60f, 0.55f, 1), t * t);
           });
    // A floor line and the gun's soft shadow.
    c.fill(
        [](vec2 p) {
            return sdf::roundedBox(p, {kW * 0.5f, kH * 0.8f}, {250, 7}, 7);
        },
        vec4(0, 0, 0, 0.35f));

    vec4 wood = mix(vec4(gun.finish, 1.0f), vec4(0.55f, 0.38f, 0.22f, 1.0f), 0.25f);
    vec4 metal{0.13f, 0.14f, 0.16f, 1.0f}, metalLight{0.50f, 0.52f, 0.56f, 1.0f};
    bool heavy = gun.style == "heavy", sniper = gun.style == "sniper",
         assault = gun.style == "assault";
    // A barrel value of 0.6 gives 156 pixels and a muzzle at x = 516. The largest, 1.4, would end
    // at 724 and is stopped at 622, inside the canvas.
    float barrelLen = std::clamp(gun.barrel, 0.3f, 1.4f) * 260.0f;
    float y = kH * 0.52f;              // the bore line
    float rx0 = 250.0f, rx1 = 360.0f;  // the receiver
    float bore = heavy ? 9.0f : 6.0f;
    float muzzle = std::min(rx1 + barrelLen, kW - 18.0f);

    // Stock and grip.
    std::vector<vec2> stock{{60, y - 14},  {rx0, y - 12}, {rx0, y + 16},
                            {200, y + 22}, {70, y + 46},  {52, y + 40}};
    c.fill([stock](vec2 p) { return sdf::polygon(p, stock); }, wood);
    std::vector<vec2> grip{
        {rx0 - 6, y + 10}, {rx0 + 26, y + 10}, {rx0 + 14, y + 62}, {rx0 - 14, y + 60}};
    c.fill([grip](vec2 p) { return sdf::polygon(p, grip); }, assault ? metal : wood);
    // Barrel, receiver, fore-end.
    c.fill(
        [=](vec2 p) {
            return sdf::roundedBox(p, {(rx1 + muzzle) * 0.5f, y}, {(muzzle - rx1) * 0.5f, bore},
                                   bore * 0.6f);
        },
        metal);
    c.fill(
        [=](vec2 p) {
            return sdf::roundedBox(p, {(rx1 + muzzle) * 0.5f, y - bore * 0.4f},
                                   {(muzzle - rx1) * 0.5f - 4, 1.2f}, 1.0f);
        },
        metalLight);
    if (heavy)
        c.fill(
            [=](vec2 p) {
                return sdf::roundedBox(p, {muzzle - 10, y}, {14, bore + 5}, 3);
            },
            metal);
    c.fill(
        [=](vec2 p) {
            return sdf::roundedBox(p, {(rx0 + rx1) * 0.5f, y}, {(rx1 - rx0) * 0.5f, 18}, 5);
        },
        metal);
    c.fill(
        [=](vec2 p) {
            return sdf::roundedBox(p, {rx1 + 55, y + 6}, {55, 11}, 6);
        },
        assault ? metal : wood);
    // Trigger guard and magazine.
    c.fill(
        [=](vec2 p) {
            return sdf::subtract(sdf::circle(p, {rx0 + 40, y + 24}, 14),
                                 sdf::circle(p, {rx0 + 40, y + 24}, 10));
        },
        metal);
    if (assault || heavy) {
        std::vector<vec2> mag{
            {rx0 + 62, y + 14}, {rx0 + 92, y + 14}, {rx0 + 104, y + 70}, {rx0 + 76, y + 74}};
        if (heavy)
            mag = {
                {rx0 + 58, y + 14}, {rx0 + 100, y + 14}, {rx0 + 100, y + 58}, {rx0 + 58, y + 58}};
        c.fill([mag](vec2 p) { return sdf::polygon(p, mag); }, metal);
    }
    // Scope, bigger for a stronger zoom, with a glint on the lens.
    float scopeLen = 70.0f + 6.0f * std::clamp(gun.zoom, 2.0f, 16.0f);
    // Zoom 4 gives a tube of 94 pixels; the clamp keeps it between 82 and 166.
    float sx = (rx0 + rx1) * 0.5f + 10.0f, sy = y - 38.0f, sr = sniper ? 12.0f : 10.0f;
    c.fill(
        [=](vec2 p) {
            return sdf::roundedBox(p, {sx, sy}, {scopeLen * 0.5f, sr}, sr);
        },
        vec4(0.07f, 0.07f, 0.08f, 1));
    for (float e : {-1.0f, 1.0f})
        c.fill(
            [=](vec2 p) {
                return sdf::roundedBox(p, {sx + e * (scopeLen * 0.5f - 6), sy}, {9, sr + 4}, 4);
            },
            vec4(0.10f, 0.10f, 0.11f, 1));
    c.fill(
        [=](vec2 p) {
            return sdf::segment(p, {sx - 12, sy + sr}, {sx - 12, y - 16}, 4);
        },
        metal);
    c.fill(
        [=](vec2 p) {
            return sdf::segment(p, {sx + 12, sy + sr}, {sx + 12, y - 16}, 4);
        },
        metal);
    c.fill(
        [=](vec2 p) {
            return sdf::ellipse(p, {sx + scopeLen * 0.5f + 2, sy}, {3, sr + 1});
        },
        vec4(0.35f, 0.75f, 1.0f, 0.9f));
    if (sniper) {
        vec2 a{muzzle - 90, y + bore};
        c.fill(
            [=](vec2 p) {
                return sdf::unite(sdf::segment(p, a, a + vec2(-16, 56), 3),
                                  sdf::segment(p, a, a + vec2(16, 56), 3));
            },
            metal);
    }
    if (gun.infrared)
        c.fill(
            [=](vec2 p) {
                return sdf::circle(p, {sx - scopeLen * 0.5f - 14, sy}, 6);
            },
            vec4(1.0f, 0.25f, 0.2f, 1));
    return c.finish("housead-gun");
}

HouseAdCard houseAdCard(int n) {
    const auto& themes = gameTables().themes;
    const auto& guns = gunTable();
    HouseAdCard card;
    // Themes and guns alternate; each list walks on by itself.
    int k = std::max(0, n);
    // Card 0 is theme 0, card 1 gun 3, card 2 theme 1 and card 3 gun 10, given lists long enough.
    // With no themes, even numbers fall through to the guns.
    if (k % 2 == 0 && !themes.empty()) {
        const ThemeDef& t = themes[static_cast<std::size_t>((k / 2) % themes.size())];
        card.headline = "HUNT IN THE " + t.name;
        // The cast matters: toupper is undefined for negative values, which a plain char can hold
        // in text outside ASCII.
        for (char& ch : card.headline)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        int missions = static_cast<int>(gameTables().missionsOfTheme(t.number).size());
        static const char* const kLines[] = {
            "Track the herd, steady the scope and take the shot that counts.",
            "Giants cross the open ground at dusk. One clean shot is all you get.",
            "Cold air, long sight lines and a hunter's patience.",
            "Smoke hides the beasts; the x-ray lens does not.",
            "Something big moves in the reeds. Keep your distance.",
        };
        // Picked by theme number, counted from 1; with five lines, theme 6 gets the first line
        // again.
        card.body = std::to_string(missions) + " missions wait in this land. " +
                    kLines[static_cast<std::size_t>(t.number - 1) % std::size(kLines)];
        card.tag = "PLAY NOW";
        card.picture = themeAdPicture(t);
        return card;
    }
    // Without guns the card goes back unfilled, on odd numbers even when there are themes.
    if (guns.empty()) return card;
    // Steps of 7 mix the guns instead of walking the list in order, and reach every gun unless the
    // count is a multiple of 7. With 12 guns the picks run 3, 10, 5, 0.
    const GunDef& g = guns[static_cast<std::size_t>((k / 2 * 7 + 3) % guns.size())];
    card.headline = g.name;
    for (char& ch : card.headline)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    card.body = "Power " + std::to_string(g.power) + "  |  Damage " + std::to_string(g.damage) +
                "\nZoom " + std::to_string(static_cast<int>(std::lround(g.zoom))) + "x  |  " +
                std::to_string(g.clip) + " rounds" +
                (g.infrared ? "\nX-ray lens: see the heart through the hide." : "") +
                "\nIn the armoury for " + std::to_string(g.cost) + " coins.";
    card.tag = "UPGRADE YOUR ARSENAL";
    card.picture = gunAdPicture(g);
    return card;
}

}  // namespace content
