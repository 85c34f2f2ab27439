/*
 * Rasterises signed-distance shapes into a float RGBA buffer and converts that into an 8-bit
 * image. Painting and cutting sample the shape at pixel centres and turn the distance into
 * coverage. They take effect in call order, so a cut does not touch what is painted after it.
 * finish works on a copy, so the canvas can be painted further afterwards.
 */
#include "platform/engine/render/ImageCanvas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

namespace sdf {

float circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

float ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r) {
    // Scaled circle: exact on the axes, close enough elsewhere for a soft edge.
    return (glm::length((p - c) / r) - 1.0f) * std::min(r.x, r.y);
}

float roundedBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
    // A radius above the shorter half extent would turn the inner box inside out.
    radius = std::min(radius, std::min(half.x, half.y));
    // q is measured from the corner of the box shrunk by the radius. With half (10,5), radius 2
    // and p - c = (12,0), q is (4,-3) and the result 4 + 0 - 2 = 2, the distance to the side.
    glm::vec2 q = glm::abs(p - c) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // When a and b coincide, t stays 0 and the stroke becomes a dot of diameter `width`.
    float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t)) - width * 0.5f;
}

float polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    const std::size_t n = v.size();
    // Fewer than three points count as far outside everywhere, so filling them paints nothing.
    if (n < 3) return 1e9f;
    // d holds the squared distance to the nearest edge, which leaves one square root for the end.
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
        glm::vec2 b = w - e * t;
        d = std::min(d, glm::dot(b, b));
        // An edge counts only when its ends lie on different sides of p.y. That skips horizontal
        // edges, so the division never meets zero, and counts a vertex shared by two edges
        // consistently.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

}  // namespace sdf

ImageCanvas::ImageCanvas(int w, int h)
    : width_(std::max(1, w)),
      height_(std::max(1, h)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              glm::vec4(0.0f)) {}

// Source-over for straight alpha; x and y must lie on the canvas. Painting alpha 0.5 over alpha
// 0.5 gives 0.75, with the new colour weighing 0.5 / 0.75 and the old one 0.25 / 0.75.
void ImageCanvas::blend(int x, int y, glm::vec4 c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0.0f) return;
    glm::vec4& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)];
    float outA = a + d.a * (1.0f - a);
    glm::vec3 rgb = (glm::vec3(c) * a + glm::vec3(d) * d.a * (1.0f - a)) / std::max(outA, 1e-6f);
    d = glm::vec4(rgb, outA);
}

void ImageCanvas::fill(const Sdf& shape, const glm::vec4& color) {
    fill(shape, [&color](glm::vec2) { return color; });
}

void ImageCanvas::fill(const Sdf& shape, const std::function<glm::vec4(glm::vec2)>& color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Distance -0.5 or less covers the pixel fully, 0 covers half of it, and 0.5 or more
            // leaves it alone.
            float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0.0f) blend(x, y, color(p), coverage);
        }
}

void ImageCanvas::cut(const Sdf& shape, float feather) {
    feather = std::max(feather, 1e-3f);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // A feather of 4 fades from fully removed at distance -2 to untouched at +2.
            float coverage = std::clamp(0.5f - shape(p) / feather, 0.0f, 1.0f);
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)]
                .a *= 1.0f - coverage;
        }
}

std::shared_ptr<Image> ImageCanvas::finish(std::string name) const {
    // Empty pixels take a neighbour's colour, so filtering at the edges does not pull in
    // black from the transparent surroundings.
    std::vector<glm::vec4> px = pixels_;
    // Each pass reads the snapshot in src, so colour spreads by one pixel per pass, two in total.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<glm::vec4> src = px;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                auto at = [&](int xx, int yy) -> const glm::vec4& {
                    return src[static_cast<std::size_t>(yy) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(xx)];
                };
                glm::vec4& d = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(x)];
                if (d.a > 0.0f || glm::vec3(d) != glm::vec3(0.0f)) continue;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k)
                    if (nx[k] >= 0 && ny[k] >= 0 && nx[k] < width_ && ny[k] < height_ &&
                        glm::vec3(at(nx[k], ny[k])) != glm::vec3(0.0f)) {
                        // Alpha stays 0, so the borrowed colour is not visible by itself.
                        d = glm::vec4(glm::vec3(at(nx[k], ny[k])), 0.0f);
                        break;
                    }
            }
    }
    auto img = Image::make(width_, height_, std::move(name));
    for (std::size_t i = 0; i < px.size(); ++i)
        for (int k = 0; k < 4; ++k)
            img->pixels[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(px[i][k], 0.0f, 1.0f) * 255.0f));
    return img;
}

}  // namespace engine
