/*
 * Draws square icons and badges from signed distance functions, negative inside a shape and
 * positive outside, in units of the picture's side. make() and badge() build a key from their
 * parameters and hand ArtCache a lambda that runs when the key is new. The drawing code asks
 * shape() for the distance at a pixel divided by the side, multiplies the answer back into pixels
 * and lets ImageCanvas fill it. Within an icon the order of unite and subtract matters, as a cut
 * affects just what was joined before it. A parameter that changes the pixels must be in the key.
 */
#include "content/art/IconArt.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "content/art/ArtCache.h"
#include "platform/engine/render/ImageCanvas.h"

namespace content {

using engine::Image;
using engine::ImageCanvas;
namespace sdf = engine::sdf;

namespace {

using V = glm::vec2;
using sdf::circle;
using sdf::ellipse;
using sdf::intersect;
using sdf::polygon;
using sdf::roundedBox;
using sdf::segment;
using sdf::subtract;
using sdf::unite;

// Each icon is a distance field on the unit square (y down); the canvas scales it to pixels.
float box(V p, V lo, V hi, float r = 0.0f) {
    // Turns two opposite corners into the centre and half size that roundedBox takes: {0.10, 0.38}
    // to {0.30, 0.62} gives centre {0.20, 0.50} and half size {0.10, 0.12}.
    return roundedBox(p, (lo + hi) * 0.5f, (hi - lo) * 0.5f, r);
}

// Ten corners 36 degrees apart alternate between the outer and inner radius. The first is at -90
// degrees, which is straight up because y grows downwards; the Star icon, with centre {0.5, 0.53}
// and outer 0.46, has its top point at y 0.07.
float star(V p, V c, float outer, float inner) {
    std::vector<V> pts;
    for (int i = 0; i < 10; ++i) {
        float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(c + V(std::cos(a), std::sin(a)) * r);
    }
    return polygon(p, pts);
}

float speaker(V p) {
    float d = box(p, {0.10f, 0.38f}, {0.30f, 0.62f}, 0.02f);
    return unite(d, polygon(p, {{0.26f, 0.38f}, {0.52f, 0.16f}, {0.52f, 0.84f}, {0.26f, 0.62f}}));
}

// A stroke of the given width along a circle, centred on the +x direction and reaching halfAngle
// radians to either side. atan2 stays within plus or minus pi, so a halfAngle of 3.2 accepts every
// direction and gives a closed ring, as gun() and brain() use it.
float arc(V p, V c, float radius, float width, float halfAngle) {
    V q = p - c;
    float a = std::atan2(q.y, q.x);
    float ring = std::abs(glm::length(q) - radius) - width * 0.5f;
    // Outside the angle range: distance to the nearer end cap instead.
    if (std::abs(a) <= halfAngle) return ring;
    // The two ends of the stroke's centre line; measuring to the nearer one gives round caps.
    V e1 = c + V(std::cos(halfAngle), std::sin(halfAngle)) * radius;
    V e2 = c + V(std::cos(-halfAngle), std::sin(-halfAngle)) * radius;
    return std::min(glm::length(p - e1), glm::length(p - e2)) - width * 0.5f;
}

float gear(V p) {
    V c{0.5f, 0.5f};
    float d = circle(p, c, 0.30f);
    for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 0.7853982f;
        V dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        V q = p - c;
        // The point in the tooth's own axes, outwards and sideways, so one box serves all eight
        // directions. The box reaches from 0.27 to 0.45 along dir, and its start lies inside the
        // disc of radius 0.30.
        V local{glm::dot(q, dir), glm::dot(q, side)};
        d = unite(d, roundedBox(local, {0.36f, 0.0f}, {0.09f, 0.075f}, 0.02f));
    }
    return subtract(d, circle(p, c, 0.12f));
}

float gun(V p) {
    float d =
        polygon(p, {{0.03f, 0.50f}, {0.24f, 0.45f}, {0.24f, 0.60f}, {0.05f, 0.68f}});  // stock
    d = unite(d, box(p, {0.22f, 0.44f}, {0.64f, 0.56f}, 0.015f));                      // body
    d = unite(d, box(p, {0.62f, 0.465f}, {0.97f, 0.505f}));                            // barrel
    d = unite(d, box(p, {0.30f, 0.32f}, {0.58f, 0.39f}, 0.03f));                       // scope
    d = unite(d, box(p, {0.35f, 0.38f}, {0.38f, 0.45f}));                              // mounts
    d = unite(d, box(p, {0.50f, 0.38f}, {0.53f, 0.45f}));
    d = unite(
        d,
        polygon(p, {{0.44f, 0.55f}, {0.52f, 0.55f}, {0.50f, 0.72f}, {0.43f, 0.71f}}));  // magazine
    d = unite(
        d, polygon(p, {{0.29f, 0.55f}, {0.36f, 0.55f}, {0.33f, 0.70f}, {0.26f, 0.69f}}));  // grip
    return unite(d, arc(p, {0.39f, 0.56f}, 0.05f, 0.02f, 3.2f) + 0.0f);                    // guard
}

float dinoHead(V p) {
    float d = polygon(p, {{0.10f, 0.42f},
                          {0.22f, 0.30f},
                          {0.45f, 0.24f},
                          {0.70f, 0.28f},
                          {0.88f, 0.36f},
                          {0.94f, 0.45f},
                          {0.90f, 0.51f},
                          {0.62f, 0.53f},
                          {0.86f, 0.57f},
                          {0.82f, 0.65f},
                          {0.52f, 0.70f},
                          {0.36f, 0.74f},
                          {0.34f, 0.92f},
                          {0.10f, 0.92f}});
    d = subtract(d, circle(p, {0.50f, 0.35f}, 0.035f));                              // eye
    d = subtract(d, polygon(p, {{0.40f, 0.55f}, {0.93f, 0.50f}, {0.88f, 0.555f}}));  // mouth
    // Joined after the mouth is cut, which would otherwise remove them; they start at x 0.56,
    // 0.64, 0.72 and 0.80.
    for (int i = 0; i < 4; ++i) {  // teeth hang into the mouth
        float x = 0.56f + 0.08f * static_cast<float>(i);
        d = unite(d, polygon(p, {{x, 0.525f}, {x + 0.04f, 0.52f}, {x + 0.02f, 0.56f}}));
    }
    return d;
}

float brain(V p) {
    // Side view: cerebrum, cerebellum tucked under its back, a short stem, folds cut in.
    float d = ellipse(p, {0.48f, 0.45f}, {0.40f, 0.30f});
    d = unite(d, ellipse(p, {0.70f, 0.70f}, {0.15f, 0.10f}));
    d = unite(d, segment(p, {0.56f, 0.70f}, {0.60f, 0.90f}, 0.09f));
    // A closed ring, cut after the unions so that it crosses both cerebrum and cerebellum; the
    // part of it outside the brain has no effect.
    d = subtract(d, arc(p, {0.48f, 0.80f}, 0.28f, 0.035f, 3.2f) + 0.0f);
    d = subtract(d, arc(p, {0.30f, 0.30f}, 0.12f, 0.03f, 1.1f));
    d = subtract(d, arc(p, {0.62f, 0.26f}, 0.14f, 0.03f, 1.3f));
    d = subtract(d, segment(p, {0.42f, 0.46f}, {0.62f, 0.52f}, 0.03f));
    return subtract(d, segment(p, {0.20f, 0.52f}, {0.30f, 0.60f}, 0.03f));
}

float lungs(V p) {
    float d = ellipse(p, {0.29f, 0.60f}, {0.18f, 0.30f});
    d = unite(d, ellipse(p, {0.71f, 0.60f}, {0.18f, 0.30f}));
    // Cut before the airway is joined: the windpipe spans x 0.46 to 0.54, inside this gap of 0.44
    // to 0.56, and would vanish if the order were swapped.
    d = subtract(d, box(p, {0.44f, 0.20f}, {0.56f, 0.95f}));  // gap for the airway
    d = unite(d, segment(p, {0.50f, 0.08f}, {0.50f, 0.45f}, 0.08f));
    d = unite(d, segment(p, {0.50f, 0.45f}, {0.36f, 0.56f}, 0.06f));
    return unite(d, segment(p, {0.50f, 0.45f}, {0.64f, 0.56f}, 0.06f));
}

float heart(V p) {
    float d = circle(p, {0.33f, 0.38f}, 0.20f);
    d = unite(d, circle(p, {0.67f, 0.38f}, 0.20f));
    return unite(d, polygon(p, {{0.14f, 0.44f}, {0.86f, 0.44f}, {0.50f, 0.88f}}));
}

float lock(V p) {
    float body = box(p, {0.20f, 0.45f}, {0.80f, 0.90f}, 0.06f);
    // Taking abs of the circle's distance and subtracting 0.05 leaves a ring 0.10 wide around
    // radius 0.19.
    float shackle = std::abs(circle(p, {0.5f, 0.40f}, 0.19f)) - 0.05f;
    // p.y - 0.40 is negative above that height, so the intersection keeps the upper half of the
    // ring.
    shackle = intersect(shackle, p.y - 0.40f);
    // The legs stand at 0.5 - 0.19 and 0.5 + 0.19 with the ring's width, and end at y 0.48, past
    // the body's top edge at 0.45, so that shackle and body join.
    shackle = unite(shackle, segment(p, {0.31f, 0.40f}, {0.31f, 0.48f}, 0.10f));
    shackle = unite(shackle, segment(p, {0.69f, 0.40f}, {0.69f, 0.48f}, 0.10f));
    float d = unite(body, shackle);
    d = subtract(d, circle(p, {0.5f, 0.62f}, 0.06f));
    return subtract(d,
                    polygon(p, {{0.47f, 0.64f}, {0.53f, 0.64f}, {0.55f, 0.78f}, {0.45f, 0.78f}}));
}

float pterosaur(V p) {
    // Long narrow wings swept back from a short body, the crest behind the head.
    float d = polygon(p, {{0.50f, 0.30f},
                          {0.70f, 0.38f},
                          {0.97f, 0.30f},
                          {0.80f, 0.47f},
                          {0.56f, 0.56f},
                          {0.53f, 0.78f},
                          {0.47f, 0.78f},
                          {0.44f, 0.56f},
                          {0.20f, 0.47f},
                          {0.03f, 0.30f},
                          {0.30f, 0.38f}});
    d = unite(d, segment(p, {0.50f, 0.34f}, {0.50f, 0.10f}, 0.035f));    // beak
    return unite(d, segment(p, {0.50f, 0.26f}, {0.62f, 0.16f}, 0.03f));  // crest
}

float shield(V p) {
    float d = polygon(p, {{0.50f, 0.08f},
                          {0.86f, 0.20f},
                          {0.82f, 0.56f},
                          {0.50f, 0.92f},
                          {0.18f, 0.56f},
                          {0.14f, 0.20f}});
    // A cross cut into its face.
    d = subtract(d, box(p, {0.46f, 0.24f}, {0.54f, 0.72f}));
    return subtract(d, box(p, {0.30f, 0.40f}, {0.70f, 0.48f}));
}

float flag(V p) {
    float d = box(p, {0.20f, 0.08f}, {0.27f, 0.94f}, 0.02f);
    d = unite(d, polygon(p, {{0.27f, 0.10f}, {0.86f, 0.28f}, {0.27f, 0.48f}}));
    return unite(d, box(p, {0.10f, 0.88f}, {0.45f, 0.95f}, 0.02f));
}

float waves(V p) {
    float d = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // The chevrons start at x 0.10, 0.37 and 0.64, and the last has its tip at 0.86.
        float x = 0.10f + 0.27f * static_cast<float>(i);
        d = unite(d, segment(p, {x, 0.22f}, {x + 0.22f, 0.50f}, 0.07f));
        d = unite(d, segment(p, {x + 0.22f, 0.50f}, {x, 0.78f}, 0.07f));
    }
    return d;
}

