#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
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
    void add(const char* kind, engine::Collider& o) { events.push_back(std::string(kind) + ":" + o.object().name); }
};

}  // namespace physics_test
