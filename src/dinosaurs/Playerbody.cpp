/*
 * Finds the player's objects and calls methods on other behaviours by name. The player controller
 * is asked first, with a search of the scene as the fallback. Both call helpers return false for a
 * null target or an unbound name, so callers need no check of their own.
 */
#include "dinosaurs/Playerbody.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "player/playercontroller.h"

engine::SceneObject* Playerbody::find() {
    if (playercontroller::Obj) return &playercontroller::Obj->object();
    auto& e = engine::Engine::current();
    for (auto& root : e.scenes().activeScene().roots())
        if (root->activeInHierarchy() && root->tag == "Player") return root.get();
    return nullptr;
}

engine::SceneObject* Playerbody::mapCamera() {
    if (playercontroller::Obj && playercontroller::Obj->MapCamera)
        return playercontroller::Obj->MapCamera;
    return engine::Engine::current().find("MapCamera");
}

bool Playerbody::invokeIfBound(engine::Behaviour* target, std::string_view method,
                               float delaySeconds) {
    if (!target) return false;
    // Checked before scheduling, so a missing method is reported now rather than when the delay
    // runs out.
    if (!target->methods().find(method)) {
        engine::Log::info("------ " + std::string(target->className()) + " has no " +
                          std::string(method) + " yet: step skipped ------");
        return false;
    }
    target->invoke(method, delaySeconds);
    return true;
}

bool Playerbody::callIfBound(engine::Behaviour* target, std::string_view method) {
    if (!target) return false;
    // Unlike invokeIfBound(), an unbound name is passed over here without a log line.
    const auto* thunk = target->methods().find(method);
    if (!thunk) return false;
    (*thunk)(*target, {});
    return true;
}
