/*
 * Generates interface sprites: panels, buttons, discs, rings, bars, joystick parts and aiming
 * marks. The public methods pass ArtCache a key and a lambda, so drawing happens when a set of
 * parameters is not yet in the cache. Apart from the scope, which writes its own bytes, and
 * radialFill(), which copies ring(), the pictures are built by filling distance functions,
 * measured in pixels, on an ImageCanvas, where later fills cover earlier ones. Outlines that span
 * the picture stay half a pixel inside it to leave room for the soft edge.
 */
#include "content/art/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "content/art/ArtCache.h"
#include "platform/engine/render/ImageCanvas.h"

namespace content {

using engine::Image;
using engine::ImageCanvas;
namespace sdf = engine::sdf;

namespace {
glm::vec4 shade(const glm::vec4& c, float k) {
    return {glm::clamp(glm::vec3(c) * k, glm::vec3(0.0f), glm::vec3(1.0f)), c.a};
}
glm::vec4 lighten(const glm::vec4& c, float t) {
    return {glm::mix(glm::vec3(c), glm::vec3(1.0f), t), c.a};
}

// The scope covers the whole screen, so it is painted straight into its bytes, one pass, and
// the reticle is only measured near the two axes it lies on. Every pixel is black; only its
// coverage varies: opaque outside the lens (soft 1.5 px edge), a darkening towards the rim
// inside, and the reticle (fine cross, thick posts left, right and below, mil dots).
std::shared_ptr<Image> drawScope(int w, int h, float lensFraction) {
    w = std::max(1, w);
    h = std::max(1, h);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const glm::vec2 c{W * 0.5f, H * 0.5f};
    // The lens is sized from the shorter side, so a fraction up to 1 fits either way round: 1920
    // by 1080 with lensFraction 0.9 gives R = 486, thin 2.9, thick 12.15 and inner 218.7. The
    // floors of 1 and 3 pixels keep the lines visible on small pictures.
    const float R = 0.5f * lensFraction * std::min(W, H);
    const float thin = std::max(1.0f, R * 0.006f), thick = std::max(3.0f, R * 0.025f);
    const float inner = R * 0.45f;  // thick posts stop short of the centre
    const float dot = thin * 1.8f;
    // Beyond this distance from both axes no part of the reticle reaches a pixel.
    const float reach = std::max({thick * 0.5f, dot, thin * 0.5f}) + 1.0f;
    auto reticle = [=](glm::vec2 p) {
        float d = sdf::segment(p, {c.x - R, c.y}, {c.x + R, c.y}, thin);
        d = sdf::unite(d, sdf::segment(p, {c.x, c.y - R}, {c.x, c.y + R}, thin));
        d = sdf::unite(d, sdf::segment(p, {c.x - R, c.y}, {c.x - inner, c.y}, thick));
        d = sdf::unite(d, sdf::segment(p, {c.x + inner, c.y}, {c.x + R, c.y}, thick));
        d = sdf::unite(d, sdf::segment(p, {c.x, c.y + inner}, {c.x, c.y + R}, thick));
        for (int i = 1; i <= 4; ++i) {
            // Four dots per arm split the stretch from the centre to inner into five equal steps:
            // with inner 218.7 they lie 43.74 apart, and none falls where the thick posts begin.
            float o = inner * static_cast<float>(i) / 5.0f;
            d = sdf::unite(d, sdf::circle(p, {c.x + o, c.y}, dot));
            d = sdf::unite(d, sdf::circle(p, {c.x - o, c.y}, dot));
            d = sdf::unite(d, sdf::circle(p, {c.x, c.y + o}, dot));
            d = sdf::unite(d, sdf::circle(p, {c.x, c.y - o}, dot));
        }
        // Clips the line ends and posts at the lens's edge.
        return sdf::intersect(d, sdf::circle(p, c, R));
    };
    // Lays one black coverage over another: 0.5 over 0.5 gives 0.75, and inputs within 0 to 1
    // cannot give more than 1.
    auto over = [](float top, float below) { return top + below * (1.0f - top); };
    auto img = Image::make(w, h, "SniperScope");
    std::uint8_t* out = img->pixels.data();
    // The larger of two limits: the rim shade has faded out at R * 0.10 + 0.5, and the soft lens
    // edge is opaque from 0.75 on. Past both, the sums below would give 1 anyway.
    const float solid = std::max(R * 0.10f + 0.5f, 0.75f);  // past this outside: fully black
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, out += 4) {
            out[0] = out[1] = out[2] = 0;
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float r = glm::length(p - c), d = r - R;
            if (d >= solid) {
                out[3] = 255;
                continue;
            }
            // A ramp 1.5 pixels wide: 0 at d = -0.75, 0.5 on the edge and 1 at d = 0.75.
            float a = 1.0f - std::clamp(0.5f - d / 1.5f, 0.0f, 1.0f);
            // The lens darkens towards its rim, as real glass does.
            float rim = std::clamp(0.5f - (std::abs(d) - R * 0.10f), 0.0f, 1.0f);
            if (rim > 0.0f) {
                // t runs from 0 at 0.82 R to 1 at the edge, and squaring it keeps the shade weaker
                // further in: at 0.91 R, t is 0.5 and, where rim is 1, the shade is 0.25 * 0.85 =
                // 0.2125.
                float t = std::clamp((r - R * 0.82f) / (R * 0.18f), 0.0f, 1.0f);
                a = over(t * t * 0.85f * rim, a);
            }
            // With R = 486, reach is 12.15 / 2 + 1 = 7.075 pixels. The extra pixel covers the soft
            // edge, as coverage drops to 0 half a pixel outside the shape.
            if (std::min(std::abs(p.x - c.x), std::abs(p.y - c.y)) < reach) {
                float cover = std::clamp(0.5f - reticle(p), 0.0f, 1.0f);
                if (cover > 0.0f) a = over(cover, a);
            }
            out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        }
    return img;
}
}  // namespace

