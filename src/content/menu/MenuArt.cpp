/*
 * Paints the menu's backgrounds and overlays in code, without picture files. Most go through
 * Picture, a float RGB canvas that shade fills first, that ridges, glows and silhouettes are then
 * painted over, and that finish turns into an opaque 8-bit image. Later calls cover earlier ones,
 * so each scene is written from the far sky to the near ground. Shapes are signed distance
 * functions, negative inside, and the landscape comes from seeded noise, so the same picture
 * results every time. Finished paintings are asked for through ArtCache under a name and size.
 */
#include "content/menu/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "content/art/ArtCache.h"
#include "content/art/SpriteArt.h"
#include "platform/engine/core/Image.h"
#include "platform/engine/render/ImageCanvas.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int kW = 640, kH = 360;  // drawn small and stretched: the pictures are soft anyway

/// A picture painted pixel by pixel in linear colour, y down.
class Picture {
  public:
    Picture(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), vec3(0.0f)) {}
    int w() const { return w_; }
    int h() const { return h_; }
    // There is no range check, so callers have to clip x and y to the picture first.
    vec3& at(int x, int y) { return px_[static_cast<std::size_t>(y * w_ + x)]; }

    // f is given pixel centres, such as (0.5, 0.5) for the first pixel, as in the other painting
    // methods.
    void shade(const std::function<vec3(vec2)>& f) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) at(x, y) = f({x + 0.5f, y + 0.5f});
    }
    /// Paints `color` where the signed distance is negative, with a soft edge, inside a box.
    void shape(const engine::Sdf& sdf, vec3 color, vec2 lo, vec2 hi, float opacity = 1.0f) {
        // Two spare pixels leave room for the soft edge, and clipping keeps at() in range. lo must
        // be the upper left corner; whatever part of the shape lies outside the box is cut off.
        int x0 = std::max(0, static_cast<int>(lo.x) - 2),
            x1 = std::min(w_, static_cast<int>(hi.x) + 2);
        int y0 = std::max(0, static_cast<int>(lo.y) - 2),
            y1 = std::min(h_, static_cast<int>(hi.y) + 2);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside, and
                // is one half on the outline itself.
                float c = std::clamp(0.5f - sdf({x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * opacity;
                if (c > 0.0f) at(x, y) = glm::mix(at(x, y), color, c);
            }
    }
    /// Everything below the ridge line `top(x)` (pixels from the top) in `color`.
    void ridge(const std::function<float(float)>& top, vec3 color) {
        for (int x = 0; x < w_; ++x) {
            float t = top(x + 0.5f);
            for (int y = std::max(0, static_cast<int>(t) - 1); y < h_; ++y) {
                // With the ridge at 100.25, row 99 gets 0, row 100 gets 0.75 and row 101 gets 1,
                // which smooths the slope's steps.
                float c = std::clamp(y + 0.5f - t + 0.5f, 0.0f, 1.0f);
                at(x, y) = glm::mix(at(x, y), color, c);
            }
        }
    }
    std::shared_ptr<const engine::Image> finish(const char* name) const {
        auto img = engine::Image::make(w_, h_, name);
        for (std::size_t i = 0; i < px_.size(); ++i) {
            // Glows add light and can push a channel above 1, so values are clamped before
            // rounding; without that the cast to a byte could go out of range.
            for (int k = 0; k < 3; ++k)
                img->pixels[i * 4 + k] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(px_[i][k], 0.0f, 1.0f) * 255.0f));
            img->pixels[i * 4 + 3] = 255;
        }
        return img;
    }

  private:
    int w_, h_;
    std::vector<vec3> px_;
};

