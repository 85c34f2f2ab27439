#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// One graphic under a screen point. Its pointers are good until the end of the current
/// phase (destruction is deferred to it); keep a Ref<T> to hold on to one across frames.
struct RaycastResult {
    SceneObject* object = nullptr;  // the graphic's object
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;        // the root canvas
    glm::vec2 screenPosition{0.0f};  // pixels
    int sortingOrder = 0;
    int depth = 0;  // drawing position within the canvas; higher is drawn later (on top)
    bool valid() const { return object != nullptr; }
};

}  // namespace engine
