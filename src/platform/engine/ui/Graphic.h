#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/core/AlphaTarget.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Overlays.h"
#include "platform/engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;

/// Something a canvas draws in its object's rectangle: an image or a text. Drawn in hierarchy
/// order (a later sibling and children over their parent) while enabled and active; hit by
/// pointer ray casts while raycastTarget is set.
class Graphic : public Behaviour, public AlphaTarget {
  public:
    glm::vec4 color{1.0f};      // straight RGBA 0..1
    bool raycastTarget = true;  // off: touches pass through to what lies below
    /// Multiplier a Selectable's colour transition sets on top of `color` (game code leaves it).
    glm::vec4 tintColor{1.0f};

    float alpha() const override { return color.a; }
    void setAlpha(float alpha) override;

    RectTransform& rectTransform() const;
    /// The root canvas this graphic draws in, or nullptr outside any canvas.
    Canvas* canvas() const;

    struct MeshContext {
        float pixelsPerUnit = 1.0f;  // screen (or glyph) pixels per local unit, for crisp text
    };
    /// Appends this graphic's triangles in local space (canvas units relative to the pivot).
    virtual void populateMesh(UiMesh& mesh, const MeshContext& context) const = 0;
    /// Whether a point in local space (canvas units, relative to the pivot) hits the graphic.
    virtual bool hitTestLocal(glm::vec2 localPoint) const;

  private:
    // The object's RectTransform, found once; a copy belongs to another object and looks again.
    struct RectCache {
        RectTransform* rect = nullptr;
        RectCache() = default;
        RectCache(const RectCache&) {}
        RectCache& operator=(const RectCache&) {
            rect = nullptr;
            return *this;
        }
    };
    mutable RectCache rectCache_;
};

}  // namespace engine
