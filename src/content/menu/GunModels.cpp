#include "content/menu/GunModels.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "content/menu/GunTable.h"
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

void bipod(Kit& k, float x) {
    k.box({0.04f, 0.03f, 0.05f}, {x, -0.05f, 0.0f}, kMetal);
    k.post(0.008f, 0.26f, {x + 0.03f, -0.17f, 0.05f}, kSteel, {-14.0f, 0.0f, 10.0f});
    k.post(0.008f, 0.26f, {x + 0.03f, -0.17f, -0.05f}, kSteel, {14.0f, 0.0f, 10.0f});
}

}  // namespace

std::shared_ptr<engine::Mesh> gunMesh(const GunDef& gun) {
    Kit k;
    const vec4 finish{gun.finish, 1.0f};
    const float barrelStart = 0.15f;
    const bool heavy = gun.style == "heavy", assault = gun.style == "assault";
    const float barrelRadius = heavy ? 0.022f : assault ? 0.015f : 0.016f;

    k.box({0.30f, 0.085f, 0.06f}, {0.0f, 0.0f, 0.0f}, kMetal);  // receiver
    k.tube(barrelRadius, gun.barrel, {barrelStart + gun.barrel * 0.5f, 0.015f, 0.0f}, kMetal);
    k.box({0.07f, 0.012f, 0.02f}, {-0.03f, -0.072f, 0.0f}, kDark);    // trigger guard
    k.box({0.012f, 0.03f, 0.012f}, {-0.03f, -0.055f, 0.0f}, kSteel);  // trigger
    float tail = -0.15f;  // rear end of the stock, for centring

    if (gun.style == "hunting") {
        k.box({0.40f, 0.10f, 0.05f}, {-0.33f, -0.035f, 0.0f}, finish, {0.0f, 0.0f, 6.0f});
        k.box({0.05f, 0.16f, 0.056f}, {-0.53f, -0.055f, 0.0f}, finish);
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
        k.box({0.05f, 0.04f, 0.04f}, {barrelStart + gun.barrel - 0.02f, 0.045f, 0.0f},
              kDark);  // front sight
        tail = -0.48f;
    } else {  // heavy
        k.box({0.46f, 0.12f, 0.066f}, {-0.37f, -0.03f, 0.0f}, finish, {0.0f, 0.0f, 3.0f});
        k.box({0.22f, 0.045f, 0.06f}, {-0.37f, 0.045f, 0.0f}, finish);
        k.box({0.03f, 0.19f, 0.07f}, {-0.61f, -0.04f, 0.0f}, kDark);
        k.box({0.07f, 0.12f, 0.05f}, {-0.13f, -0.09f, 0.0f}, finish, {0.0f, 0.0f, 18.0f});
        k.box({0.42f, 0.08f, 0.075f}, {barrelStart + 0.19f, -0.02f, 0.0f}, kDark);
        k.box({0.09f, 0.08f, 0.045f}, {0.04f, -0.085f, 0.0f}, kDark);  // magazine
        k.box({0.09f, 0.05f, 0.05f}, {barrelStart + gun.barrel + 0.02f, 0.015f, 0.0f},
              kMetal);  // muzzle brake
        k.box({0.092f, 0.014f, 0.052f}, {barrelStart + gun.barrel + 0.02f, 0.015f, 0.0f}, kDark);
        scope(k, 0.38f, 0.04f, gun.infrared);
        bipod(k, barrelStart + 0.36f);
        tail = -0.63f;
    }
    float nose = barrelStart + gun.barrel + (heavy ? 0.065f : 0.0f);
    return k.bake(-(tail + nose) * 0.5f);
}

}  // namespace content