std::shared_ptr<const engine::Image> SpriteArt::roundedPanel(int w, int h, float radius,
                                                             const glm::vec4& fill,
                                                             const glm::vec4& borderColor,
                                                             float border) {
    return ArtCache::get(
        ArtCache::key("roundedPanel", w, h, radius, fill, borderColor, border), w, h, [&] {
            ImageCanvas cv(w, h);
            glm::vec2 c{cv.width() * 0.5f, cv.height() * 0.5f};
            glm::vec2 half = c - glm::vec2(0.5f);
            auto outer = [=](glm::vec2 p) { return sdf::roundedBox(p, c, half, radius); };
            cv.fill(outer, fill);
            if (border > 0.0f)
                cv.fill(
                    [=](glm::vec2 p) {
                        // Inside where d lies between -border and 0. With a border of 3, d = -2
                        // gives max(-2, -1) = -1, inside, and d = -4 gives max(-4, 1) = 1,
                        // outside, so the fill stays visible there.
                        float d = outer(p);
                        return std::max(d, -(d + border));
                    },
                    borderColor);
            return cv.finish("RoundedPanel");
        });
}

std::shared_ptr<const engine::Image> SpriteArt::button(int w, int h, float radius,
                                                       const glm::vec4& color) {
    return ArtCache::get(ArtCache::key("button", w, h, radius, color), w, h, [&] {
        ImageCanvas cv(w, h);
        const float H = static_cast<float>(cv.height());
        glm::vec2 c{cv.width() * 0.5f, H * 0.5f};
        glm::vec2 half = c - glm::vec2(0.5f);
        auto outer = [=](glm::vec2 p) { return sdf::roundedBox(p, c, half, radius); };
        const glm::vec4 top = lighten(color, 0.35f), bottom = shade(color, 0.85f);
        cv.fill(outer, [=](glm::vec2 p) { return glm::mix(top, bottom, p.y / H); });
        // Gloss: a soft white band over the upper half, inset from the rim.
        glm::vec2 gh{half.x - 3.0f, half.y * 0.45f};
        // The band starts 3 pixels from the top and is 0.9 of half.y high: at a height of 60,
        // half.y is 29.5 and the band runs from y 3 to 29.55.
        cv.fill(
            [=](glm::vec2 p) {
                return sdf::roundedBox(p, {c.x, 3.0f + gh.y}, gh, radius * 0.8f);
            },
            glm::vec4(1.0f, 1.0f, 1.0f, 0.22f));
        // The rim is 5 percent of the height, 3 pixels at 60, and at least 1.5; it is painted last
        // so that the gloss does not lighten it.
        const float rim = std::max(1.5f, H * 0.05f);
        cv.fill(
            [=](glm::vec2 p) {
                float d = outer(p);
                return std::max(d, -(d + rim));
            },
            shade(color, 0.6f));
        return cv.finish("Button");
    });
}