float clock(V p) {
    V c{0.5f, 0.54f};
    // A ring from radius 0.30 to 0.42; its top at y 0.12 overlaps the crown, which ends at 0.14.
    float d = std::abs(circle(p, c, 0.36f)) - 0.06f;
    d = unite(d, segment(p, c, {0.5f, 0.32f}, 0.05f));               // minute hand at twelve
    d = unite(d, segment(p, c, {0.66f, 0.62f}, 0.05f));              // hour hand at four
    return unite(d, box(p, {0.42f, 0.06f}, {0.58f, 0.14f}, 0.02f));  // the crown
}

// Distance from p, on the unit square, to the chosen icon. A new Icon value needs a case here;
// without one it falls through to 1.0, which counts as outside everywhere, and the icon comes out
// blank.
float shape(IconArt::Icon icon, V p) {
    using I = IconArt::Icon;
    switch (icon) {
        case I::Gun:
            return gun(p);
        case I::DinosaurHead:
            return dinoHead(p);
        case I::Coin:
            return circle(p, {0.5f, 0.5f}, 0.45f);
        case I::Lock:
            return lock(p);
        case I::Star:
            return star(p, {0.5f, 0.53f}, 0.46f, 0.19f);
        case I::Gear:
            return gear(p);
        case I::SoundOn: {
            float d = speaker(p);
            d = unite(d, arc(p, {0.50f, 0.5f}, 0.16f, 0.07f, 0.8f));
            return unite(d, arc(p, {0.50f, 0.5f}, 0.31f, 0.07f, 0.8f));
        }
        case I::SoundOff: {
            float d = speaker(p);
            d = unite(d, segment(p, {0.62f, 0.36f}, {0.88f, 0.64f}, 0.08f));
            return unite(d, segment(p, {0.88f, 0.36f}, {0.62f, 0.64f}, 0.08f));
        }
        case I::Pause:
            return unite(box(p, {0.24f, 0.18f}, {0.42f, 0.82f}, 0.04f),
                         box(p, {0.58f, 0.18f}, {0.76f, 0.82f}, 0.04f));
        case I::Home: {
            float d = polygon(p, {{0.50f, 0.10f}, {0.92f, 0.50f}, {0.08f, 0.50f}});
            d = unite(d, box(p, {0.20f, 0.44f}, {0.80f, 0.88f}));
            // The door runs to y 0.90, past the wall's end at 0.88, so no sliver is left along the
            // bottom.
            return subtract(d, box(p, {0.42f, 0.62f}, {0.58f, 0.90f}));
        }
        case I::Play:
            return polygon(p, {{0.28f, 0.16f}, {0.84f, 0.50f}, {0.28f, 0.84f}});
        case I::ArrowLeft:
            return unite(polygon(p, {{0.10f, 0.50f}, {0.50f, 0.14f}, {0.50f, 0.86f}}),
                         box(p, {0.45f, 0.37f}, {0.90f, 0.63f}, 0.03f));
        case I::ArrowRight:
            return unite(polygon(p, {{0.90f, 0.50f}, {0.50f, 0.14f}, {0.50f, 0.86f}}),
                         box(p, {0.10f, 0.37f}, {0.55f, 0.63f}, 0.03f));
        case I::Close:
            return unite(segment(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.15f),
                         segment(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.15f));
        case I::Heart:
            return heart(p);
        case I::Brain:
            return brain(p);
        case I::Lungs:
            return lungs(p);
        case I::Pterosaur:
            return pterosaur(p);
        case I::Shield:
            return shield(p);
        case I::Flag:
            return flag(p);
        case I::Waves:
            return waves(p);
        case I::Clock:
            return clock(p);
    }
    return 1.0f;
}

}  // namespace

