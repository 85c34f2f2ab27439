#include "tools/autoplay/TutorialSteps.h"

#include <glm/vec2.hpp>

#include "menus/Tutorial.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "tools/autoplay/Autoplay.h"

namespace tools {

bool TutorialSteps::operator()(Autoplay& bot) {
    const double now = engine::Engine::current().unscaledTimeExact();
    Tutorial* t = Tutorial::Obj;
    if (!t || !t->isActiveAndEnabled() || t->count >= Tutorial::kLaststep) return false;
    if (t->count != lastStep_) {
        lastStep_ = t->count;
        until_ = 0.0;  // the lesson moved on: act at once
    }
    if (now < until_) return true;
    // The control the step asks for, tapped only once the lesson lets it take touches;
    // a press before that would land on the view behind it.
    auto use = [&](const char* name, engine::UiImage* control, double answer) {
        if (Tutorial::Allows(control) && bot.tap(name, 0.2)) until_ = now + answer;
    };
    switch (t->count) {
        case 0:
            // A short sweep of the view, well over the 10 pixels the lesson waits for.
            bot.input().drag(3, {600.0f, 330.0f}, {700.0f, 330.0f}, 10);
            until_ = now + 1.0;
            break;
        case 1:
            use("Joystick", t->Joystickbtn, 3.6);  // fire opens 3 s after the press
            break;
        case 2:
            use("Firebutton", t->Shootbtn, 1.0);
            break;
        case 3:
        case 4:  // zoom in, then out once the lesson asks again 2 s later
            use("Zoombutton", t->Zoombtn, 1.0);
            break;
        case 5:
            use("Jumpbutton", t->Jumpbtn, 1.0);
            break;
        case 6:
        case 7:  // crouch, then stand up
            use("Crouchbutton", t->Crouchbtn, 1.0);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace tools