std::shared_ptr<const engine::Image> SpriteArt::circle(int size, const glm::vec4& color) {
    return ArtCache::get(ArtCache::key("circle", size, color), size, size, [&] {
        ImageCanvas cv(size, size);
        float r = cv.width() * 0.5f;
        cv.fill([=](glm::vec2 p) { return sdf::circle(p, {r, r}, r - 0.5f); }, color);
        return cv.finish("Circle");
    });
}

std::shared_ptr<const engine::Image> SpriteArt::ring(int size, float thickness,
                                                     const glm::vec4& color) {
    return ArtCache::get(ArtCache::key("ring", size, thickness, color), size, size, [&] {
        ImageCanvas cv(size, size);
        float r = cv.width() * 0.5f;
        // The stroke's centre line, placed so that the outer edge matches circle() of the same
        // size: size 64 and thickness 6 give r 32 and mid 28.5, a stroke from 25.5 to 31.5.
        float mid = r - 0.5f - thickness * 0.5f;
        cv.fill(
            [=](glm::vec2 p) {
                return std::abs(sdf::circle(p, {r, r}, mid)) - thickness * 0.5f;
            },
            color);
        return cv.finish("Ring");
    });
}

std::shared_ptr<const engine::Image> SpriteArt::radialFill(int size, float thickness,
                                                           const glm::vec4& color) {
    return ArtCache::get(ArtCache::key("radialFill", size, thickness, color), size, size, [&] {
        // Copies the ring before renaming it, since ring() returns a picture shared through the
        // cache. The ring is kept too, under its own key, by a get() nested in this one.
        auto img = std::make_shared<Image>(*ring(size, thickness, color));
        img->name = "RadialFill";
        return img;
    });
}

std::shared_ptr<const engine::Image> SpriteArt::horizontalBar(int w, int h,
                                                              const glm::vec4& color) {
    return ArtCache::get(ArtCache::key("horizontalBar", w, h, color), w, h, [&] {
        ImageCanvas cv(w, h);
        const float H = static_cast<float>(cv.height());
        glm::vec2 c{cv.width() * 0.5f, H * 0.5f};
        const glm::vec4 top = lighten(color, 0.3f), bottom = shade(color, 0.8f);
        cv.fill([=](glm::vec2 p) { return sdf::roundedBox(p, c, c - glm::vec2(0.5f), H * 0.5f); },
                [=](glm::vec2 p) { return glm::mix(top, bottom, p.y / H); });
        return cv.finish("HorizontalBar");
    });
}

