/*
 * Builds the tutorial layer of the HUD: a full-size rectangle with one hidden card per step,
 * handed to the Tutorial component in table order. A card's place in kSteps gives both its name
 * suffix and its index in Alltutorialtexts, so the table has to keep the order the tutorial counts
 * in. The images of the controls are looked up by name at the end, so those controls must exist
 * before this runs.
 */
#include "content/theme/ThemeTutorial.h"

#include <string>

#include "content/theme/HudStyle.h"
#include "menus/Tutorial.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/UIcontrol.h"
#include "weapon/Disableit.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;

struct Step {
    const char* title;
    const char* hint;
};

// In the order of the tutorial's text indices (the jump comes as text 7, between zooming out
// and crouching).
const Step kSteps[] = {
    {"LOOK AROUND", "Drag anywhere on the screen to turn"},
    {"WALK", "Press the joystick and push it the way you want to go"},
    {"FIRE", "Tap the red fire button to take a shot"},
    {"ZOOM IN", "Tap the scope button to look through the sight"},
    {"ZOOM OUT", "Tap the scope button again"},
    {"CROUCH", "Tap the crouch button to get down"},
    {"STAND UP", "Tap the crouch button again"},
    {"JUMP", "Tap the jump button"},
    {"READY TO HUNT", "Every control is yours: take down the target"},
};

// Gives null when the container is unset, when no transform has that name, or when the one found
// carries no UiImage. A control that is absent then leaves its tutorial field null and the build
// goes on.
engine::UiImage* controlImage(UIcontrol& c, const char* name) {
    engine::Transform* t = c.Allcontrols ? c.Allcontrols->transform().find(name) : nullptr;
    return t ? t->object().getComponent<engine::UiImage>() : nullptr;
}

}  // namespace

void buildTutorial(engine::SceneObject& root, UIcontrol& c) {
    engine::SceneObject& set = engine::Ui::makeRect(root, "Tutorial", UiPlacement::fill()).object();
    auto& tutorial = set.addComponent<Tutorial>();
    int index = 0;
    for (const Step& step : kSteps) {
        std::string name = "Tutorialtext" + std::to_string(index);
        engine::SceneObject& card =
            S::panel(set, name, UiPlacement::at({0.5f, 0.0f}, {0, 74}, {600, 84}),
                     {0.05f, 0.08f, 0.11f, 0.86f})
                .object();
        // Neither the card nor its stripe and texts take touches, so a drag or tap that lands on
        // them is left for the controls underneath.
        card.getComponent<engine::UiImage>()->raycastTarget = false;
        S::flat(card, "Stripe", UiPlacement::at({0.0f, 0.5f}, {10, 0}, {6, 58}), S::kAccent)
            .raycastTarget = false;
        S::text(card, "Title", UiPlacement::fill(30, 42, 20, 6), step.title, 28, S::kAccent, true)
            .raycastTarget = false;
        S::text(card, "Hint", UiPlacement::fill(30, 6, 20, 46), step.hint, 18, S::kText)
            .raycastTarget = false;
        card.setActive(false);
        // The list keeps a bare pointer, so a card must not be destroyed while the tutorial can
        // still show it.
        tutorial.Alltutorialtexts.push_back(&card);
        ++index;
    }
    // The last card leaves by itself once the player has read it.
    tutorial.Alltutorialtexts.back()->addComponent<Disableit>().Timedelay = 4.0f;

    tutorial.Pausebtn = controlImage(c, "Pausebutton");
    tutorial.Joystickbtn = controlImage(c, "Joystick");
    tutorial.Shootbtn = controlImage(c, "Firebutton");
    tutorial.Zoombtn = controlImage(c, "Zoombutton");
    tutorial.Crouchbtn = controlImage(c, "Crouchbutton");
    tutorial.Jumpbtn = controlImage(c, "Jumpbutton");
}

}  // namespace content