/// Smooth value noise in 1D, 0..1, repeatable for a seed.
float noise1(float x, int seed) {
    // Unsigned arithmetic wraps by definition, so one lattice point and seed give the same value
    // on every run, negative points included. The low 16 bits become 0..1.
    auto hash = [seed](int i) {
        std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u +
                          static_cast<std::uint32_t>(seed) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
    };
    // floor rather than a plain cast keeps f in 0..1 for negative x as well.
    int i = static_cast<int>(std::floor(x));
    float f = x - static_cast<float>(i);
    // Eases between lattice points so the slope is zero at each one and no kinks show: a quarter
    // of the way along, u is about 0.16.
    float u = f * f * (3.0f - 2.0f * f);
    return hash(i) + (hash(i + 1) - hash(i)) * u;
}

// Sums three noise layers of falling width and weight. The weights add up to 1, so the result
// stays between base - height and base: base 288 and height 70 give 218 to 288. Subtracting raises
// the hill, because y grows downwards.
float hills(float x, float base, float height, float scale, int seed) {
    float n = 0.6f * noise1(x / scale, seed) + 0.3f * noise1(x / (scale * 0.4f), seed + 7) +
              0.1f * noise1(x / (scale * 0.15f), seed + 13);
    return base - height * n;
}

vec3 skyGradient(float y, vec3 top, vec3 horizon, float horizonY) {
    float t = std::clamp(y / horizonY, 0.0f, 1.0f);
    // Squaring holds the top colour for longer: halfway to the horizon only a quarter of the
    // horizon colour is mixed in. Below horizonY the colour stays constant.
    return glm::mix(top, horizon, t * t);
}

void glow(Picture& p, vec2 centre, float radius, vec3 color, float strength) {
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) {
            float d = glm::length(vec2(x + 0.5f, y + 0.5f) - centre) / radius;
            // A bell-shaped falloff: at one radius from the centre about 37 percent of the
            // strength is left. It has no hard edge, so the loop runs over the whole picture.
            float g = strength * std::exp(-d * d);
            p.at(x, y) += color * g;
        }
}

/// A fern-tree: a bent trunk and a fan of drooping fronds.
void palm(Picture& p, vec2 foot, float height, float lean, vec3 color) {
    // A negative lean tips the tree to the left. For height 150 and lean -0.18 the top is 27
    // pixels left of the foot and 150 above it.
    vec2 top = foot + vec2(lean * height, -height);
    // The middle is pushed against the lean, which gives the trunk its bend: in the same example
    // it lies 9.45 pixels left instead of 13.5.
    vec2 mid = (foot + top) * 0.5f + vec2(-lean * height * 0.15f, 0.0f);
    p.shape(
        [=](vec2 q) {
            return engine::sdf::unite(engine::sdf::segment(q, foot, mid, 5.0f),
                                      engine::sdf::segment(q, mid, top, 4.0f));
        },
        color, glm::min(foot, top) - vec2(10.0f), glm::max(foot, top) + vec2(10.0f));
    // Fronds arch out and droop; each is a run of ever thinner strokes.
    for (int i = 0; i < 9; ++i) {
        // The nine angles run from -3.05 to -0.01 radians. With y downwards a negative sine points
        // up, so the fan opens over the upper half from left to right.
        float a = -3.05f + 0.38f * static_cast<float>(i);
        vec2 dir{std::cos(a), std::sin(a)};
        float reach = height * (0.34f + 0.08f * std::abs(std::sin(1.7f * i)));
        vec2 prev = top;
        for (int j = 1; j <= 4; ++j) {
            float f = static_cast<float>(j) / 4.0f;
            // The droop grows with the square of f: 0.14 of the reach halfway along and 0.55 at
            // the tip, so fronds start straight and bend towards their ends.
            vec2 next = top + dir * (reach * f) + vec2(0.0f, reach * 0.55f * f * f);
            // The width value shrinks from about 4.1 on the first stroke to 1.5 on the last.
            float width = 5.0f * (1.0f - 0.7f * f);
            p.shape([=](vec2 q) { return engine::sdf::segment(q, prev, next, width); }, color,
                    glm::min(prev, next) - vec2(8.0f), glm::max(prev, next) + vec2(8.0f));
            prev = next;
        }
    }
}