std::string_view IconArt::name(Icon icon) {
    static constexpr std::string_view names[kCount] = {
        "Gun",      "DinosaurHead", "Coin",  "Lock",      "Star",      "Gear",       "SoundOn",
        "SoundOff", "Pause",        "Home",  "Play",      "ArrowLeft", "ArrowRight", "Close",
        "Heart",    "Brain",        "Lungs", "Pterosaur", "Shield",    "Flag",       "Waves"};
    auto i = static_cast<std::size_t>(icon);
    return i < static_cast<std::size_t>(kCount) ? names[i] : "Icon";
}

std::shared_ptr<const engine::Image> IconArt::make(Icon icon, int size, const glm::vec4& color) {
    // The lambda's references stay valid because get() calls it before returning and does not keep
    // it.
    return ArtCache::get(ArtCache::key("icon", icon, size, color), size, size,
                         [&] { return draw(icon, size, color); });
}

std::shared_ptr<const engine::Image> IconArt::badge(Icon icon, int size, const glm::vec4& back,
                                                    const glm::vec4& color, int marks) {
    // Clamped before the key is built, so 12 marks and 10 marks share one cached picture and the
    // row of dots stays on the badge.
    marks = std::clamp(marks, 0, 10);
    return ArtCache::get(ArtCache::key("badge", icon, size, back, color, marks), size, size, [&] {
        ImageCanvas cv(size, size);
        const float s = static_cast<float>(cv.width());
        cv.fill(
            [s](glm::vec2 px) {
                return box(px / s, {0.02f, 0.02f}, {0.98f, 0.98f}, 0.14f) * s;
            },
            [=](glm::vec2 px) {
                // Lit from the top.
                return glm::mix(
                    glm::vec4(glm::mix(glm::vec3(back), glm::vec3(1.0f), 0.18f), back.a), back,
                    std::clamp(px.y / s, 0.0f, 1.0f));
            });
        // The icon in the upper three quarters.
        cv.fill(
            [icon, s](glm::vec2 px) {
                // Maps the part of the badge from {0.16, 0.06} to {0.84, 0.74} onto the icon's
                // unit square: on a side of 100, pixel {50, 40} becomes {0.5, 0.5}. The division
                // shrinks the icon, so its distance is multiplied by 0.68 as well as s to be in
                // pixels again.
                V q = (px / s - V(0.16f, 0.06f)) / 0.68f;
                return shape(icon, q) * 0.68f * s;
            },
            color);
        // Centres the row: three marks lie at 0.415, 0.5 and 0.585, ten reach from 0.1175 to
        // 0.8825, and with none the loop does not run.
        const float gap = 0.085f, left = 0.5f - gap * static_cast<float>(marks - 1) * 0.5f;
        for (int i = 0; i < marks; ++i) {
            V c{left + gap * static_cast<float>(i), 0.86f};
            cv.fill([c, s](glm::vec2 px) { return circle(px / s, c, 0.03f) * s; }, color);
        }
        return cv.finish("Badge" + std::string(name(icon)));
    });
}

