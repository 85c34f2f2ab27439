#pragma once
#include <memory>
#include <vector>

#include "platform/engine/render/RenderSystem.h"

namespace engine {

class Camera;
class Display;
struct DrawList2D;
class Light;
class MeshRenderer;

/// The OpenGL side of the render system: shaders, uploaded meshes and textures, and the
/// passes of one frame. Made, used and destroyed with its display's context current.
class FrameRenderer {
  public:
    FrameRenderer();
    ~FrameRenderer();
    /// False when the shaders did not build (the reason is logged).
    bool ready() const;
    /// Forgets the GL objects without deleting them (their context is gone).
    void abandon();
    /// Draws every camera (already in drawing order), then `overlays` (collected at the
    /// display's size), into `display`.
    void drawFrame(Display& display, const std::vector<Camera*>& cameras,
                   const std::vector<MeshRenderer*>& renderers, const Light* sun,
                   const DrawList2D& overlays, RenderSystem::FrameStats& stats);
    /// Goes on with the pipeline warm-up (see PipelineWarmUp) for a frame that is not drawn;
    /// drawn frames do it themselves. `all`: every step left at once. Nothing reaches
    /// `display`'s picture; nothing happens before the first frame is drawn.
    void warmUp(Display& display, bool all = false);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
