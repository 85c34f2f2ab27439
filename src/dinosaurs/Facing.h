#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

/// The turns the targets share.
struct Facing {
    /// Turns a floating bar toward `viewer`: a normalised blend from its rotation toward the
    /// look rotation along bar-to-viewer (world up), by 2 x the frame time. Returns the
    /// normalised direction it turned toward (zero when the two coincide).
    static glm::vec3 turnBar(engine::Transform& bar, const glm::vec3& viewer);
    /// Turns `body` about the vertical toward `point`, keeping its pitch and roll: a
    /// spherical blend by 2 x the frame time.
    static void turnBody(engine::Transform& body, const glm::vec3& point);
};
