/*
 * Runs the loading screen: enabling it starts a routine that waits kWaitSeconds and then asks the
 * engine to load Levelname asynchronously. Meanwhile fixedUpdate raises the counter and update
 * copies it to the fill, so both follow elapsed steps and not the load's own progress.
 */
#include "menus/Loadinganim.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

std::string Loadinganim::Levelname;
std::string Loadinganim::Lasthint;
Loadinganim* Loadinganim::Obj = nullptr;

PRIMAL_STATIC_RESET(Loadinganim, {
    Loadinganim::Levelname.clear();
    Loadinganim::Lasthint.clear();
    Loadinganim::Obj = nullptr;
});

void Loadinganim::awake() {
    Obj = this;
    Onlyonce = false;
}

void Loadinganim::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

void Loadinganim::onEnable() {
    // Enabling the object again must not start a second routine and with it a second load.
    if (Onlyonce) return;
    Onlyonce = true;
    if (_ProgressBarSlider) _ProgressBarSlider->setFillAmount(0.0f);
    startRoutine(Loadnext());
}

engine::Routine Loadinganim::Loadnext() {
    co_await engine::seconds(kWaitSeconds);
    // The name is read after the wait, so one set during that second still counts.
    if (Levelname.empty()) {
        engine::Log::warning("------ Loadinganim: no scene to load next ------");
        co_return;
    }
    engine::Log::info("------ Loadinganim: loading " + Levelname + " ------");
    load_ = engine::Engine::current().scenes().loadSceneAsync(Levelname);
}

void Loadinganim::fixedUpdate() {
    if (!Onlyonce) return;
    // Climbs 4, 8, 12 and so on, reaching 100 after 25 fixed steps and staying there.
    Number = std::clamp(Number + 4, 1, 100);
    if (_Loadingnumbertext) _Loadingnumbertext->text = std::to_string(Number);
}

void Loadinganim::update() {
    // The bar follows the counter, so the two never disagree on screen; the load itself starts
    // once both are full and takes well under a second.
    if (_ProgressBarSlider && Onlyonce)
        _ProgressBarSlider->setFillAmount(static_cast<float>(Number) / 100.0f);
}
