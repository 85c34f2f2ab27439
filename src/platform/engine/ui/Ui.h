#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything the factories return, complete, so menu code needs this one include.
#include "platform/engine/core/Image.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/engine/ui/UiRect.h"

namespace engine {

/// Where a new UI element sits in its parent, canvas units.
struct UiPlacement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};  // anchored position of the pivot
    glm::vec2 size{100.0f};    // sizeDelta: the size for pinned anchors, extra size for stretched

    /// Pinned to `anchor` (0..1 of the parent); the element's own point `anchor` is placed
    /// `position` away from it, so {1, 1} with position {-20, -20} keeps a corner 20 units in.
    static UiPlacement at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    static UiPlacement centered(glm::vec2 position, glm::vec2 size) {
        return at({0.5f, 0.5f}, position, size);
    }
    /// Stretched over the parent, inset by margins.
    static UiPlacement fill(float left = 0.0f, float bottom = 0.0f, float right = 0.0f,
                            float top = 0.0f) {
        return {{0.0f, 0.0f},
                {1.0f, 1.0f},
                {0.5f, 0.5f},
                {(left - right) * 0.5f, (bottom - top) * 0.5f},
                {-(left + right), -(bottom + top)}};
    }
    void applyTo(RectTransform& rect) const;
};

/// Queries the command-line runner and tests use to find and press UI objects, and factories
/// that keep building menus in code short. Screen positions are pixels, bottom-left origin.
class Ui {
  public:
    /// The rectangle's bounding box on the screen, pixels (empty off screen overlay canvases).
    static UiRect screenRect(const RectTransform& rect);
    /// Centre of the object's rectangle on the screen where a tap reaches it (hit scales
    /// applied), pixels ({0, 0}, logged, without one).
    static glm::vec2 screenCenter(SceneObject& object);
    /// Names of active, interactable Buttons whose centre hits the button itself (or one of
    /// its children) as the topmost raycast target, topmost first.
    static std::vector<std::string> interactableButtonsOnScreen();
    /// The same buttons themselves, topmost first: what a tap could press right now.
    static std::vector<Button*> pressableButtons();
    /// The first active object named `name` in an active canvas's tree, topmost canvas first.
    static SceneObject* findByName(std::string_view name);
    /// The centre of the UI object found by findByName, in screen pixels, when it lies on the
    /// screen; nothing otherwise. What scripted taps and holds press.
    static std::optional<glm::vec2> onScreenCenter(std::string_view name);

    /// A screen overlay canvas scaled from 1280 x 720 (matching width and height halfway), with
    /// a GraphicRaycaster; a root object of the active scene unless `parent` is given.
    static Canvas& makeCanvas(const std::string& name, int sortingOrder = 0,
                              SceneObject* parent = nullptr);
    /// A world canvas `size` canvas units wide and high, `metresPerUnit` metres each.
    static Canvas& makeWorldCanvas(const std::string& name, glm::vec2 size, float metresPerUnit,
                                   SceneObject* parent = nullptr);
    /// A child with only a RectTransform (a group to hang things on).
    static RectTransform& makeRect(SceneObject& parent, const std::string& name,
                                   const UiPlacement& place);
    /// A plain coloured rectangle.
    static UiImage& makePanel(SceneObject& parent, const std::string& name,
                              const UiPlacement& place, const glm::vec4& color);
    static UiImage& makeImage(SceneObject& parent, const std::string& name,
                              const UiPlacement& place, std::shared_ptr<const Image> sprite,
                              const glm::vec4& color = glm::vec4(1.0f));
    /// A text; it does not catch touches (raycastTarget off).
    static Text& makeText(SceneObject& parent, const std::string& name, const UiPlacement& place,
                          const std::string& text, int fontSize = 24,
                          const glm::vec4& color = glm::vec4(1.0f),
                          Text::Alignment alignment = Text::Alignment::MiddleCenter);
    /// A button: an image (the tint target) with a child "Text" holding `label`.
    static Button& makeButton(SceneObject& parent, const std::string& name,
                              const UiPlacement& place, const std::string& label,
                              std::function<void()> onClick = {},
                              const glm::vec4& color = glm::vec4(1.0f),
                              std::shared_ptr<const Image> sprite = nullptr);
    /// A slider with children "Background", "Fill Area"/"Fill" and "Handle Slide Area"/"Handle".
    static Slider& makeSlider(SceneObject& parent, const std::string& name,
                              const UiPlacement& place, float minValue, float maxValue,
                              bool wholeNumbers,
                              Slider::Direction direction = Slider::Direction::LeftToRight);
    /// A scroll bar with children "Sliding Area"/"Handle".
    static Scrollbar& makeScrollbar(
        SceneObject& parent, const std::string& name, const UiPlacement& place,
        Scrollbar::Direction direction = Scrollbar::Direction::BottomToTop);
    /// A scroll view: children "Viewport" (masked) with "Content" (top-stretched, put a layout
    /// with fitHeight on it) and, when asked, a linked "Scrollbar Vertical" on the right.
    static ScrollRect& makeScrollView(SceneObject& parent, const std::string& name,
                                      const UiPlacement& place, bool verticalScrollbar = true);
};

}  // namespace engine
