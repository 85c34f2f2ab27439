/*
 * Keeps the slider, the stored preference and the static step in agreement. The preference leads:
 * after each change the static is read back through Storedvalue(), whose clamp keeps it a valid
 * table index.
 */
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
    // Comes before the slider check, so the look gets the stored step even without a slider.
    Sensitivityvalue = Storedvalue();
    if (!_Slidervalue) return;
    // The slider may outlive this component: the listener then does nothing.
    _Slidervalue->onValueChanged.addListener([self = engine::Ref<Checkslidervalue>(this)](float) {
        if (self) self->CheckSlidervaluefunc();
    });
}

void Checkslidervalue::onEnable() {
    if (_Slidervalue) _Slidervalue->setValue(static_cast<float>(Storedvalue()));
    Sensitivityvalue = Storedvalue();
}

void Checkslidervalue::CheckSlidervaluefunc() {
    if (!_Slidervalue) return;
    // Rounds up to a whole step, so 3.2 is stored as 4.
    int step = static_cast<int>(std::ceil(_Slidervalue->value()));
    services::Prefs::SetInt(Upgradepage::Sensitivityvalue, std::clamp(step, kMinStep, kMaxStep));
    Sensitivityvalue = Storedvalue();
}
