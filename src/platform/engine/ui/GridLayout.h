#pragma once
#include <glm/vec2.hpp>

#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

/// Places the active children in cells of `cellSize`, row by row from the top-left.
class GridLayout : public LayoutGroup {
    PRIMAL_COMPONENT(GridLayout)
  public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    int columns = 0;          // 0: as many as fit the width inside the padding (at least 1)
    bool centerRows = false;  // centre the block of columns horizontally

    void apply() override;
    /// Columns used with the current width.
    int columnCount() const;
};

}  // namespace engine
