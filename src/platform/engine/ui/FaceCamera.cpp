#include "platform/engine/ui/FaceCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/core/SceneObject.h"

namespace engine {

void FaceCamera::lateUpdate() {
    if (!target) return;
    // Taking the camera's own orientation lays the canvas plane parallel to the view, so it
    // reads upright and never shears at the edges of the screen.
    glm::quat q = target->rotation();
    if (yawOnly) {
        glm::vec3 f = q * glm::vec3(0.0f, 0.0f, -1.0f);
        if (f.x * f.x + f.z * f.z < 1e-10f) return;
        q = glm::angleAxis(std::atan2(-f.x, -f.z), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    transform().setRotation(q);
}

void FaceCamera::remapReferences(const CloneMap& map) {
    target = map.remap(target);
}

}  // namespace engine