/// A long-necked dinosaur walking left, feet on `ground`, `size` pixels tall.
void longneck(Picture& p, vec2 ground, float size, vec3 color) {
    float s = size / 100.0f;
    // Body points are given on a scale where size is 100 units, with y upwards from the feet; the
    // minus sign turns that into picture rows.
    auto P = [&](float x, float y) { return ground + vec2(x * s, -y * s); };
    vec2 body = P(0, 34), neckBase = P(-18, 44), head = P(-46, 98), tailEnd = P(74, 18);
    // The copy of P in here still refers to the locals ground and s, so this function must not
    // outlive the call; shape uses it up at once.
    auto sdf = [=](vec2 q) {
        using namespace engine::sdf;
        float d = ellipse(q, body, vec2(34.0f * s, 17.0f * s));
        d = unite(d, segment(q, neckBase, P(-34, 76), 9.0f * s));
        d = unite(d, segment(q, P(-34, 76), head, 6.0f * s));
        d = unite(d, ellipse(q, head + vec2(-5.0f * s, 0.0f), vec2(8.0f * s, 4.5f * s)));
        d = unite(d, segment(q, P(26, 38), P(48, 30), 8.0f * s));
        d = unite(d, segment(q, P(48, 30), tailEnd, 3.5f * s));
        for (float lx : {-18.0f, -7.0f, 13.0f, 23.0f})
            d = unite(d, segment(q, P(lx, 28), P(lx + 1.0f, 2), 7.0f * s));
        return d;
    };
    // Since P flips y, the larger y belongs to the upper left corner. The box has to enclose head,
    // tail and feet, or they are cut off.
    p.shape(sdf, color, P(-60, 110), P(80, -2));
}

/// A gliding flyer: two bent wings.
void flyer(Picture& p, vec2 c, float span, vec3 color) {
    // Each wing is two strokes meeting at 0.18 of the span from the centre; the outer one rises by
    // 0.12 of the span to the tip.
    auto sdf = [=](vec2 q) {
        using namespace engine::sdf;
        float d = segment(q, c + vec2(-span * 0.5f, -span * 0.12f), c + vec2(-span * 0.18f, 0.0f),
                          span * 0.05f);
        d = unite(d, segment(q, c + vec2(-span * 0.18f, 0.0f), c, span * 0.07f));
        d = unite(d, segment(q, c, c + vec2(span * 0.18f, 0.0f), span * 0.07f));
        d = unite(d, segment(q, c + vec2(span * 0.18f, 0.0f), c + vec2(span * 0.5f, -span * 0.12f),
                             span * 0.05f));
        return d;
    };
    p.shape(sdf, color, c - vec2(span), c + vec2(span));
}

}  // namespace

