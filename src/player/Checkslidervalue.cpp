#include "player/Checkslidervalue.h"

#include <algorithm>
#include <cmath>

#include "menus/Upgradepage.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Slider.h"
#include "platform/services/Prefs.h"

int Checkslidervalue::Sensitivityvalue = 3;

PRIMAL_STATIC_RESET(Checkslidervalue, { Checkslidervalue::Sensitivityvalue = 3; });

void Checkslidervalue::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Checkslidervalue, CheckSlidervaluefunc);
}

int Checkslidervalue::Storedvalue() {
    return std::clamp(services::Prefs::GetInt(Upgradepage::Sensitivityvalue, 3), kMinStep,
                      kMaxStep);
}

void Checkslidervalue::awake() {
    Sensitivityvalue = Storedvalue();
    if (!_Slidervalue) return;
    std::weak_ptr<Checkslidervalue*> token = self_;
    _Slidervalue->onValueChanged.addListener([token](float) {
        if (auto self = token.lock(); self && *self) (*self)->CheckSlidervaluefunc();
    });
}

void Checkslidervalue::onEnable() {
    if (_Slidervalue) _Slidervalue->setValue(static_cast<float>(Storedvalue()));
    Sensitivityvalue = Storedvalue();
}

void Checkslidervalue::CheckSlidervaluefunc() {
    if (!_Slidervalue) return;
    int step = static_cast<int>(std::ceil(_Slidervalue->value()));
    services::Prefs::SetInt(Upgradepage::Sensitivityvalue, std::clamp(step, kMinStep, kMaxStep));
    Sensitivityvalue = Storedvalue();
}
