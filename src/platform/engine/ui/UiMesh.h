#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/Image.h"
#include "platform/engine/core/Overlays.h"

namespace engine {

/// Triangles a graphic emits in its own local space (canvas units relative to its pivot),
/// grouped by picture. The UI system moves them to the screen or the canvas plane.
struct UiMesh {
    struct Part {
        std::shared_ptr<const Image> image;
        std::vector<Vertex2D> triangles;  // three vertices a triangle
    };
    std::vector<Part> parts;

    void clear() { parts.clear(); }
    bool empty() const {
        for (auto& p : parts)
            if (!p.triangles.empty()) return false;
        return true;
    }
    /// The part drawing `image`, appended when the last part uses another picture.
    Part& partFor(const std::shared_ptr<const Image>& image) {
        if (parts.empty() || parts.back().image != image) parts.push_back({image, {}});
        return parts.back();
    }
    void addTriangle(const std::shared_ptr<const Image>& image, const Vertex2D& a,
                     const Vertex2D& b, const Vertex2D& c) {
        auto& t = partFor(image).triangles;
        t.push_back(a);
        t.push_back(b);
        t.push_back(c);
    }
    /// An axis-aligned quad from `lo` to `hi`; `uvLo` is the uv at `lo` (bottom-left corner).
    void addQuad(const std::shared_ptr<const Image>& image, glm::vec2 lo, glm::vec2 hi,
                 glm::vec2 uvLo, glm::vec2 uvHi, const glm::vec4& color) {
        if (hi.x <= lo.x || hi.y <= lo.y) return;
        Vertex2D bl{lo, uvLo, color}, br{{hi.x, lo.y}, {uvHi.x, uvLo.y}, color};
        Vertex2D tr{hi, uvHi, color}, tl{{lo.x, hi.y}, {uvLo.x, uvHi.y}, color};
        addTriangle(image, bl, br, tr);
        addTriangle(image, bl, tr, tl);
    }
};

}  // namespace engine
