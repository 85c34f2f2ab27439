#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "platform/engine/core/Image.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

/// A picture (or a plain colour when there is no sprite) drawn in the object's rectangle.
/// Named UiImage because engine::Image is the picture itself.
class UiImage : public Graphic {
    PRIMAL_COMPONENT(UiImage)
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values by method.
    enum OriginHorizontal { OriginLeft = 0, OriginRight = 1 };
    enum OriginVertical { OriginBottom = 0, OriginTop = 1 };
    enum Origin90 {
        Origin90BottomLeft = 0,
        Origin90TopLeft = 1,
        Origin90TopRight = 2,
        Origin90BottomRight = 3
    };
    enum Origin180 { Origin180Bottom = 0, Origin180Left = 1, Origin180Top = 2, Origin180Right = 3 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    std::shared_ptr<const Image> sprite;  // shared with whoever made it; nullptr: plain colour
    /// Nine-slice border of the sprite in its pixels: left, bottom, right, top (Sliced type).
    glm::vec4 border{0.0f};
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  // Simple and Filled: fit the sprite's aspect inside the rect

    float fillAmount() const { return fillAmount_; }
    /// Portion shown when Filled, clamped into 0..1.
    void setFillAmount(float amount);
    /// Sizes the rectangle to the sprite's pixels (one canvas unit per sprite pixel).
    void setNativeSize();

    void populateMesh(UiMesh& mesh, const MeshContext& context) const override;

  private:
    void simple(UiMesh& mesh, const glm::vec4& color) const;
    void sliced(UiMesh& mesh, const glm::vec4& color) const;
    void filled(UiMesh& mesh, const glm::vec4& color) const;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
