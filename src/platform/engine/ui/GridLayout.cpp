/*
 * Lays active children out in a grid by writing their anchors, size and position through
 * RectTransform. A pass first settles the column count, then the row count, then optionally this
 * rectangle's own height, and last the cells. Each child is pinned to the parent's top-left
 * corner, so offsets run right and down from there.
 */
#include "platform/engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    auto* self = object().getComponent<RectTransform>();
    float inner = (self ? self->rect().width : 0.0f) - padding.x - padding.y;
    float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return 1;
    // Adding one gap to the width pays for the gap the last column lacks: 320 wide, cells of 100
    // and gaps of 10 give 330 / 110 = 3. The small epsilon keeps rounding from losing a column
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f)));
}

void GridLayout::apply() {
    RectTransform& self = RectTransform::of(object());
    std::vector<RectTransform*> kids;
    for (auto& c : object().children())
        if (c->activeSelf() && !c->destroyed())
            if (auto* r = c->getComponent<RectTransform>()) kids.push_back(r);

    int cols = columnCount();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = kids.empty() ? 0
                            : static_cast<int>((kids.size() + static_cast<std::size_t>(cols) - 1) /
                                               static_cast<std::size_t>(cols));
    if (fitHeight) {
        float h = padding.z + padding.w + static_cast<float>(rows) * cellSize.y +
                  static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
        self.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
    }
    float left = padding.x;
    if (centerRows) {
        float inner = self.rect().width - padding.x - padding.y;
        float block =
            static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
        // The block spans all columns, so a short last row stays aligned with the others instead
        // of being centred by itself.
        left += (inner - block) * 0.5f;
    }
    for (std::size_t i = 0; i < kids.size(); ++i) {
        RectTransform* k = kids[i];
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        k->anchorMin = k->anchorMax = {0.0f, 1.0f};
        k->sizeDelta = cellSize;
        float x = left + static_cast<float>(col) * (cellSize.x + spacing.x);
        float y = padding.z + static_cast<float>(row) * (cellSize.y + spacing.y);
        // Turns the cell's top-left corner into a pivot position, with y negated because canvas y
        // points up: a 100-unit cell at x 110, y 0 with a centred pivot lands at (160, -50).
        k->setAnchoredPosition(
            {x + cellSize.x * k->pivot.x, -(y + cellSize.y * (1.0f - k->pivot.y))});
    }
}

}  // namespace engine
