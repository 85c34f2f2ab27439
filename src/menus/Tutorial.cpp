/*
 * Drives the first mission's lesson as a state machine on count. The control hooks check the
 * current step, move count on, and open, block or reveal controls for the next one; delayed calls
 * put pauses between some of the steps. Receive sets touch and dimming, Show sets visibility, and
 * Allows reads touch and visibility back for other input. Outside mission 1, awake switches the
 * object off and leaves Obj unset.
 */
#include "menus/Tutorial.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/LevelsHandler.h"
#include "shell/UIcontrol.h"

Tutorial* Tutorial::Obj = nullptr;

PRIMAL_STATIC_RESET(Tutorial, { Tutorial::Obj = nullptr; });

namespace {

// A blocked control is dimmed, so the one the lesson asks for stands out.
constexpr float kBlockedalpha = 0.35f;

}  // namespace

void Tutorial::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Tutorial, EnableTouchdrag);
    PRIMAL_BIND(t, Tutorial, Enabletexts);
    PRIMAL_BIND(t, Tutorial, Disablealltexts);
    PRIMAL_BIND(t, Tutorial, Enableshootnow);
    PRIMAL_BIND(t, Tutorial, Enablezoomoutbutton);
    PRIMAL_BIND(t, Tutorial, EnableCrouchbutton);
    PRIMAL_BIND(t, Tutorial, Enabelallbuttons);
}

void Tutorial::awake() {
    if (UIcontrol::Levelselected != 1) {
        object().setActive(false);
        return;
    }
    Obj = this;
}

void Tutorial::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

void Tutorial::start() {
    for (engine::UiImage* c : {Pausebtn.get(), Joystickbtn.get(), Shootbtn.get(), Zoombtn.get(),
                               Crouchbtn.get(), Jumpbtn.get()})
        Receive(c, false);
    Show(Jumpbtn, false);
    Show(Crouchbtn, false);
    Disablealltexts();
    // If the player drags the look after 2 seconds, count is already 1 when this call arrives, and
    // it does nothing.
    invoke("EnableTouchdrag", 5.0f);
}

void Tutorial::Receive(engine::UiImage* control, bool on) {
    if (!control) return;
    control->raycastTarget = on;
    control->color.a = on ? 1.0f : kBlockedalpha;
}

void Tutorial::Show(engine::UiImage* control, bool on) {
    if (control) control->object().setActive(on);
}

bool Tutorial::Allows(const engine::UiImage* control) {
    if (!Obj || !control) return true;
    // Both tests are needed, because jump and crouch are hidden as well as blocked at the start.
    return control->raycastTarget && control->object().activeInHierarchy();
}

void Tutorial::EnableTouchdrag() {
    // A player who looked around during the intro is already past the first step.
    if (count == 0) Enabletexts(0);
}

// The text number is not always the step: step 5 shows text 7, step 6 shows text 5 and step 7
// shows text 6. Texts 1 and 3 also open the joystick and the zoom control, so showing them changes
// the input too.
void Tutorial::Enabletexts(int Num) {
    Disablealltexts();
    if (Num >= 0 && Num < static_cast<int>(Alltutorialtexts.size()) && Alltutorialtexts[Num])
        Alltutorialtexts[Num]->setActive(true);
    if (Num == 3) Receive(Zoombtn, true);
    if (Num == 1) Receive(Joystickbtn, true);
}

void Tutorial::Disablealltexts() {
    for (engine::SceneObject* t : Alltutorialtexts)
        if (t) t->setActive(false);
}

void Tutorial::Enableshootnow() {
    // Each press at step 1 schedules one; only the first finds the step still at 1.
    if (count != 1) return;
    Enabletexts(2);
    count = 2;
    Receive(Shootbtn, true);
    // The stick stays off through the following steps, until Enabelallbuttons clears this.
    Disablejoystick = true;
}

void Tutorial::Enablezoomoutbutton() {
    Enabletexts(4);
    count = 4;
    Receive(Zoombtn, true);
}

void Tutorial::EnableCrouchbutton() {
    Show(Crouchbtn, true);
    Receive(Crouchbtn, true);
}

void Tutorial::Enabelallbuttons() {
    for (engine::UiImage* c : {Pausebtn.get(), Joystickbtn.get(), Shootbtn.get(), Zoombtn.get(),
                               Crouchbtn.get(), Jumpbtn.get()})
        Receive(c, true);
    Show(Jumpbtn, true);
    Show(Crouchbtn, true);
    Disablejoystick = false;
    if (LevelsHandler::Obj && LevelsHandler::Obj->Level1players)
        LevelsHandler::Obj->Level1players->setActive(true);
    engine::Log::info("------ tutorial done: every control is open ------");
}

void Tutorial::Lookdragged() {
    if (count != 0) return;
    count = 1;
    Enabletexts(1);
}

void Tutorial::Joystickpressed() {
    if (count == 1) invoke("Enableshootnow", 3.0f);
}

void Tutorial::Shotfinished() {
    if (count != 2) return;
    count = 3;
    // Fire closes again for the zoom steps; the Enabletexts(3) call below is what opens the zoom
    // control.
    Receive(Shootbtn, false);
    Enabletexts(3);
}

void Tutorial::Zoomtoggled() {
    if (count == 3) {
        count = 4;
        // count is already 4 here, so a toggle during the next two seconds would pass for zooming
        // out. Blocking the control prevents that until Enablezoomoutbutton opens it again.
        Receive(Zoombtn, false);
        Disablealltexts();
        invoke("Enablezoomoutbutton", 2.0f);
    } else if (count == 4) {
        count = 5;
        Receive(Zoombtn, false);
        Show(Jumpbtn, true);
        Receive(Jumpbtn, true);
        Enabletexts(7);
    }
}

void Tutorial::Jumppressed() {
    if (count != 5) return;
    count = 6;
    EnableCrouchbutton();
    Enabletexts(5);
}

void Tutorial::Crouchswitched(bool crouched) {
    // Crouching moves step 6 to 7 and standing up moves 7 to 8; any other pairing of switch and
    // step is ignored.
    if (crouched && count == 6) {
        count = 7;
        Enabletexts(6);
    } else if (!crouched && count == 7) {
        count = kLaststep;
        Enabletexts(8);
        Receive(Crouchbtn, false);
        Receive(Jumpbtn, true);
        Enabelallbuttons();
    }
}
