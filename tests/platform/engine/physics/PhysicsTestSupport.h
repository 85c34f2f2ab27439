#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider.h"

namespace physics_test {

/// Writes down every physics callback its object receives, as "kind:other object".
class Recorder : public engine::Behaviour {
    PRIMAL_COMPONENT(Recorder)
  public:
    std::vector<std::string> events;

    void onTriggerEnter(engine::Collider& o) override { add("enter", o); }
    void onTriggerStay(engine::Collider& o) override { add("stay", o); }
    void onTriggerExit(engine::Collider& o) override { add("exit", o); }
    void onCollisionEnter(engine::Collider& o) override { add("collide", o); }

    int count(const std::string& e) const {
        int n = 0;
        for (const auto& s : events) n += s == e;
        return n;
    }
    /// The events with consecutive repeats folded, e.g. "enter:A stay:A exit:A".
    std::string summary() const {
        std::string out;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (i == 0 || events[i] != events[i - 1]) out += (out.empty() ? "" : " ") + events[i];
        return out;
    }

  private:
    void add(const char* kind, engine::Collider& o) {
        events.push_back(std::string(kind) + ":" + o.object().name);
    }
};

/// 33 x 33 samples over 64 m: hills all round a flat square of height 2.5 in the middle
/// (columns and rows 13..19).
inline std::shared_ptr<engine::HeightField> hillyField() {
    auto f = std::make_shared<engine::HeightField>();
    f->columns = f->rows = 33;
    f->sizeX = f->sizeZ = 64;
    f->heights.resize(33 * 33);
    for (int r = 0; r < 33; ++r)
        for (int c = 0; c < 33; ++c) {
            float dx = std::max(0.0f, std::abs(c - 16.0f) - 3.0f);
            float dz = std::max(0.0f, std::abs(r - 16.0f) - 3.0f);
            float bumps = dx > 0 ? std::sin(0.7f * static_cast<float>(c)) : 0.0f;
            f->heights[static_cast<std::size_t>(r * 33 + c)] = 2.5f + 0.4f * (dx + dz) + bumps;
        }
    return f;
}

}  // namespace physics_test
