/*
 * Projects the owner's position onto the minimap each frame and moves a detached icon there. start
 * looks up the player body and map camera once, and lateUpdate does nothing while either is
 * missing.
 */
#include "dinosaurs/CheckMapobject.h"

#include <glm/geometric.hpp>

#include "dinosaurs/Playerbody.h"
#include "platform/engine/core/SceneObject.h"

glm::vec3 CheckMapobject::Markerposition(const glm::vec3& owner, const glm::vec3& camera) {
    glm::vec3 ground(owner.x, 0.0f, owner.z);
    glm::vec3 offset = camera - ground;
    float length = glm::length(offset);
    // The camera's height counts in the length: with the camera at (0, 30, 0) and the owner at x =
    // 100, the length is about 104.4, so the icon lands near x = 55.6.
    if (length > kRim) offset *= kRim / length;
    glm::vec3 at = camera - offset;
    at.y = 0.0f;
    return at;
}

void CheckMapobject::start() {
    if (Iconobj) Iconobj->transform().setPosition(transform().position());
    _playerref = Playerbody::find();
    Playerobj = _playerref;
    mapCamera_ = Playerbody::mapCamera();
    if (Iconobj) {
        // The icon lives on its own so it neither turns nor moves with its owner.
        Iconobj->transform().setParent(nullptr, true);
        // Set after detaching, so no parent scales it further.
        Iconobj->transform().localScale = glm::vec3(70.0f);
    }
}

void CheckMapobject::lateUpdate() {
    if (DontChecknow || !Playerobj || !Iconobj) return;
    if (!mapCamera_) return;  // taken at set-up: no searching the scene every frame
    Mappos = Markerposition(transform().position(), mapCamera_->transform().position());
    Iconobj->transform().setPosition(Mappos);
}

void CheckMapobject::Stopmarker() {
    DontChecknow = true;
    if (Iconobj) Iconobj->setActive(false);
    setEnabled(false);
}
