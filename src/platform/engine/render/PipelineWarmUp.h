#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/core/Image.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

/// What the frame renderer draws once, with nothing reaching the screen, in the frames after
/// its first, so that no later frame stalls on a first use. Mesa's software rasteriser
/// (llvmpipe) generates machine code, 20-70 ms of it, for each new mix of program, blending,
/// depth writes, target and shape of the texture bound (sides powers of two or not, mipmapped
/// or not), on the thread that draws. The steps are plain data with their own tiny pictures,
/// materials and a zero-area triangle; FrameRenderer draws each through its real passes, so
/// a step sets exactly the state a frame would.
class PipelineWarmUp {
  public:
    enum class Pass {
        Sky,
        OpaqueMesh,       // the standard program, depth written
        TransparentMesh,  // blended, depth tested only
        WorldOverlay,     // health bars and other canvases in the scene
        ColorAdjust,
        DepthOfField,
        ScreenOverlay,         // an opaque picture over the screen
        ScreenOverlayBlended,  // anything with alpha
    };
    /// Texture shapes: bit 0 set when the width is not a power of two, bit 1 the height;
    /// kWhite is the renderer's own 1x1 texture (untextured materials and overlays).
    static constexpr int kShapes = 4;
    static constexpr int kWhite = kShapes;

    struct Step {
        Pass pass;
        int shape;
    };

    PipelineWarmUp();
    /// Starts over (the pass target changed kind, so its states are new).
    void restart() { next_ = 0; }
    /// The next step to draw, or nullptr once every step has been drawn.
    const Step* next() const { return next_ < steps_.size() ? &steps_[next_] : nullptr; }
    void advance() { ++next_; }

    /// A picture of `shape` for overlays and one for materials (they are uploaded with and
    /// without mipmaps, so they cannot share one), or nullptr for kWhite.
    std::shared_ptr<const Image> overlayPicture(int shape) const;
    /// A material of `shape` (kWhite: untextured), opaque or transparent.
    const Material& material(int shape, bool transparent) const;
    /// Three vertices at one point: drawn, it compiles what it needs and covers no pixel.
    const std::shared_ptr<Mesh>& point() const { return point_; }

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<const Image>> overlayPictures_;
    std::vector<std::shared_ptr<Material>> opaque_, transparent_;
    std::shared_ptr<Mesh> point_;
};

}  // namespace engine
