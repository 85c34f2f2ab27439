#pragma once
#include <utility>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Overlays.h"
#include "platform/engine/core/SystemOrder.h"

namespace engine {

class Canvas;
class LayoutGroup;
class RectTransform;
class SceneObject;

/// Keeps the live canvases and layout groups, fits canvases to the screen, runs layouts and
/// hands the UI's triangles to the renderer through OverlaySources (after the 3D cameras).
class UiSystem : public EngineSystem {
  public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    int order() const override { return SystemOrder::UiLayout; }
    void beginFrame(float unscaledDelta) override;
    void update(float deltaTime) override;
    void animate(float deltaTime) override;
    void objectDestroyed(SceneObject& object) override;

    static UiSystem& current() { return Engine::current().system<UiSystem>(); }

    /// Fits canvases to the screen and positions the children of layout groups. Drawing, ray
    /// casts and the Ui helpers call it first; cheap when nothing changed.
    void refresh();
    /// Active root canvases in drawing order (sortingOrder, then registration).
    std::vector<Canvas*> canvasesInDrawOrder() const;
    /// As above, into `out` (cleared first), which keeps its storage from frame to frame.
    void canvasesInDrawOrder(std::vector<Canvas*>& out) const;
    /// Appends the batches of every canvas: world canvases first (depth tested in the scene),
    /// then screen overlay canvases bottom to top. Consecutive triangles that share a picture
    /// share a batch.
    void buildDrawList(DrawList2D& out);

    // Registration, used by the components.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addLayout(LayoutGroup& layout);
    void removeLayout(LayoutGroup& layout);

  private:
    std::vector<Canvas*> canvases_;
    std::vector<LayoutGroup*> layouts_;
    // Kept between frames so their storage is reused.
    std::vector<Canvas*> frameCanvases_;
    std::vector<std::pair<int, LayoutGroup*>> layoutOrder_;
    bool refreshing_ = false;
    int overlayId_ = 0;
    int nextOrder_ = 1;
};

}  // namespace engine