std::shared_ptr<const engine::Image> MenuArt::menuBackground() {
    return ArtCache::get("menuBackground", kW, kH, [] {
        Picture p(kW, kH);
        const vec3 top{0.09f, 0.06f, 0.16f}, horizon{0.93f, 0.47f, 0.22f};
        p.shade([&](vec2 q) { return skyGradient(q.y, top, horizon, kH * 0.66f); });
        // The glow goes on before the disc, so the sun keeps its own even colour. Both use the
        // same centre and have to move together.
        glow(p, {kW * 0.70f, kH * 0.56f}, 70.0f, {1.0f, 0.62f, 0.30f}, 0.55f);
        p.shape(
            [](vec2 q) {
                return engine::sdf::circle(q, {kW * 0.70f, kH * 0.56f}, 26.0f);
            },
            {1.0f, 0.86f, 0.62f}, {kW * 0.70f - 30, kH * 0.56f - 30},
            {kW * 0.70f + 30, kH * 0.56f + 30});
        // A volcano far off, then ridges that darken toward the viewer.
        p.ridge(
            [](float x) {
                // The cone's sides drop 0.62 pixels for each pixel away from x = 153.6.
                float cone = kH * 0.30f + std::abs(x - kW * 0.24f) * 0.62f;
                // max cuts the peak flat at row 118.8, leaving a crater about 35 pixels wide; min
                // then takes whichever of cone and hills stands higher, as smaller rows are higher
                // up.
                return std::min(std::max(cone, kH * 0.33f), hills(x, kH * 0.66f, 50.0f, 140.0f, 3));
            },
            {0.48f, 0.21f, 0.24f});
        // Painted after the ridge so the crater's rim is lit too, not just the sky behind it.
        glow(p, {kW * 0.24f, kH * 0.27f}, 26.0f, {1.0f, 0.4f, 0.12f}, 0.35f);
        p.ridge([](float x) { return hills(x, kH * 0.80f, 70.0f, 110.0f, 5); },
                {0.27f, 0.11f, 0.16f});
        // The feet use the same hills arguments as the ridge above, taken at the animal's x, plus
        // 3 pixels so they sink in. If that ridge changes and this does not, the animal floats or
        // is buried. The shared colour joins both into one silhouette.
        longneck(p, {kW * 0.50f, hills(kW * 0.50f, kH * 0.80f, 70.0f, 110.0f, 5) + 3.0f}, 70.0f,
                 {0.27f, 0.11f, 0.16f});
        flyer(p, {kW * 0.56f, kH * 0.24f}, 34.0f, {0.22f, 0.09f, 0.14f});
        flyer(p, {kW * 0.62f, kH * 0.19f}, 22.0f, {0.26f, 0.11f, 0.16f});
        const vec3 near{0.07f, 0.035f, 0.06f};
        p.ridge([](float x) { return hills(x, kH * 0.98f, 46.0f, 90.0f, 9); }, near);
        // The palms come after the nearest ridge and share its colour, so their feet merge into
        // the ground.
        palm(p, {kW * 0.90f, kH * 0.93f}, 150.0f, -0.18f, near);
        palm(p, {kW * 0.98f, kH * 0.97f}, 110.0f, -0.30f, near);
        palm(p, {kW * 0.05f, kH * 0.95f}, 120.0f, 0.22f, near);
        return p.finish("Normlabg");
    });
}

std::shared_ptr<const engine::Image> MenuArt::missionsBackground() {
    return ArtCache::get("missionsBackground", kW, kH, [] {
        Picture p(kW, kH);
        const vec3 top{0.02f, 0.05f, 0.09f}, horizon{0.14f, 0.36f, 0.38f};
        p.shade([&](vec2 q) { return skyGradient(q.y, top, horizon, kH * 0.7f); });
        // As in the main menu, the halo comes first and the moon's disc covers its centre.
        glow(p, {kW * 0.22f, kH * 0.22f}, 60.0f, {0.55f, 0.85f, 0.85f}, 0.25f);
        p.shape(
            [](vec2 q) {
                return engine::sdf::circle(q, {kW * 0.22f, kH * 0.22f}, 18.0f);
            },
            {0.85f, 0.95f, 0.92f}, {kW * 0.22f - 22, kH * 0.22f - 22},
            {kW * 0.22f + 22, kH * 0.22f + 22});
        p.ridge([](float x) { return hills(x, kH * 0.62f, 80.0f, 160.0f, 21); },
                {0.10f, 0.24f, 0.27f});
        p.ridge([](float x) { return hills(x, kH * 0.78f, 60.0f, 100.0f, 23); },
                {0.05f, 0.14f, 0.16f});
        flyer(p, {kW * 0.66f, kH * 0.30f}, 28.0f, {0.06f, 0.16f, 0.18f});
        const vec3 near{0.02f, 0.06f, 0.07f};
        p.ridge([](float x) { return hills(x, kH * 0.97f, 40.0f, 80.0f, 29); }, near);
        palm(p, {kW * 0.08f, kH * 0.96f}, 140.0f, 0.2f, near);
        palm(p, {kW * 0.93f, kH * 0.95f}, 130.0f, -0.22f, near);
        return p.finish("Levelsbg");
    });
}

