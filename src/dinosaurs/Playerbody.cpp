#include "dinosaurs/Playerbody.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

engine::SceneObject* Playerbody::find() {
    auto& e = engine::Engine::current();
    for (engine::Behaviour* b : e.findObjectsOfType<engine::Behaviour>())
        if (std::string_view(b->className()) == "playercontroller") return &b->object();
    for (auto& root : e.scenes().activeScene().roots())
        if (root->activeInHierarchy() && root->tag == "Player") return root.get();
    return nullptr;
}

engine::SceneObject* Playerbody::mapCamera() {
    if (engine::SceneObject* player = find())
        if (engine::SceneObject* cam = player->find("MapCamera")) return cam;
    return engine::Engine::current().find("MapCamera");
}

bool Playerbody::invokeIfBound(engine::Behaviour* target, std::string_view method,
                               float delaySeconds) {
    if (!target) return false;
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
    const auto* thunk = target->methods().find(method);
    if (!thunk) return false;
    (*thunk)(*target, {});
    return true;
}
