#pragma once
#include <glm/vec4.hpp>

#include "platform/engine/core/Component.h"

namespace engine {

/// Base of the components that place their active children. Children's anchors and pivot are
/// set to the top-left corner and their positions (and sizes, where the layout controls them)
/// are written each refresh of the UI system. Units are canvas units.
class LayoutGroup : public Behaviour {
  public:
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    /// Resize this rectangle's height (its pivot stays put) to fit the children, as scroll
    /// view contents need.
    bool fitHeight = false;

    /// Places the children now.
    virtual void apply() = 0;

    ~LayoutGroup() override;

  protected:
    void onActiveChanged(bool active) override;
};

}  // namespace engine