std::shared_ptr<const engine::Image> MenuArt::armouryBackground() {
    return ArtCache::get("armouryBackground", kW, kH, [] {
        Picture p(kW, kH);
        p.shade([](vec2 q) {
            float t = q.y / kH;
            // The sine depends on x + y, so the bands run diagonally. They repeat about every 18
            // pixels across and change the brightness by at most 0.012.
            float stripe = 0.012f * std::sin((q.x + q.y) * 0.35f);
            return glm::mix(vec3(0.16f, 0.19f, 0.23f), vec3(0.05f, 0.06f, 0.08f), t) + vec3(stripe);
        });
        return p.finish("Upgradebg");
    });
}

std::shared_ptr<const engine::Image> MenuArt::spotlight() {
    return ArtCache::get("spotlight", 320, 192, [] {
        Picture p(320, 192);
        p.shade([](vec2 q) {
            // Dividing by two different radii makes the pool of light an ellipse: d is 1 at 150
            // pixels sideways or 110 pixels up or down, where about 20 percent of the light
            // remains.
            float d = glm::length((q - vec2(160.0f, 86.0f)) / vec2(150.0f, 110.0f));
            float light = std::exp(-1.6f * d * d);
            float stripe = 0.008f * std::sin(q.y * 0.9f);
            return glm::mix(vec3(0.04f, 0.05f, 0.07f), vec3(0.30f, 0.34f, 0.40f), light) +
                   vec3(stripe);
        });
        return p.finish("Armourywall");
    });
}

std::shared_ptr<const engine::Image> MenuArt::focusRing() {
    return SpriteArt::roundedPanel(210, 138, 16.0f, glm::vec4(0.0f), glm::vec4(1.0f), 4.0f);
}

std::shared_ptr<const engine::Image> MenuArt::lightMotes() {
    return ArtCache::get("lightMotes", 512, 288, [] {
        constexpr int w = 512, h = 288;
        auto img = engine::Image::make(w, h, "Lightmotes");
        std::vector<float> alpha(static_cast<std::size_t>(w * h), 0.0f);
        // Soft discs of light scattered over the picture, larger and fainter toward the top.
        for (int i = 0; i < 26; ++i) {
            // Each property has its own seed and step, so position, radius (10 to 48) and strength
            // (0.10 to 0.32) vary independently yet come out the same on every run.
            float cx = noise1(i * 3.1f + 0.5f, 41) * w;
            float cy = noise1(i * 5.7f + 0.5f, 43) * h;
            float r = 10.0f + 38.0f * noise1(i * 2.3f + 0.5f, 47);
            float a = 0.10f + 0.22f * noise1(i * 7.9f + 0.5f, 53);
            // The rows are clipped to the picture, so a disc near the border is cut off there and
            // no index leaves the buffer.
            for (int y = std::max(0, static_cast<int>(cy - r));
                 y < std::min(h, static_cast<int>(cy + r) + 1); ++y)
                for (int x = std::max(0, static_cast<int>(cx - r));
                     x < std::min(w, static_cast<int>(cx + r) + 1); ++x) {
                    float d = glm::length(vec2(x + 0.5f - cx, y + 0.5f - cy)) / r;
                    // Fades from a at the centre to zero at the rim. Overlapping discs add up,
                    // which is why the sum is kept in floats until the end.
                    if (d < 1.0f) alpha[static_cast<std::size_t>(y * w + x)] += a * (1.0f - d * d);
                }
        }
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            img->pixels[i * 4 + 0] = img->pixels[i * 4 + 1] = img->pixels[i * 4 + 2] = 255;
            // Several overlapping discs could pass 1, so the sum is clamped before it becomes a
            // byte.
            img->pixels[i * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(std::clamp(alpha[i], 0.0f, 1.0f) * 255.0f));
        }
        return std::shared_ptr<const engine::Image>(img);
    });
}

}  // namespace content
