#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/UiRect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;

/// The rectangle of a UI object inside its parent's rectangle. Sizes and positions are in
/// canvas units (reference units of the root canvas). The object's Transform stays the truth
/// for where it is: `localPosition` is the pivot's position in the parent's local space, so
/// tweens and code that move the Transform move the rectangle; scale and Z rotation of the
/// Transform apply to the rectangle. When the parent's rectangle changes size (a new screen
/// size, anchors edited), the anchored position is kept, as designers expect.
class RectTransform : public Component {
    PRIMAL_COMPONENT(RectTransform)
  public:
    enum class Axis { Horizontal, Vertical };

    // Fractions 0..1 of the parent's rectangle; equal min and max pin a point, unequal stretch.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};  // 0..1 of this rectangle: the point that localPosition places
    glm::vec2 sizeDelta{100.0f, 100.0f};  // size minus the anchors' span, canvas units
    /// While set, ray casts and the screen queries of `Ui` take this as the object's local
    /// scale instead of the Transform's; drawing keeps the real one. Feedback animations (a
    /// pop-in, a press) set it to the scale the element rests at, so a tap during one lands
    /// where the element is about to be and a press never shrinks the button from under it.
    std::optional<glm::vec3> hitScale;

    /// The RectTransform on `object`, added when missing.
    static RectTransform& of(SceneObject& object);

    /// Position of the pivot relative to the anchor reference point, canvas units.
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);
    void setAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// Lower-left corner relative to the lower-left anchor, canvas units.
    glm::vec2 offsetMin() const;
    void setOffsetMin(glm::vec2 offset);
    /// Upper-right corner relative to the upper-right anchor, canvas units.
    glm::vec2 offsetMax() const;
    void setOffsetMax(glm::vec2 offset);
    /// Makes the size along `axis` equal `size` (canvas units) whatever the anchors' span.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in this object's local space, relative to the pivot, canvas units.
    UiRect rect() const;
    glm::vec2 size() const { return rect().size(); }
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right. For a screen
    /// overlay canvas world space is the screen, so these are pixels; for a world canvas, metres.
    std::array<glm::vec3, 4> worldCorners() const;
    /// The same corners in the root canvas's own units (its local space).
    std::array<glm::vec2, 4> canvasCorners() const;

    /// Local-to-world as ray casts see it: the Transform's, with `hitScale` applied wherever
    /// this object or a UI ancestor sets one.
    glm::mat4 hitLocalToWorld() const;
    /// This object's local matrix as ray casts see it.
    glm::mat4 hitLocalMatrix() const;

    /// The RectTransform of the parent object, or nullptr at the top of a UI tree.
    RectTransform* parentRect() const;
    /// The root canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;

    /// Brings the Transform in line with the anchors of this rectangle and its ancestors
    /// (drives a root canvas from the screen). Queries call it; exposed for the UI system.
    void sync() const;

    /// The UI parts found on this object and its parent, looked up again only when the
    /// object's or the parent's component count or the parent changes (components are never
    /// removed one by one). For the toolkit's own walks.
    struct Links {
        Links() = default;
        // A copy sits on another object: it must look again.
        Links(const Links&) {}
        Links& operator=(const Links&) {
            parent = nullptr;
            ownCount = parentCount = static_cast<std::size_t>(-1);
            return *this;
        }
        const SceneObject* parent = nullptr;
        std::size_t ownCount = static_cast<std::size_t>(-1);
        std::size_t parentCount = static_cast<std::size_t>(-1);
        RectTransform* parentRect = nullptr;
        Canvas* canvas = nullptr;  // on this object
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
        std::vector<Graphic*> graphics;
    };
    const Links& links() const;

    /// While a pass is open, each rectangle syncs once; drawing and ray casts open one, as
    /// nothing moves while they run. Passes nest.
    class Pass {
      public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    };

  private:
    glm::vec2 anchorReference(const RectTransform* parent) const;
    Canvas* drivingCanvas() const;

    mutable Links links_;
    mutable glm::vec2 size_{0.0f};  // full size in canvas units, as of the last sync
    mutable std::uint64_t syncedPass_ = 0;
    mutable glm::vec2 lastAnchorRef_{0.0f};
    mutable bool synced_ = false;
    static inline std::uint64_t pass_ = 0;
    static inline int passDepth_ = 0;
};

}  // namespace engine