std::shared_ptr<engine::Image> IconArt::draw(Icon icon, int size, const glm::vec4& color) {
    ImageCanvas cv(size, size);
    const float s = static_cast<float>(cv.width());
    auto scaled = [icon, s](glm::vec2 px) { return shape(icon, px / s) * s; };
    if (icon == Icon::Coin) {
        // A shaded disc with a raised rim and an embossed star.
        const glm::vec4 dark{glm::vec3(color) * 0.62f, color.a};
        const glm::vec4 light{glm::mix(glm::vec3(color), glm::vec3(1.0f), 0.35f), color.a};
        // The fills paint over one another in order: the dark disc of radius 0.45 first, then a
        // lighter one of 0.39 that leaves 0.06 of it showing as the rim, and the dark star on top.
        cv.fill(scaled, dark);
        cv.fill(
            [s](glm::vec2 px) {
                return circle(px / s, {0.5f, 0.5f}, 0.39f) * s;
            },
            [=](glm::vec2 px) { return glm::mix(light, color, std::clamp(px.y / s, 0.0f, 1.0f)); });
        cv.fill([s](glm::vec2 px) { return star(px / s, {0.5f, 0.52f}, 0.24f, 0.10f) * s; }, dark);
    } else {
        cv.fill(scaled, color);
    }
    return cv.finish(std::string(name(icon)));
}

}  // namespace content
