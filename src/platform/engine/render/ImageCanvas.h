#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Image.h"

namespace engine {

/// A signed distance in pixels at a point (negative inside the shape).
using Sdf = std::function<float(glm::vec2)>;

/// Signed-distance shape helpers; points and sizes in the caller's units.
namespace sdf {
float circle(glm::vec2 p, glm::vec2 centre, float radius);
float ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii);
/// Box centred on `centre` with half extents `half` and rounded corners of `radius`.
float roundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius);
/// A stroke of `width` from a to b with round ends.
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width);
/// Any simple polygon (even-odd inside test).
float polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
inline float unite(float a, float b) {
    return a < b ? a : b;
}
inline float subtract(float a, float b) {
    return a > -b ? a : -b;
}
inline float intersect(float a, float b) {
    return a > b ? a : b;
}
}  // namespace sdf

/// A straight-alpha RGBA picture that anti-aliased shapes are painted into, for generated
/// sprites. Pixel (x, y) covers [x, x+1) × [y, y+1), y down (as Image rows).
class ImageCanvas {
  public:
    ImageCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    /// Paints `color` over the canvas where `shape` (distances in pixels) is inside, with a
    /// one-pixel soft edge.
    void fill(const Sdf& shape, const glm::vec4& color);
    /// As fill, with the colour chosen per pixel centre.
    void fill(const Sdf& shape, const std::function<glm::vec4(glm::vec2)>& color);
    /// Removes coverage where `shape` is inside (a hole), with a soft edge of `feather` px.
    void cut(const Sdf& shape, float feather = 1.0f);
    std::shared_ptr<Image> finish(std::string name) const;

  private:
    void blend(int x, int y, glm::vec4 c, float coverage);
    int width_, height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace engine
