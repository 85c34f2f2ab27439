/*
 * Hides its animals on awake, then shows one per call of Enablenow(), which reschedules itself
 * until count reaches the end of the array.
 */
#include "dinosaurs/Wavescript.h"

#include "platform/engine/core/SceneObject.h"

void Wavescript::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Wavescript, Enablenow);
}

void Wavescript::awake() {
    for (engine::SceneObject* o : Allanimals)
        if (o) o->setActive(false);
}

void Wavescript::onEnable() {
    invoke("Enablenow", 6.0f);
}

void Wavescript::Enablenow() {
    if (count >= static_cast<int>(Allanimals.size())) return;
    // A null entry still uses up its turn, so later animals keep their times.
    if (engine::SceneObject* o = Allanimals[static_cast<std::size_t>(count)]) o->setActive(true);
    count += 1;
    invoke("Enablenow", 2.0f);
}

void Wavescript::remapReferences(const engine::CloneMap& map) {
    for (auto& o : Allanimals) o = map.remap(o.get());
}
