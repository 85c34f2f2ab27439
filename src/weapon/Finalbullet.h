#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

/// The record of the last creature hit, kept for the slow-motion bullet camera of the winning
/// shot. TODO: the camera sequence itself (the rig under playercontroller::Finalset) builds on
/// this record.
class Finalbullet {
  public:
    static glm::vec3 Finalcharacterpos;              // world position of the hit creature's root
    static engine::Ref<engine::SceneObject> Hitobj;  // the hit box that took the shot
};
