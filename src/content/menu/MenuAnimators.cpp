/*
 * Builds the state machines that animate the menu's pages, backdrop and turntable. Each is made on
 * first call and kept in a static, so its users share one read-only controller. The names given to
 * parameters and states are the link to the code that fires the triggers, so both sides must
 * change together.
 */
#include "content/menu/MenuAnimators.h"

#include "platform/engine/animation/AnimatorController.h"

namespace content {

using engine::AnimatorController;
using engine::AnimatorParameterType;

std::shared_ptr<const AnimatorController> pageController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>("Page");
        c->addParameter("Setin", AnimatorParameterType::Trigger);
        c->addParameter("Setout", AnimatorParameterType::Trigger);
        c->addState("Shown", 1.0f, true);
        c->addState("Enter", kPageEnterSeconds, false);
        c->addState("Leave", kPageLeaveSeconds, false);
        c->setDefaultState("Shown");
        // Starting from any state lets a page be called back in while it is still leaving.
        c->addAnyStateTransition("Enter").trigger("Setin");
        c->addAnyStateTransition("Leave").trigger("Setout");
        // The exit time is a fraction of the state's length, so 1.0 lets Enter play to its end.
        c->addTransition("Enter", "Shown").exitTime(1.0f);
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> backdropController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>("Backdrop");
        c->addState("Drift", 24.0f, true);
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> turntableController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>("Turntable");
        c->addParameter("Rotateonce", AnimatorParameterType::Trigger);
        c->addState("Idle", 1.0f, true);
        c->addState("Rotateonce", 0.6f, false);
        // A trigger during a turn starts the turn afresh.
        c->addAnyStateTransition("Rotateonce").trigger("Rotateonce").canTransitionToSelf(true);
        c->addTransition("Rotateonce", "Idle").exitTime(1.0f);
        return c;
    }();
    return controller;
}

}  // namespace content
