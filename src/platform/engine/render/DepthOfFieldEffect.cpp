#include "platform/engine/render/DepthOfFieldEffect.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/core/Transform.h"

namespace engine {

float DepthOfFieldEffect::focusDistanceFrom(const Transform& camera) const {
    float d = focalDistance;
    // Distance along the view axis, as the depth buffer measures it, not straight-line.
    if (focalTransform)
        d = glm::dot(focalTransform->position() - camera.position(), camera.forward());
    return std::max(d, 0.01f);
}

}  // namespace engine
