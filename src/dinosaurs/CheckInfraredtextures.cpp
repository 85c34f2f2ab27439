/*
 * Recolours a shared material on request and keeps this component listed in UIcontrol from start
 * until it is destroyed, so the list holds no pointer to a destroyed entry.
 */
#include "dinosaurs/CheckInfraredtextures.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "shell/UIcontrol.h"

void CheckInfraredtextures::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, CheckInfraredtextures, ChangetoInfraredcolor);
    PRIMAL_BIND(t, CheckInfraredtextures, Changetonormalcolor);
}

void CheckInfraredtextures::start() {
    // A renderer found on this object replaces one assigned beforehand; otherwise the assigned one
    // stays.
    if (auto* r = object().getComponent<engine::MeshRenderer>()) Thismeshrenderer = r;
    Changetonormalcolor();
    if (UIcontrol::Obj) {
        UIcontrol::Obj->Allinfraredobjects.push_back(this);
        registered_ = true;
    }
}

void CheckInfraredtextures::onDestroy() {
    // registered_ is set only if UIcontrol existed at start, so an object that was never listed
    // skips the search.
    if (registered_ && UIcontrol::Obj) {
        auto& list = UIcontrol::Obj->Allinfraredobjects;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void CheckInfraredtextures::ChangetoInfraredcolor() {
    if (Thismeshrenderer && Thismeshrenderer->sharedMaterial())
        Thismeshrenderer->sharedMaterial()->setColor(Infraredmaterialcolor);
}

void CheckInfraredtextures::Changetonormalcolor() {
    if (Thismeshrenderer && Thismeshrenderer->sharedMaterial())
        Thismeshrenderer->sharedMaterial()->setColor(Normalmaterialcolor);
}
