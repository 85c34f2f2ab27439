/*
 * Shared base for the UI tests: a live engine world on a fixed screen size, with shortcuts to make
 * canvases, send pointer events and collect what would be drawn. The free functions below measure
 * that drawn output, for instance by passing allVertices of a draw list to area.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/core/Overlays.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/engine/ui/UiSystem.h"
#include "support/EngineWorld.h"

namespace uitest {

/// A live world with a 1280 x 720 screen (restored afterwards: the size is process-wide).
class UiTest : public ::testing::Test {
  protected:
    // The world member is built before this body runs and destroyed after the destructor's body,
    // so it is alive at both size changes.
    UiTest() { engine::Screen::setSize(1280, 720); }
    ~UiTest() override { engine::Screen::setSize(1280, 720); }

    engine::Canvas& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        return engine::Ui::makeCanvas(name, sortingOrder);
    }
    engine::EventSystem& events() { return engine::EventSystem::current(); }
    engine::DrawList2D drawList() {
        engine::DrawList2D out;
        engine::UiSystem::current().buildDrawList(out);
        return out;
    }
    // A tap is a press and a release with the same id; different ids act as separate pointers.
    void press(glm::vec2 p, int id = 0) {
        events().processPointer(id, engine::TouchPhase::Began, p);
    }
    void moveTo(glm::vec2 p, int id = 0) {
        events().processPointer(id, engine::TouchPhase::Moved, p);
    }
    void release(glm::vec2 p, int id = 0) {
        events().processPointer(id, engine::TouchPhase::Ended, p);
    }

    testing_support::EngineWorld world;
};

inline float triangleArea(const engine::Vertex2D& a, const engine::Vertex2D& b,
                          const engine::Vertex2D& c) {
    // Half the absolute cross product of two edges, so winding order does not matter.
    glm::vec2 u = b.position - a.position, v = c.position - a.position;
    return std::abs(u.x * v.y - u.y * v.x) * 0.5f;
}

inline float area(const std::vector<engine::Vertex2D>& tris) {
    float s = 0.0f;
    // Written as i + 2 < size because size - 2 would wrap around on an empty list. One or two
    // leftover vertices are ignored, and overlapping triangles count twice.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
        s += triangleArea(tris[i], tris[i + 1], tris[i + 2]);
    return s;
}

/// Every triangle vertex of the list, in order.
inline std::vector<engine::Vertex2D> allVertices(const engine::DrawList2D& list) {
    std::vector<engine::Vertex2D> out;
    for (auto& b : list.batches) out.insert(out.end(), b.triangles.begin(), b.triangles.end());
    return out;
}

}  // namespace uitest
