#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "platform/engine/core/Image.h"

namespace content {

/// Generated UI pictures with anti-aliased edges, drawn once per size and colour (ArtCache). Sizes
/// in pixels; colours straight RGBA 0..1. Shapes drawn white can be tinted by the UI image colour.
class SpriteArt {
  public:
    /// A rounded rectangle with a `border`-pixel outline (border 0: none).
    static std::shared_ptr<const engine::Image> roundedPanel(
        int width, int height, float radius, const glm::vec4& fill,
        const glm::vec4& borderColor = glm::vec4(0), float border = 0.0f);
    /// A button face: vertical gradient from a lighter top to `color`, a glossy highlight on
    /// the upper half and a darker rim.
    static std::shared_ptr<const engine::Image> button(int width, int height, float radius,
                                                       const glm::vec4& color);
    static std::shared_ptr<const engine::Image> circle(int size,
                                                       const glm::vec4& color = glm::vec4(1));
    static std::shared_ptr<const engine::Image> ring(int size, float thickness,
                                                     const glm::vec4& color = glm::vec4(1));
    /// A thick ring for radial fill bars (the UI clips it by fill amount).
    static std::shared_ptr<const engine::Image> radialFill(int size, float thickness,
                                                           const glm::vec4& color = glm::vec4(1));
    /// A rounded horizontal bar with a soft top-to-bottom shade, for horizontal fills.
    static std::shared_ptr<const engine::Image> horizontalBar(
        int width, int height, const glm::vec4& color = glm::vec4(1));
    /// Four ticks around a gap and a centre dot, with a dark outline so it reads on any sky.
    static std::shared_ptr<const engine::Image> crosshair(int size,
                                                          const glm::vec4& color = glm::vec4(1));
    /// Full-screen scope overlay: black outside a circular lens of `lensFraction` × the
    /// shorter side (diameter), a darkened lens rim and a fine reticle with mil dots.
    static std::shared_ptr<const engine::Image> sniperScope(int width, int height,
                                                            float lensFraction = 0.92f);
    static std::shared_ptr<const engine::Image> joystickBase(int size);
    static std::shared_ptr<const engine::Image> joystickKnob(int size);
};

}  // namespace content
