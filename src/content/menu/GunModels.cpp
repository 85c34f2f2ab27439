/*
 * Builds rifle meshes from boxes, cylinders and spheres, and draws their side outlines as icons.
 * gunMesh fills one Kit with the parts every gun shares, then with those of its style, and bakes
 * them into a single flat-shaded mesh. Parts are placed around the receiver's centre; the shift
 * that centres the whole gun comes last, from rear and front ends that the code tracks by hand.
 * gunIcon takes a finished mesh, projects its triangles along Z onto a finer mask and averages
 * that mask into alpha.
 */
#include "content/menu/GunModels.h"

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "content/art/ArtCache.h"
#include "content/menu/GunTable.h"
#include "platform/engine/core/Image.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshBuilder.h"

namespace content {
namespace {

using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;

const vec4 kMetal{0.15f, 0.16f, 0.18f, 1.0f};
const vec4 kDark{0.07f, 0.075f, 0.085f, 1.0f};
const vec4 kSteel{0.42f, 0.44f, 0.47f, 1.0f};

/// Collects the parts of one model; positions in metres relative to the receiver's centre.
class Kit {
  public:
    void box(vec3 size, vec3 at, vec4 color, vec3 euler = vec3(0.0f)) {
        add(MeshBuilder::box(size), at, euler, color);
    }
    /// A cylinder lying along X.
    void tube(float radius, float length, vec3 at, vec4 color, int segments = 10, int submesh = 0) {
        // The cylinder is made standing along Y; turning it -90 degrees about Z lays it along X.
        add(MeshBuilder::cylinder(radius, length, segments), at, {0.0f, 0.0f, -90.0f}, color,
            submesh);
    }
    /// A cylinder standing along Y.
    void post(float radius, float height, vec3 at, vec4 color, vec3 euler = vec3(0.0f)) {
        add(MeshBuilder::cylinder(radius, height, 8), at, euler, color);
    }
    void ball(float radius, vec3 at, vec4 color) {
        add(MeshBuilder::sphere(radius, 8, 6), at, vec3(0.0f), color);
    }

    std::shared_ptr<engine::Mesh> bake(float shiftX) {
        // The shift multiplies from the left, so it moves each part along the model's X and not
        // along the part's own turned axis. It changes parts_ in place, so a second bake would
        // shift them again.
        for (auto& p : parts_) p.transform = MeshBuilder::trs({shiftX, 0.0f, 0.0f}) * p.transform;
        auto merged = MeshBuilder::merge(parts_);
        return MeshBuilder::flatShaded(*merged);
    }

