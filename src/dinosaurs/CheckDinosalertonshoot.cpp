/*
 * Each enabling schedules one delayed pass over the dinosaurs registered in UIcontrol, and
 * CheckNow is invoked by name, so it has to stay bound under that name.
 */
#include "dinosaurs/CheckDinosalertonshoot.h"

#include <glm/geometric.hpp>

#include "dinosaurs/AIbehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "shell/UIcontrol.h"

void CheckDinosalertonshoot::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, CheckDinosalertonshoot, CheckNow);
}

void CheckDinosalertonshoot::onEnable() {
    invoke("CheckNow", 0.15f);
}

void CheckDinosalertonshoot::CheckNow() {
    if (!UIcontrol::Obj) return;
    glm::vec3 here = transform().position();
    // Copy: an alert may change what the registry holds.
    auto dinos = UIcontrol::Obj->AllAIbehaviours;
    for (engine::Behaviour* b : dinos) {
        auto* dino = dynamic_cast<AIbehaviour*>(b);
        if (!dino || dino->IsAlert) continue;
        // The distance includes height, and a dinosaur at exactly kHearing is not woken.
        if (glm::length(dino->transform().position() - here) < kHearing) dino->CheckDinoalert();
    }
}
