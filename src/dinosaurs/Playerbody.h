#pragma once
#include <string_view>

namespace engine {
class Behaviour;
class Camera;
class SceneObject;
}  // namespace engine

/// How the targets reach the player body and the level session without owning either: the
/// player body is playercontroller::Obj's object (or, in a scene without one, the root object
/// tagged "Player"); calls into it go by name, so a missing receiver is simply skipped.
struct Playerbody {
    /// The player body's object, or nullptr.
    static engine::SceneObject* find();
    /// The player body's map camera (or an active object named "MapCamera"), or nullptr.
    static engine::SceneObject* mapCamera();
    /// Calls `method` on `target` after `delaySeconds` when its class binds it; otherwise logs
    /// one line saying the step is skipped. True when scheduled.
    static bool invokeIfBound(engine::Behaviour* target, std::string_view method,
                              float delaySeconds);
    /// Calls `method` right now when `target` binds it.
    static bool callIfBound(engine::Behaviour* target, std::string_view method);
};
