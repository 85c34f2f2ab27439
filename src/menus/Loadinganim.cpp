#include "menus/Loadinganim.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

std::string Loadinganim::Levelname;
Loadinganim* Loadinganim::Obj = nullptr;

PRIMAL_STATIC_RESET(Loadinganim, {
    Loadinganim::Levelname.clear();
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
    if (Onlyonce) return;
    Onlyonce = true;
    if (_ProgressBarSlider) _ProgressBarSlider->setFillAmount(0.0f);
    startRoutine(Loadnext());
}

engine::Routine Loadinganim::Loadnext() {
    co_await engine::seconds(kWaitSeconds);
    if (Levelname.empty()) {
        engine::Log::warning("------ Loadinganim: no scene to load next ------");
        co_return;
    }
    engine::Log::info("------ Loadinganim: loading " + Levelname + " ------");
    load_ = engine::Engine::current().scenes().loadSceneAsync(Levelname);
}

void Loadinganim::fixedUpdate() {
    if (!Onlyonce) return;
    Number = std::clamp(Number + 4, 1, 100);
    if (_Loadingnumbertext) _Loadingnumbertext->text = std::to_string(Number);
}

void Loadinganim::update() {
    if (!_ProgressBarSlider || !Onlyonce) return;
    // The first half of the bar is the wait, the second half the load itself (whose progress
    // stops at 0.9 until the new scene takes over).
    float wait = static_cast<float>(Number) / 100.0f;
    float loaded = load_ ? std::min(load_->progress / 0.9f, 1.0f) : 0.0f;
    _ProgressBarSlider->setFillAmount(0.5f * wait + 0.5f * loaded);
}
