/*
 * Finds bones by child path, remembers the rest transform each had at that moment, and writes rest
 * combined with the current offsets. `resolve` hands out indices into `bones_`, which pose code
 * uses to set offsets before `apply` writes them out. Found objects are registered with the
 * animation system, so a destroyed bone can be dropped through `forget`.
 */
#include "platform/engine/animation/BoneRig.h"

#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

BoneRig::~BoneRig() {
    unwatch();
}

void BoneRig::unwatch() {
    if (bones_.empty() || !Engine::exists()) return;
    if (auto* system = Engine::current().findSystem<AnimationSystem>()) system->unwatch(*this);
}

int BoneRig::resolve(SceneObject& root, std::string_view path) {
    // Misses are kept too, so a path is searched and logged only once. A bone dropped by `forget`
    // also gives -1 from then on.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].path == path) return bones_[i].transform ? static_cast<int>(i) : -1;
    Bone bone;
    bone.path = std::string(path);
    if (SceneObject* o = root.find(path)) {
        bone.transform = &o->transform();
        if (Engine::exists()) Engine::current().system<AnimationSystem>().watchBone(*o, *this);
        bone.restRotation = bone.transform->localRotation;
        bone.restPosition = bone.transform->localPosition;
        bone.restWritten = glm::normalize(bone.restRotation);
    } else {
        Log::error("Pose on '" + root.name + "': no bone at '" + bone.path + "'");
    }
    bool found = bone.transform != nullptr;
    bones_.push_back(std::move(bone));
    return found ? static_cast<int>(bones_.size()) - 1 : -1;
}

void BoneRig::apply() {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    for (Bone& b : bones_) {
        if (!b.transform) continue;
        // Most bones rest in a given state: rest x identity is the rest (up to the sign of a
        // zero), written without the multiply and the square root.
        b.transform->localRotation =
            b.rotation == identity ? b.restWritten : glm::normalize(b.restRotation * b.rotation);
        b.transform->localPosition = b.restPosition + b.position;
    }
}

void BoneRig::forget(const SceneObject& object) {
    // Entries are nulled, not erased, so indices already handed out keep their meaning. The scan
    // runs on after a match because two paths may have reached the same object.
    for (Bone& b : bones_)
        if (b.transform == &object.transform()) b.transform = nullptr;
}

}  // namespace engine
