#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace engine {

/// One change reported by an input source. Positions are screen pixels, origin bottom-left,
/// +y up. The input system turns a frame's events into that frame's snapshot.
struct InputEvent {
    enum class Type {
        FingerDown,       // finger, position
        FingerMove,       // finger, position
        FingerUp,         // finger, position (kept where it was when `relative`)
        FingerCancel,     // finger
        KeyDown,          // name (a key name of Input.h)
        KeyUp,            // name
        MouseButtonDown,  // button (0 left, 1 right, 2 middle), position unless `relative`
        MouseButtonUp,    // button, position unless `relative`
        MouseMove,        // position, or delta when `relative`
        MouseWheel,       // delta.y: notches, + away from the user
        SetAxis,          // name, value: overrides a named axis until ClearAxis
        ClearAxis,        // name
        FocusLost,        // releases every key and button and cancels every touch
    };

    Type type = Type::KeyDown;
    std::int64_t finger = 0;  // the source's finger id, reported as Touch::fingerId
    int button = 0;
    std::string name;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    bool relative = false;
    float value = 0.0f;
};

}  // namespace engine
