/*
 * Draws the mission controls and screen overlays in code and hands them out as shared pictures. A
 * control starts as a signed distance function in unit coordinates, which ImageCanvas fills in
 * white; the blood vignette is computed pixel by pixel; the scope and the map frame are built on
 * SpriteArt. The controls, the vignettes and the scopes are kept in function-local static caches,
 * so a later call with the same key returns the same image. Those caches take no lock, so calls
 * belong on one thread.
 */
#include "content/theme/HudArt.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>

#include "content/art/SpriteArt.h"
#include "content/menu/GunTable.h"
#include "platform/engine/render/ImageCanvas.h"

namespace content {
namespace {

using engine::ImageCanvas;
namespace sdf = engine::sdf;

float shape(HudArt::Control which, glm::vec2 p) {
    using C = HudArt::Control;
    const glm::vec2 c{0.5f, 0.5f};
    switch (which) {
        case C::Fire: {
            // A reticle: ring, four ticks and a centre dot.
            float d = std::abs(sdf::circle(p, c, 0.30f)) - 0.035f;
            d = sdf::unite(d, sdf::segment(p, {0.5f, 0.06f}, {0.5f, 0.28f}, 0.07f));
            d = sdf::unite(d, sdf::segment(p, {0.5f, 0.72f}, {0.5f, 0.94f}, 0.07f));
            d = sdf::unite(d, sdf::segment(p, {0.06f, 0.5f}, {0.28f, 0.5f}, 0.07f));
            d = sdf::unite(d, sdf::segment(p, {0.72f, 0.5f}, {0.94f, 0.5f}, 0.07f));
            return sdf::unite(d, sdf::circle(p, c, 0.07f));
        }
        case C::Scope: {
            // A scope tube seen from the side, with its two bells.
            float d = sdf::segment(p, {0.22f, 0.5f}, {0.78f, 0.5f}, 0.16f);
            d = sdf::unite(d, sdf::segment(p, {0.80f, 0.5f}, {0.88f, 0.5f}, 0.30f));
            d = sdf::unite(d, sdf::segment(p, {0.10f, 0.5f}, {0.18f, 0.5f}, 0.24f));
            d = sdf::unite(d, sdf::segment(p, {0.40f, 0.40f}, {0.40f, 0.30f}, 0.08f));
            return sdf::unite(d, sdf::segment(p, {0.58f, 0.40f}, {0.58f, 0.30f}, 0.08f));
        }
        case C::Crouch:
        case C::Stand: {
            // A chevron over a ground line: down to crouch, up to stand.
            float tip = which == C::Crouch ? 0.62f : 0.22f,
                  back = which == C::Crouch ? 0.30f : 0.54f;
            // Both arms meet at `tip`. Since y grows downwards, Crouch's tip at 0.62 lies below
            // its ends at 0.30, and Stand's tip at 0.22 lies above its ends at 0.54.
            float d = sdf::segment(p, {0.22f, back}, {0.5f, tip}, 0.11f);
            d = sdf::unite(d, sdf::segment(p, {0.78f, back}, {0.5f, tip}, 0.11f));
            return sdf::unite(d, sdf::segment(p, {0.16f, 0.82f}, {0.84f, 0.82f}, 0.09f));
        }
        // Two upward chevrons, the second 0.26 below the first; with no ground line the icon stays
        // distinct from Stand.
        case C::Jump: {
            float d = sdf::segment(p, {0.22f, 0.46f}, {0.5f, 0.18f}, 0.11f);
            d = sdf::unite(d, sdf::segment(p, {0.78f, 0.46f}, {0.5f, 0.18f}, 0.11f));
            d = sdf::unite(d, sdf::segment(p, {0.22f, 0.72f}, {0.5f, 0.44f}, 0.11f));
            return sdf::unite(d, sdf::segment(p, {0.78f, 0.72f}, {0.5f, 0.44f}, 0.11f));
        }
        case C::Xray: {
            // An eye with a ring pupil.
            float eye = sdf::ellipse(p, c, {0.42f, 0.24f});
            float d = std::abs(eye) - 0.035f;
            d = sdf::unite(d, std::abs(sdf::circle(p, c, 0.14f)) - 0.035f);
            return sdf::unite(d, sdf::circle(p, c, 0.05f));
        }
    }
    // Reached only by a value outside the enumerators; a positive distance everywhere leaves the
    // picture empty.
    return 1.0f;
}

}  // namespace

std::shared_ptr<const engine::Image> HudArt::control(Control which, int size) {
    static std::map<std::pair<int, int>, std::shared_ptr<const engine::Image>> cache;
    // The first request inserts an empty pointer under this control and size, and the reference
    // lets the finished picture be stored in that slot below.
    auto& image = cache[{static_cast<int>(which), size}];
    if (image) return image;
    ImageCanvas cv(size, size);
    const float s = static_cast<float>(size);
    // Pixels are divided by the size to reach unit coordinates, and the distance is multiplied
    // back so that the canvas gets it in pixels: at size 96, 0.035 becomes 3.36.
    cv.fill([=](glm::vec2 px) { return shape(which, px / s) * s; }, glm::vec4(1.0f));
    image = cv.finish("Control");
    return image;
}

std::shared_ptr<const engine::Image> HudArt::mapFrame() {
    // The fill is fully transparent, so only the border covers what the map camera draws.
    return SpriteArt::roundedPanel(210, 150, 14.0f, glm::vec4(0.0f),
                                   glm::vec4(0.05f, 0.08f, 0.11f, 0.9f), 6.0f);
}

std::shared_ptr<const engine::Image> HudArt::blood(int level) {
    static std::shared_ptr<const engine::Image> cache[3];
    // Keeps the cache index within 0 to 2; level 0 therefore gives the picture of level 1.
    level = std::clamp(level, 1, 3);
    auto& image = cache[level - 1];
    if (image) return image;
    // Small and stretched over the screen: the vignette is soft anyway.
    const int w = 160, h = 90;
    auto out = engine::Image::make(w, h, "Blood" + std::to_string(level));
    // Level 1 reaches 0.34 of the way in from the edge, level 3 reaches 0.66.
    float reach = 0.18f + 0.16f * static_cast<float>(level);  // how far the red creeps in
    float strength = 0.45f + 0.2f * static_cast<float>(level);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec2 q{(static_cast<float>(x) + 0.5f) / w * 2.0f - 1.0f,
                        (static_cast<float>(y) + 0.5f) / h * 2.0f - 1.0f};
            // Mixes a square distance with a round one: the middle of a side gives 1.0, a corner
            // about 1.19, so the corners redden first.
            float edge = std::max(std::abs(q.x), std::abs(q.y)) * 0.55f + glm::length(q) * 0.45f;
            // A little ragged, so it reads as blood rather than a frame.
            float wobble =
                0.04f * std::sin(static_cast<float>(x) * 0.7f + static_cast<float>(y) * 0.3f) +
                0.03f * std::sin(static_cast<float>(y) * 1.3f);
            // Ramps from 0 at `1 - reach` to 1 at the edge; without the wobble, level 1 starts to
            // show at 0.66.
            float a = std::clamp((edge + wobble - (1.0f - reach)) / reach, 0.0f, 1.0f);
            a = a * a * strength;
            std::uint8_t* px = &out->pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            // Thin red is the brighter one: 210 where the alpha is 0, falling towards 150 as it
            // thickens.
            px[0] = static_cast<std::uint8_t>(150 + 60 * (1.0f - a));
            px[1] = 8;
            px[2] = 10;
            px[3] = static_cast<std::uint8_t>(255.0f * a);
        }
    image = out;
    return image;
}

