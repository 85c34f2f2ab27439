/*
 * Hands out reusable copies of effect templates, one pool per entry, through the shared Obj
 * pointer that the gun resolvers read. A pool fills to its cap first and only then reuses copies
 * that have gone inactive. Nothing here places a copy or switches it off, so the caller positions
 * it and a copy stays taken until other code deactivates it.
 */
#include "weapon/Poolmanager.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"

Poolmanager* Poolmanager::Obj = nullptr;

PRIMAL_STATIC_RESET(Poolmanager, { Poolmanager::Obj = nullptr; });

void Poolmanager::awake() {
    Obj = this;
    // Copies live as long as the scene and may be taken before they were ever shown.
    for (TypeofBullets& entry : Allbulletobjects)
        entry.Objectpool.reserve(static_cast<std::size_t>(std::max(entry.Maximumvalue, 0)));
}

void Poolmanager::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

engine::SceneObject* Poolmanager::GetPoolobject(int indexvalue) {
    if (indexvalue < 0 || indexvalue >= static_cast<int>(Allbulletobjects.size())) {
        engine::Log::error("------ Poolmanager: no entry " + std::to_string(indexvalue) +
                           " ------");
        return nullptr;
    }
    TypeofBullets& entry = Allbulletobjects[static_cast<std::size_t>(indexvalue)];
    // With a cap of 10 the first ten calls each make a copy, even if earlier ones are already
    // inactive; from the eleventh on, the scan below serves the call.
    if (static_cast<int>(entry.Objectpool.size()) < entry.Maximumvalue) {
        if (!entry.Objecttoinstantiate) return nullptr;
        engine::SceneObject& copy =
            engine::Engine::current().instantiate(*entry.Objecttoinstantiate, &object());
        copy.setActive(true);
        entry.Objectpool.push_back(&copy);
        return &copy;
    }
    for (engine::SceneObject* o : entry.Objectpool) {
        // An empty slot is skipped but still counts towards the cap.
        if (o && !o->activeSelf()) {
            o->setActive(true);
            return o;
        }
    }
    return nullptr;
}