std::shared_ptr<const engine::Image> SpriteArt::crosshair(int size, const glm::vec4& color) {
    return ArtCache::get(ArtCache::key("crosshair", size, color), size, size, [&] {
        ImageCanvas cv(size, size);
        const float s = static_cast<float>(cv.width()), c = s * 0.5f;
        // At size 100 the gap is 12 and the ticks are 30 long and 4 wide, so the left one runs
        // from x 8 to 38.
        const float gap = s * 0.12f, len = s * 0.30f, w = std::max(1.5f, s * 0.04f);
        auto ticks = [=](glm::vec2 p) {
            float d = sdf::segment(p, {c, c - gap - len}, {c, c - gap}, w);
            d = sdf::unite(d, sdf::segment(p, {c, c + gap}, {c, c + gap + len}, w));
            d = sdf::unite(d, sdf::segment(p, {c - gap - len, c}, {c - gap, c}, w));
            d = sdf::unite(d, sdf::segment(p, {c + gap, c}, {c + gap + len, c}, w));
            return sdf::unite(d, sdf::circle(p, {c, c}, w * 0.6f));
        };
        // Taking 1.5 off the distance grows the shape by 1.5 pixels all round. Painted before the
        // ticks, it shows as a dark outline around them, and it fades along with the colour's
        // alpha.
        cv.fill([=](glm::vec2 p) { return ticks(p) - 1.5f; }, glm::vec4(0, 0, 0, 0.55f * color.a));
        cv.fill(ticks, color);
        return cv.finish("Crosshair");
    });
}

std::shared_ptr<const engine::Image> SpriteArt::sniperScope(int w, int h, float lensFraction) {
    return ArtCache::get(ArtCache::key("sniperScope", w, h, lensFraction), w, h,
                         [&] { return drawScope(w, h, lensFraction); });
}

std::shared_ptr<const engine::Image> SpriteArt::joystickBase(int size) {
    return ArtCache::get(ArtCache::key("joystickBase", size), size, size, [&] {
        ImageCanvas cv(size, size);
        const float s = static_cast<float>(cv.width()), r = s * 0.5f;
        cv.fill(
            [=](glm::vec2 p) {
                return sdf::circle(p, {r, r}, r - 0.5f);
            },
            glm::vec4(1, 1, 1, 0.18f));
        const float t = std::max(2.0f, s * 0.03f);
        cv.fill(
            [=](glm::vec2 p) {
                // A stroke t wide, centred t inside the disc's edge: at size 200, t is 6 and the
                // stroke runs from radius 90.5 to 96.5.
                return std::abs(sdf::circle(p, {r, r}, r - 0.5f - t)) - t * 0.5f;
            },
            glm::vec4(1, 1, 1, 0.6f));
        // Direction hints: small chevrons inside the rim.
        for (int k = 0; k < 4; ++k) {
            float a = static_cast<float>(k) * 1.5707963f;
            // With y growing downwards, k = 0 to 3 points right, down, left and up; side is dir
            // turned by a quarter and spreads the triangle's base.
            glm::vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
            glm::vec2 tip = glm::vec2(r) + dir * (r * 0.78f),
                      back = glm::vec2(r) + dir * (r * 0.66f);
            cv.fill(
                [=](glm::vec2 p) {
                    return sdf::polygon(p,
                                        {tip, back + side * (r * 0.1f), back - side * (r * 0.1f)});
                },
                glm::vec4(1, 1, 1, 0.5f));
        }
        return cv.finish("JoystickBase");
    });
}

std::shared_ptr<const engine::Image> SpriteArt::joystickKnob(int size) {
    return ArtCache::get(ArtCache::key("joystickKnob", size), size, size, [&] {
        ImageCanvas cv(size, size);
        const float r = cv.width() * 0.5f;
        cv.fill(
            [=](glm::vec2 p) {
                return sdf::circle(p, {r, r}, r - 0.5f);
            },
            [=](glm::vec2 p) {
                // Shading is measured from a point above and left of the centre, white there and
                // greying to 0.72 at distance r; the clamp holds the far lower right at 0.72.
                float t =
                    std::clamp(glm::length(p - glm::vec2(r * 0.8f, r * 0.7f)) / r, 0.0f, 1.0f);
                return glm::vec4(glm::mix(glm::vec3(1.0f), glm::vec3(0.72f), t), 0.9f);
            });
        const float t = std::max(1.5f, r * 0.05f);
        cv.fill(
            [=](glm::vec2 p) {
                float d = sdf::circle(p, {r, r}, r - 0.5f);
                return std::max(d, -(d + t));
            },
            glm::vec4(0.45f, 0.45f, 0.45f, 0.9f));
        return cv.finish("JoystickKnob");
    });
}

}  // namespace content