std::shared_ptr<const engine::Image> HudArt::scopeOverlay(int index) {
    static std::map<int, std::shared_ptr<const engine::Image>> cache;
    const auto& guns = gunTable();
    // An index outside the armoury falls back to gun 0, so the table must hold at least one gun.
    if (index < 0 || index >= static_cast<int>(guns.size())) index = 0;
    const GunDef& g = guns[static_cast<std::size_t>(index)];
    // Families differ in the size of the lens; thermal scopes tint their glass green.
    int family = g.infrared ? 0 : g.style == "heavy" ? 1 : g.style == "assault" ? 2 : 3;
    // The family is the key, not the gun, so a gun's infrared flag outranks its style here too.
    auto& image = cache[family];
    if (image) return image;
    static const float lens[4] = {0.9f, 0.84f, 0.96f, 0.92f};
    std::shared_ptr<const engine::Image> shared = SpriteArt::sniperScope(720, 720, lens[family]);
    if (family != 0) return image = shared;
    // The tinted copy is this family's own; the shared picture stays as drawn.
    auto picture = std::make_shared<engine::Image>(*shared);
    // Four bytes a pixel, alpha last. Nearly opaque pixels (250 and up) are left alone; elsewhere
    // green and alpha are only ever raised, so a clear black pixel (0, 0, 0, 0) becomes (0, 60, 0,
    // 38).
    for (std::size_t i = 0; i < picture->pixels.size(); i += 4) {
        std::uint8_t a = picture->pixels[i + 3];
        if (a < 250) {
            // Inside the lens: a faint green wash under the reticle.
            picture->pixels[i + 1] = std::max<std::uint8_t>(picture->pixels[i + 1], 60);
            picture->pixels[i + 3] = std::max<std::uint8_t>(a, 38);
        }
    }
    return image = picture;
}

}  // namespace content
