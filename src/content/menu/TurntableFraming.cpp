/*
 * Widens the camera's vertical angle below the wide aspect and stretches the backdrop above it,
 * both recomputed from the camera's aspect at every late update.
 */
#include "content/menu/TurntableFraming.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"

namespace content {

float TurntableFraming::fieldOfViewFor(float aspect) const {
    if (aspect <= 0.0f || aspect >= wideAspect) return wideFieldOfView;
    // The same horizontal angle as the wide view: taller, not narrower.
    float half = std::tan(glm::radians(wideFieldOfView) * 0.5f) * wideAspect / aspect;
    // At 4:3 the default 36 degrees becomes about 47.
    return glm::degrees(2.0f * std::atan(half));
}

void TurntableFraming::lateUpdate() {
    auto* camera = object().getComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    camera->fieldOfView = fieldOfViewFor(aspect);
    // Never below 1; at 21:9 it is about 1.31.
    if (backdrop) backdrop->localScale.x = std::max(1.0f, aspect / wideAspect);
}

}  // namespace content
