/*
 * Switches terrain material, sky tint and fog colour together through apply(), with one set of
 * values for each look. Enabling the component returns the scene to the normal look, whichever was
 * showing before.
 */
#include "dinosaurs/Themehandler.h"

#include "platform/engine/core/StaticState.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSettings.h"

Themehandler* Themehandler::Obj = nullptr;

PRIMAL_STATIC_RESET(Themehandler, { Themehandler::Obj = nullptr; });

void Themehandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Themehandler, ChangetoXraymode);
    PRIMAL_BIND(t, Themehandler, Changetonormalmode);
}

void Themehandler::awake() {
    Obj = this;
    engine::RenderSettings::setSkyTint(Normalcolor);
}

void Themehandler::onEnable() {
    Changetonormalmode();
}

void Themehandler::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

void Themehandler::ChangetoXraymode() {
    apply(Xraymaterial, Xraycolor, Xraymodefogcolor);
}

void Themehandler::Changetonormalmode() {
    apply(Normalmaterial, Normalcolor, Noramlfogcolor);
}

void Themehandler::apply(const std::shared_ptr<engine::Material>& terrain, const glm::vec4& sky,
                         const glm::vec4& fog) {
    // Without a terrain or a material the ground keeps its look, while the sky still changes.
    if (Themeterrain && terrain) Themeterrain->setSharedMaterial(terrain);
    engine::RenderSettings::setSkyTint(sky);
    // The fog colour is left untouched while fog is off.
    if (engine::RenderSettings::fog) engine::RenderSettings::fogColor = fog;
}
