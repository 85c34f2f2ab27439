#pragma once
#include <glm/vec4.hpp>

namespace engine {

class DepthOfFieldEffect;

/// The GL side of DepthOfFieldEffect: copies a camera's colour and depth out of the pass
/// framebuffer and gathers them back, blurred by each pixel's distance from the focus. Only
/// the frame renderer uses it, with the context current.
class DepthOfFieldPass {
  public:
    /// Blurs viewport `vp` (pixels) of `passFbo` (`w` x `h` pixels, depth in a
    /// GL_DEPTH24_STENCIL8 attachment) as drawn by a perspective camera with clip planes
    /// `nearClip`..`farClip` metres whose focus lies `focus` metres ahead. Logs and does
    /// nothing if its program failed to build.
    void apply(const DepthOfFieldEffect& fx, float focus, float nearClip, float farClip,
               unsigned passFbo, const glm::ivec4& vp, int w, int h);
    /// Goes through apply's draw at `passFbo` with an empty viewport: the rasteriser makes
    /// its code for the pass and not one pixel changes (see PipelineWarmUp).
    void warm(unsigned passFbo, int w, int h);
    /// Deletes the GL objects (the context must be current).
    void release();

  private:
    bool ready();
    void ensureCopy(int w, int h);
    void draw(float focalSize, float aperture, float maxBlur, float focus, float nearClip,
              float farClip, unsigned passFbo, const glm::ivec4& vp, int w, int h);

    enum class State { NotBuilt, Built, Failed } state_ = State::NotBuilt;
    unsigned program_ = 0, vao_ = 0, fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    int uColor_ = -1, uDepth_ = -1, uTexSize_ = -1, uRect_ = -1, uClip_ = -1, uFocus_ = -1,
        uMaxBlur_ = -1;
};

}  // namespace engine
