#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

/// Mission 1's lesson: every control starts blocked and they open one at a time, in a fixed
/// order, as the player uses the one before (look, walk, fire, zoom in, zoom out, jump, crouch,
/// stand up). The look, the joystick, the gun's reload and the level controls advance `count`
/// through the hooks below, each only at its own step, so events out of order change nothing.
class Tutorial : public engine::Behaviour {
    PRIMAL_COMPONENT(Tutorial)
  public:
    static void bindMethods(engine::MethodTable& t);

    /// The tutorial of the mission being played: set only in mission 1.
    static Tutorial* Obj;

    // The six controls; blocked, a control's image takes no touches (jump and crouch also hide).
    engine::Ref<engine::UiImage> Pausebtn, Joystickbtn, Shootbtn, Zoombtn, Crouchbtn, Jumpbtn;
    int count = 0;
    std::vector<engine::Ref<engine::SceneObject>> Alltutorialtexts;  // one per step text, 0..8
    bool Disablejoystick = false;  // the stick stays centred and reports no movement

    /// The last step: every control is open again.
    static constexpr int kLaststep = 8;

    void EnableTouchdrag();
    void Enabletexts(int Num);
    void Disablealltexts();
    void Enableshootnow();
    void Enablezoomoutbutton();
    void EnableCrouchbutton();
    void Enabelallbuttons();

    // Hooks of the controls; each acts only at its step.
    /// The look was dragged more than 10 pixels (step 0).
    void Lookdragged();
    /// The joystick was pressed (step 1): fire opens 3 s later.
    void Joystickpressed();
    /// The gun reloaded after a shot or the fire control was released (step 2).
    void Shotfinished();
    /// The zoom control was toggled (steps 3 and 4).
    void Zoomtoggled();
    /// The jump control was pressed (step 5).
    void Jumppressed();
    /// The crouch control switched crouching on (step 6) or off (step 7).
    void Crouchswitched(bool crouched);

    /// Whether `control` is open to the player: always, unless the tutorial is running and has
    /// it blocked. Keyboard keys that stand for a control ask this, so a key cannot skip a step.
    static bool Allows(const engine::UiImage* control);

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void Receive(engine::UiImage* control, bool on);
    void Show(engine::UiImage* control, bool on);
};