  private:
    void add(std::shared_ptr<engine::Mesh> mesh, vec3 at, vec3 euler, vec4 color, int submesh = 0) {
        parts_.push_back({std::move(mesh), MeshBuilder::trs(at, euler), color, submesh});
    }
    std::vector<MeshBuilder::Part> parts_;
};

// Lays a sight along X around x = 0.03, with the bell towards the muzzle. For length 0.30 the bell
// spans 0.155 to 0.245 and the lens 0.243 to 0.249, so the lens stands just proud of the bell's
// front face. Submesh 1 keeps the glass apart from the body.
void scope(Kit& k, float length, float bell, bool infrared) {
    const float y = 0.088f;
    k.tube(0.021f, length, {0.03f, y, 0.0f}, kDark);
    k.tube(bell, 0.09f, {0.03f + length * 0.5f + 0.02f, y, 0.0f}, kDark);
    k.tube(0.027f, 0.06f, {0.03f - length * 0.5f - 0.01f, y, 0.0f}, kDark);
    k.tube(bell * 0.82f, 0.006f, {0.03f + length * 0.5f + 0.066f, y, 0.0f}, vec4(1.0f), 12,
           1);  // the lens
    k.post(0.012f, 0.035f, {0.03f, y + 0.03f, 0.0f}, kMetal);
    k.post(0.012f, 0.035f, {0.03f, y, 0.03f}, kMetal, {90.0f, 0.0f, 0.0f});
    k.box({0.03f, 0.04f, 0.035f}, {-0.05f, 0.055f, 0.0f}, kMetal);
    k.box({0.03f, 0.04f, 0.035f}, {0.11f, 0.055f, 0.0f}, kMetal);
    if (infrared) {
        // The thermal unit riding on the scope, with its own glowing eye.
        k.box({0.13f, 0.05f, 0.05f}, {0.05f, y + 0.047f, 0.0f}, kDark);
        k.tube(0.017f, 0.008f, {0.12f, y + 0.047f, 0.0f}, vec4(1.0f), 10, 1);
    }
}

/// A folding bipod under the fore-end at `x`; its feet are the model's lowest points, level
/// with each other, so the gun can stand on them.
void bipod(Kit& k, float x, bool heavy = false) {
    const float leg = heavy ? 0.011f : 0.008f;
    k.box({0.04f, 0.03f, heavy ? 0.07f : 0.05f}, {x, -0.05f, 0.0f}, kMetal);
    for (float side : {1.0f, -1.0f}) {
        // The tilts spread the feet. Half of 0.26 leaned by 14 degrees carries the foot about
        // 0.031 outwards, from z 0.05 to 0.081, and 10 degrees carries it about 0.022 forward, to
        // x + 0.052. The heavy pads use these results as fixed numbers, so they must change
        // together with the leg.
        k.post(leg, 0.26f, {x + 0.03f, -0.17f, 0.05f * side}, kSteel, {-14.0f * side, 0.0f, 10.0f});
        if (heavy)  // wide pads, so the big guns look planted
            k.box({0.05f, 0.012f, 0.03f}, {x + 0.052f, -0.296f, 0.081f * side}, kDark);
    }
}

/// Rail teeth along the top of a receiver, from `x0` to `x1` at height `y`.
void railTeeth(Kit& k, float x0, float x1, float y) {
    // The last tooth may fall short of x1: from -0.18 to 0.28 the loop places 16 teeth, ending
    // near 0.27.
    for (float x = x0; x <= x1; x += 0.03f) k.box({0.014f, 0.012f, 0.036f}, {x, y, 0.0f}, kDark);
}

}  // namespace

// The style picks the branch below, and the last branch takes whatever is not hunting, sniper or
// assault. The table reader limits the names, but a style added there without a branch here would
// come out with the heavy stock and a thin barrel.
std::shared_ptr<engine::Mesh> gunMesh(const GunDef& gun) {
    Kit k;
    const vec4 finish{gun.finish, 1.0f};
    // The receiver is 0.30 long around the origin, so its front face lies at 0.15.
    const float barrelStart = 0.15f;
    const bool heavy = gun.style == "heavy", assault = gun.style == "assault";
    const float barrelRadius = heavy ? 0.022f : assault ? 0.015f : 0.016f;

    k.box({0.30f, 0.085f, 0.06f}, {0.0f, 0.0f, 0.0f}, kMetal);  // receiver
    // A cylinder is centred on its position, hence the half length: a barrel of 0.6 runs from 0.15
    // to 0.75.
    k.tube(barrelRadius, gun.barrel, {barrelStart + gun.barrel * 0.5f, 0.015f, 0.0f}, kMetal);
    k.box({0.07f, 0.012f, 0.02f}, {-0.03f, -0.072f, 0.0f}, kDark);    // trigger guard
    k.box({0.012f, 0.03f, 0.012f}, {-0.03f, -0.055f, 0.0f}, kSteel);  // trigger
    // Each branch sets this to match its own butt. If a stock changes length and this does not,
    // the baked model sits off centre.
    float tail = -0.15f;  // rear end of the stock, for centring

    if (gun.style == "hunting") {
        k.box({0.40f, 0.10f, 0.05f}, {-0.33f, -0.035f, 0.0f}, finish, {0.0f, 0.0f, 6.0f});
        k.box({0.05f, 0.16f, 0.056f}, {-0.53f, -0.055f, 0.0f}, finish);
        // The rear face of this plate is at -0.56 - 0.01 = -0.57, the value tail takes below.
        k.box({0.02f, 0.16f, 0.058f}, {-0.56f, -0.055f, 0.0f}, kDark);
        k.box({0.06f, 0.11f, 0.045f}, {-0.12f, -0.08f, 0.0f}, finish, {0.0f, 0.0f, 20.0f});
        k.box({0.34f, 0.06f, 0.055f}, {barrelStart + 0.15f, -0.02f, 0.0f}, finish);
        k.post(0.008f, 0.07f, {-0.06f, 0.01f, 0.05f}, kSteel, {90.0f, 0.0f, 0.0f});  // bolt handle
        k.ball(0.015f, {-0.06f, 0.01f, 0.085f}, kSteel);
        scope(k, 0.30f, 0.03f, gun.infrared);
        tail = -0.57f;
    } else if (gun.style == "sniper") {
        k.box({0.42f, 0.09f, 0.05f}, {-0.34f, -0.03f, 0.0f}, finish, {0.0f, 0.0f, 4.0f});
        k.box({0.20f, 0.04f, 0.045f}, {-0.35f, 0.035f, 0.0f}, finish);
        k.box({0.05f, 0.17f, 0.056f}, {-0.56f, -0.05f, 0.0f}, finish);
        k.box({0.02f, 0.17f, 0.058f}, {-0.59f, -0.05f, 0.0f}, kDark);
        k.box({0.06f, 0.11f, 0.045f}, {-0.12f, -0.08f, 0.0f}, finish, {0.0f, 0.0f, 18.0f});
        k.box({0.38f, 0.065f, 0.06f}, {barrelStart + 0.17f, -0.022f, 0.0f}, finish);
        k.post(0.008f, 0.07f, {-0.06f, 0.01f, 0.05f}, kSteel, {90.0f, 0.0f, 0.0f});
        k.ball(0.015f, {-0.06f, 0.01f, 0.085f}, kSteel);
        k.box({0.06f, 0.06f, 0.04f}, {0.03f, -0.07f, 0.0f}, kDark);  // magazine
        scope(k, 0.36f, 0.036f, gun.infrared);
        bipod(k, barrelStart + 0.30f);
        tail = -0.60f;
    } else if (assault) {
        k.tube(0.015f, 0.30f, {-0.29f, 0.0f, 0.0f}, kDark);
        k.box({0.05f, 0.14f, 0.05f}, {-0.45f, -0.03f, 0.0f}, finish);
        k.box({0.16f, 0.03f, 0.04f}, {-0.33f, -0.07f, 0.0f}, kDark, {0.0f, 0.0f, 14.0f});
        k.box({0.055f, 0.12f, 0.045f}, {-0.11f, -0.09f, 0.0f}, finish, {0.0f, 0.0f, 16.0f});
        k.box({0.30f, 0.075f, 0.07f}, {barrelStart + 0.13f, 0.01f, 0.0f}, kDark);
        k.box({0.30f, 0.012f, 0.03f}, {barrelStart + 0.13f, 0.053f, 0.0f}, kMetal);  // rail
        k.box({0.40f, 0.012f, 0.03f}, {-0.02f, 0.048f, 0.0f}, kMetal);
        k.box({0.07f, 0.17f, 0.04f}, {0.06f, -0.12f, 0.0f}, finish,
              {0.0f, 0.0f, -12.0f});                               // magazine
        k.box({0.06f, 0.05f, 0.04f}, {0.0f, 0.08f, 0.0f}, kDark);  // red dot
        k.tube(0.016f, 0.004f, {0.031f, 0.085f, 0.0f}, vec4(1.0f), 10, 1);
        // Placed from the barrel's length, so the sight stays just behind the muzzle on long and
        // short guns alike.
        k.box({0.05f, 0.04f, 0.04f}, {barrelStart + gun.barrel - 0.02f, 0.045f, 0.0f},
              kDark);  // front sight
        tail = -0.48f;
    } else {  // heavy: an anti-materiel rifle, its outline unlike any other
        // Skeleton stock: a top bar, a sloping lower bar, a tall butt plate and a rear monopod.
        k.box({0.34f, 0.035f, 0.045f}, {-0.36f, 0.025f, 0.0f}, finish);
        k.box({0.34f, 0.03f, 0.045f}, {-0.37f, -0.075f, 0.0f}, finish, {0.0f, 0.0f, 9.0f});
        k.box({0.045f, 0.22f, 0.075f}, {-0.56f, -0.035f, 0.0f}, kDark);
        k.box({0.02f, 0.24f, 0.08f}, {-0.59f, -0.035f, 0.0f}, kMetal);
        // The monopod reaches down as far as the bipod's pads.
        k.post(0.012f, 0.20f, {-0.47f, -0.19f, 0.0f}, kSteel);
        // The post ends at -0.19 - 0.10 = -0.29 and this pad reaches -0.302, the same depth as the
        // bipod's pads, so the gun rests level.
        k.box({0.05f, 0.012f, 0.04f}, {-0.47f, -0.296f, 0.0f}, kDark);
        k.box({0.07f, 0.13f, 0.05f}, {-0.13f, -0.10f, 0.0f}, finish, {0.0f, 0.0f, 16.0f});
        // A long flat-topped receiver with its rail, and a big box magazine ahead of the grip.
        k.box({0.56f, 0.11f, 0.08f}, {0.02f, 0.0f, 0.0f}, kDark);
        k.box({0.52f, 0.016f, 0.04f}, {0.05f, 0.063f, 0.0f}, kMetal);
        railTeeth(k, -0.18f, 0.28f, 0.075f);
        k.box({0.11f, 0.15f, 0.07f}, {0.09f, -0.12f, 0.0f}, finish);
        k.box({0.115f, 0.02f, 0.072f}, {0.09f, -0.19f, 0.0f}, kDark);
        // A cooling jacket with rings over the first part of the barrel.
        const float jacket = gun.barrel * 0.42f;
        // The receiver box of this style ends at x = 0.30 and the jacket starts at 0.31. With a
        // barrel of 1.0 the jacket is 0.42 long and ends at 0.73.
        k.tube(0.034f, jacket, {barrelStart + 0.16f + jacket * 0.5f, 0.015f, 0.0f}, kMetal, 12);
        // Rings sit at 10, 30, 50, 70 and 90 percent of the jacket, measured from 0.02 past its
        // start, so they spread with the barrel's length.
        for (int r = 0; r < 5; ++r)
            k.tube(0.038f, 0.012f,
                   {barrelStart + 0.18f + jacket * (0.1f + 0.2f * static_cast<float>(r)), 0.015f,
                    0.0f},
                   kDark, 12);
        // A two-chamber muzzle brake, as wide as it is long.
        const float brake = barrelStart + gun.barrel + 0.045f;
        k.box({0.11f, 0.066f, 0.07f}, {brake, 0.015f, 0.0f}, kMetal);
        // Nothing is cut out of the brake: these dark boxes are slightly taller and deeper than
        // it, so they show as bands around it.
        for (float slot : {-0.025f, 0.025f})
            k.box({0.016f, 0.07f, 0.074f}, {brake + slot, 0.015f, 0.0f}, kDark);
        k.box({0.005f, 0.03f, 0.03f}, {brake + 0.056f, 0.015f, 0.0f}, kDark);
        scope(k, 0.38f, 0.042f, gun.infrared);
        bipod(k, barrelStart + 0.30f, true);
        tail = -0.60f;
    }
    // The brake's centre is 0.045 past the barrel and its half length 0.055, which makes the 0.10
    // added for heavy guns.
    float nose = barrelStart + gun.barrel + (heavy ? 0.10f : 0.0f);
    // A hunting gun with a 0.6 barrel spans -0.57 to 0.75, so it moves by -0.09 and ends up from
    // -0.66 to 0.66. Only X is centred; heights stay relative to the receiver.
    return k.bake(-(tail + nose) * 0.5f);
}

// Must name the same styles for which gunMesh calls bipod, since nothing here looks at the mesh
// itself.
bool gunHasBipod(const GunDef& gun) {
    return gun.style == "sniper" || gun.style == "heavy";
}

std::shared_ptr<engine::Image> gunIcon(const engine::Mesh& mesh, int width, int height,
                                       int margin) {
    // A run that shows nothing (headless, no screenshot) gets a blank of the same size.
    if (ArtCache::unseen()) return engine::Image::make(width, height, "Unseen");
    auto image = engine::Image::make(width, height, "Gun icon");
    // Clears the alpha too, so the early return below hands back a fully transparent picture.
    std::fill(image->pixels.begin(), image->pixels.end(), std::uint8_t{0});
    engine::Bounds b = mesh.bounds();
    glm::vec2 size(b.size().x, b.size().y);
    // A mesh with no extent would divide by zero in the scale, and margins that use up the picture
    // would make the scale zero or negative.
    if (size.x <= 0.0f || size.y <= 0.0f || width <= 2 * margin || height <= 2 * margin)
        return image;
    // Looking at the gun's side: x to the right, y up (rows run top to bottom).
    const int ss = 4;  // samples per pixel side, for soft edges
    const int w = width * ss, h = height * ss;
    // The tighter side decides. A 256 x 128 icon with margin 2 leaves 1008 x 496 samples; a gun of
    // 1.32 x 0.40 metres gets min(764, 1240) = 764 samples per metre and fills the width.
    float scale = std::min(static_cast<float>(w - 2 * margin * ss) / size.x,
                           static_cast<float>(h - 2 * margin * ss) / size.y);
    // The centre's y is negated like each point's in toImage, because rows grow downwards; the
    // middle of the bounds then lands in the middle of the picture.
    glm::vec2 offset = glm::vec2(w, h) * 0.5f - glm::vec2(b.center().x, -b.center().y) * scale;
    auto toImage = [&](const glm::vec3& p) { return glm::vec2(p.x, -p.y) * scale + offset; };
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const auto& idx = mesh.indices;
    // Triangles are filled in any order and without depth, since only the union of their outlines
    // matters.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        glm::vec2 a = toImage(mesh.positions[idx[t]]), c1 = toImage(mesh.positions[idx[t + 1]]),
                  c2 = toImage(mesh.positions[idx[t + 2]]);
        // Twice the signed area; its sign tells which way round the triangle appears from this
        // side.
        float area = (c1.x - a.x) * (c2.y - a.y) - (c1.y - a.y) * (c2.x - a.x);
        if (std::abs(area) < 1e-6f) continue;  // seen edge-on
        // The triangle's box is clipped to the picture, which keeps every mask index below in
        // range.
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, c1.x, c2.x}))));
        int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, c1.x, c2.x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, c1.y, c2.y}))));
        int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, c1.y, c2.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                auto edge = [&](glm::vec2 u, glm::vec2 v) {
                    // Multiplying by the area makes the inside positive for both windings, so
                    // triangles facing away are filled as well.
                    return ((v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x)) * area;
                };
                // Zero counts as inside, so samples exactly on an edge shared by two triangles
                // leave no gap.
                if (edge(a, c1) >= 0.0f && edge(c1, c2) >= 0.0f && edge(c2, a) >= 0.0f)
                    mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                         static_cast<std::size_t>(x)] = 1;
            }
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int covered = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx)
                    covered +=
                        mask[static_cast<std::size_t>(y * ss + sy) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(x * ss + sx)];
            std::uint8_t* px =
                &image->pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                               4];
            // The colour is white even where alpha is zero, so smoothing between pixels does not
            // bring in a dark fringe.
            px[0] = px[1] = px[2] = 255;
            // All 16 samples covered give 255, 8 give 127 and none gives 0.
            px[3] = static_cast<std::uint8_t>(covered * 255 / (ss * ss));
        }
    return image;
}

}  // namespace content
