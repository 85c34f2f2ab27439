#include "dinosaurs/Hitbox.h"

#include "dinosaurs/AIbehaviour.h"
#include "platform/engine/core/SceneObject.h"

void Hitbox::awake() {
    // Weak points show one at a time; ordinary parts and organs register with their dinosaur
    // so the x-ray look and the weak-point sequence can switch them.
    switch (Thisbodypart) {
        case Bodypart::Weakpoint:
            object().setActive(false);
            break;
        case Bodypart::Otherpart:
            if (_AIplayerbehaivour) _AIplayerbehaivour->Allotherbodyparts.push_back(&object());
            break;
        case Bodypart::Brain:
        case Bodypart::Lungs:
        case Bodypart::Heart:
            if (_AIplayerbehaivour) _AIplayerbehaivour->Mainbodyparts.push_back(&object());
            Damagemultiplier = 100;
            break;
    }
}

void Hitbox::Assigndamage(int applieddamagevalue) {
    if (!_AIplayerbehaivour) return;
    _AIplayerbehaivour->CheckHealth(applieddamagevalue * Damagemultiplier, Thisbodypart);
}

void Hitbox::remapReferences(const engine::CloneMap& map) {
    _AIplayerbehaivour = map.remap(_AIplayerbehaivour.get());
}
