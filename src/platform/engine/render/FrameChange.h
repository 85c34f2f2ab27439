#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/Overlays.h"

namespace engine {

/// Tells whether a frame of overlays would look different from the last one drawn, so a
/// still screen (a menu nobody touches) is not drawn again sixty times a second. Changes
/// too small to matter are not a difference: a vertex moved by less than a pixel, a colour
/// by less than half a step of 255. They add up against the last frame drawn, so a slow
/// drift is still drawn, a pixel at a time. A picture whose pixels changed, a
/// batch that came or went and a new screen size always are.
class FrameChange {
  public:
    /// In screen pixels (or canvas units for world-space batches).
    static constexpr float kPositionTolerance = 1.0f;
    static constexpr float kColorTolerance = 0.5f / 255.0f;
    /// UV changes below this (a 2048-pixel picture's half texel) are not seen either.
    static constexpr float kUvTolerance = 0.5f / 2048.0f;

    /// True when `overlays` at a `width` × `height` screen differ from the frame last passed
    /// to `drawn` (always before the first).
    bool differs(const DrawList2D& overlays, int width, int height) const;
    /// Remembers `overlays` as what the screen shows now. Keeps its buffers: no allocation
    /// once they have grown to the screen's usual size.
    void drawn(const DrawList2D& overlays, int width, int height);
    /// Forgets the last frame: the next one differs.
    void reset() { valid_ = false; }

  private:
    struct Batch {
        std::shared_ptr<const Image> image;  // held, so no other picture can take its address
        std::uint64_t version;
        bool worldSpace;
        glm::mat4 world;
        int layer;
        std::size_t count;
    };
    std::vector<Batch> batches_;
    std::vector<Vertex2D> vertices_;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
};

}  // namespace engine
