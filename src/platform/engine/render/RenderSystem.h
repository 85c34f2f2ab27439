#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"
#include "platform/engine/render/FrameChange.h"

namespace engine {

class Camera;
class Display;
class FrameRenderer;
class Light;
class MeshRenderer;

/// Draws the scene's cameras and the overlays (UI) into the attached display once per frame,
/// after every other system's render step. Without a display it never touches OpenGL, so
/// headless runs cost nothing here. Reach it with Engine::current().system<RenderSystem>().
class RenderSystem : public EngineSystem {
  public:
    struct FrameStats {
        int cameras = 0;
        int drawCalls = 0;
        std::int64_t triangles = 0;
        int overlayBatches = 0;
    };

    RenderSystem();
    ~RenderSystem() override;

    int order() const override { return SystemOrder::Render; }
    void render() override;

    /// Frames go to `display` from now on (nullptr: stop drawing and free GPU resources).
    /// The display must outlive the attachment; a closing display detaches itself.
    void attach(Display* display);
    Display* display() const { return display_; }

    /// When set, frames are drawn only after requestFrame() (screenshots in long headless
    /// runs); otherwise every frame is drawn while a display is attached.
    bool renderOnDemand = false;
    /// When set (a window), a frame with no camera whose overlays look as the last frame drawn
    /// (see FrameChange) is not drawn; one is drawn at least every `stillRedrawSeconds` of
    /// real time all the same. Whoever presents checks `framesRendered` first.
    bool skipUnchangedFrames = false;
    double stillRedrawSeconds = 0.5;
    void requestFrame() { frameRequested_ = true; }
    /// Draws a frame at once into the attached display; false when there is none.
    bool renderNow();
    /// Makes the rasteriser's code for every pipeline state now, which the frames after the
    /// first otherwise do a little at a time (see PipelineWarmUp): for benchmarks that time
    /// steady frames. Does nothing before a frame has been drawn.
    void warmUpNow();
    /// Frames the per-frame path left undrawn because nothing on screen changed.
    std::int64_t framesSkipped() const { return framesSkipped_; }

    const FrameStats& lastFrame() const { return stats_; }
    std::int64_t framesRendered() const { return framesRendered_; }

    // Registration by the components (woken ones; destruction unregisters).
    void add(MeshRenderer& r);
    void remove(MeshRenderer& r);
    void add(Camera& c);
    void remove(Camera& c);
    void add(Light& l);
    void remove(Light& l);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    /// The light the scene is lit by: the first enabled one of an active object, or nullptr.
    Light* sun() const;

  private:
    Display* display_ = nullptr;
    std::unique_ptr<FrameRenderer> gpu_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    FrameStats stats_;
    std::int64_t framesRendered_ = 0;
    std::int64_t framesSkipped_ = 0;
    DrawList2D overlays_;  // this frame's, collected once for the change check and the draw
    bool overlaysCollected_ = false;
    FrameChange change_;
    std::chrono::steady_clock::time_point lastDrawn_{};
    bool anyCamera() const;
    void collectOverlays();
    bool frameRequested_ = false;
    bool gpuFailed_ = false;
};

}  // namespace engine
