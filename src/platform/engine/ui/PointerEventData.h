#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/ui/RaycastResult.h"

namespace engine {

class SceneObject;

/// What a pointer handler learns about a finger or the mouse. Positions are screen pixels.
struct PointerEventData {
    int pointerId = 0;  // touch finger id
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};                   // moved since the previous sample
    glm::vec2 pressPosition{0.0f};           // where the press began
    glm::vec2 scrollDelta{0.0f};             // wheel notches this frame, +y away from the user
    SceneObject* pointerPress = nullptr;     // object that took the press (gets up and click)
    SceneObject* rawPointerPress = nullptr;  // topmost object hit by the press
    SceneObject* pointerDrag = nullptr;      // object that takes drag events
    SceneObject* pointerEnter = nullptr;     // topmost object under the pointer now
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;  // the pointer is down
    bool used = false;     // a handler may mark the event consumed
    /// Dragging waits for EventSystem::pixelDragThreshold of travel; a handler may clear it in
    /// onInitializePotentialDrag to follow the finger at once (sliders, joysticks).
    bool useDragThreshold = true;
};

}  // namespace engine
