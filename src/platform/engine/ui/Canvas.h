#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {

class RectTransform;

/// The root of a UI tree. A screen overlay canvas covers the screen: its size in canvas units
/// and its scale factor (pixels per canvas unit) follow engine::Screen every frame, and its
/// Transform is driven so that world space under it is screen pixels. A world canvas is a
/// rectangle of `sizeDelta` canvas units in the scene whose Transform scale maps canvas units
/// to metres (dinosaurs' health bars). Canvases draw in order of sortingOrder, lowest first;
/// a canvas below another canvas is just part of that canvas's tree.
/// Pointer events reach a canvas's graphics only when its object has a GraphicRaycaster.
class Canvas : public Behaviour {
    PRIMAL_COMPONENT(Canvas)
  public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    /// Expand: the largest scale at which the whole reference rectangle fits on screen, so a
    /// layout made for it never overlaps or leaves the screen; the spare room is at the edges.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1280.0f, 720.0f};  // pixels the layout was made for
    float matchWidthOrHeight = 0.5f;   // 0: scale by width, 1: by height, between: geometric blend
    float constantScaleFactor = 1.0f;  // pixels per canvas unit in ConstantPixelSize mode
    /// World canvases only: glyph pixels per canvas unit, so text stays sharp up close.
    float worldPixelsPerUnit = 2.0f;

    /// Pixels per canvas unit for a screen overlay canvas at the current screen size (1 for a
    /// world canvas).
    float scaleFactor() const;
    /// The canvas rectangle's size in canvas units (the screen divided by the scale factor for
    /// an overlay canvas).
    glm::vec2 size() const;
    bool isRootCanvas() const;
    /// The outermost canvas of this canvas's tree (itself when it is a root).
    Canvas* rootCanvas();
    RectTransform& rectTransform();
    bool isOverlay() const { return renderMode == RenderMode::ScreenSpaceOverlay; }
    /// Registration order, to break sortingOrder ties (later on top).
    int registrationOrder() const { return order_; }

  protected:
    void onActiveChanged(bool active) override;

  private:
    friend class UiSystem;
    /// The RectTransforms of this canvas's tree in walking order (inactive parts included),
    /// gathered again only when the tree's shape changed.
    const std::vector<RectTransform*>& treeRects() const;

    // What was found in the tree, and for which shape of it. A copy sits in another tree: it
    // must look again.
    struct Found {
        Found() = default;
        Found(const Found&) {}
        Found& operator=(const Found&) {
            *this = Found();
            return *this;
        }
        Found& operator=(Found&&) = default;
        // Root test: the top of the tree and its version, and the count of parent changes.
        const SceneObject* top = nullptr;
        std::uint64_t topVersion = 0;
        std::uint64_t moves = 0;
        bool root = true;
        // Rectangles below: this object's tree version when they were gathered (0: never).
        std::uint64_t rectsVersion = 0;
        std::vector<RectTransform*> rects;
    };
    mutable Found found_;
    int order_ = 0;
};

}  // namespace engine
