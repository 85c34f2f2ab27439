/*
 * Turns key presses on the menus into button clicks. Each frame update picks at most one key, in a
 * fixed order with back first, and hands it to Back, Enter or Arrow, which report whether they
 * found something to do. They look for targets among the buttons a tap could press at that moment,
 * so a panel lying over a page takes the keys from it. Mission selection has its own focus, kept
 * as an index in Focusedmission and shown by the button's `focused` flag. A frame number shared by
 * all live instances stops one key press from acting twice.
 */
#include "menus/Menukeys.h"

#include <algorithm>

#include "menus/Keybutton.h"
#include "menus/Menupage.h"
#include "menus/Missionselectionpage.h"
#include "monetisation/ExitPopHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Ui.h"
#include "shell/UIcontrol.h"

namespace {

// The frame whose key one of the live Menukeys has already acted on.
std::int64_t handledFrame = -1;

// An object counts as being under itself, since the walk starts at `o` and not at its parent.
bool isUnder(const engine::SceneObject& o, const engine::SceneObject& root) {
    for (const engine::SceneObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// Takes the first match, so it relies on pressableButtons listing the topmost button first, as
// onTop does too.
engine::Button* topmost(Keybutton::Role role) {
    for (engine::Button* b : engine::Ui::pressableButtons())
        if (auto* k = b->object().getComponent<Keybutton>(); k && k->role == role) return b;
    return nullptr;
}

/// Whether the topmost thing a tap could press belongs to `page`.
bool onTop(const engine::SceneObject* page) {
    if (!page) return false;
    auto buttons = engine::Ui::pressableButtons();
    return !buttons.empty() && isUnder(buttons.front()->object(), *page);
}

// The table holds the unlocked look of each card, while the button sits on that look's parent; a
// locked card therefore has a button here too. An index outside the table, including the -1 for no
// choice, gives nullptr.
engine::Button* missionButton(int mission) {
    auto* page = Missionselectionpage::Obj;
    if (!page || mission < 0 || mission >= static_cast<int>(page->Totalunlocks.size()))
        return nullptr;
    engine::SceneObject* look = page->Totalunlocks[static_cast<std::size_t>(mission)];
    return look && look->parent() ? look->parent()->getComponent<engine::Button>() : nullptr;
}

}  // namespace

PRIMAL_STATIC_RESET(Menukeys, handledFrame = -1;);

void Menukeys::update() {
    if (handledFrame == engine::Time::frameCount()) return;
    bool acted = false;
    if (engine::Input::backPressed())
        acted = Back();
    else if (engine::Input::getKeyDown("return") || engine::Input::getKeyDown("enter"))
        acted = Enter();
    else if (engine::Input::getKeyDown("left"))
        acted = Arrow(-1, 0);
    else if (engine::Input::getKeyDown("right"))
        acted = Arrow(1, 0);
    else if (engine::Input::getKeyDown("up"))
        acted = Arrow(0, 1);
    else if (engine::Input::getKeyDown("down"))
        acted = Arrow(0, -1);
    // Marked when something was done, so if this instance found no target another one can still
    // try the key in the same frame.
    if (acted) handledFrame = engine::Time::frameCount();
}

void Menukeys::onDisable() {
    // Takes the highlight off the chosen card and forgets the choice.
    Focusmission(-1);
}

bool Menukeys::Back() {
    // The order matters: an exit handler that claims the key comes before any Back button, and the
    // way out of the main menu is tried last, when no Back button can be pressed.
    ExitPopHandler* exit = ExitPopHandler::instance;
    if (exit && exit->Ownsbackkey()) {
        exit->Backpressed();
        return true;
    }
    if (engine::Button* b = topmost(Keybutton::Role::Back)) {
        b->click();
        return true;
    }
    // Nothing to go back from: on the main menu, with nothing over it, the way out.
    if (exit && Menupage::Obj && onTop(&Menupage::Obj->object())) {
        exit->Backpressed();
        Menupage::Playbuttonsound();
        return true;
    }
    return false;
}

bool Menukeys::Enter() {
    if (Missionsshowing()) {
        // With no card chosen yet, the one the page preselected: Enter had done nothing.
        int count = static_cast<int>(Missionselectionpage::Obj->Totalunlocks.size());
        // Levelselected counts from 1 and the cards from 0, hence the -1.
        int mission = Focusedmission >= 0 ? Focusedmission : UIcontrol::Levelselected - 1;
        if (count > 0) {
            // Challengeclicked itself refuses a locked mission and just plays the click; the key
            // counts as handled either way.
            Missionselectionpage::Obj->Challengeclicked(std::clamp(mission, 0, count - 1));
            return true;
        }
    }
    if (engine::Button* b = topmost(Keybutton::Role::Default)) {
        b->click();
        return true;
    }
    return false;
}

bool Menukeys::Arrow(int dx, int dy) {
    // Left and right go to a marked Previous or Next button first, and move between missions when
    // there is none.
    if (dy == 0)
        if (engine::Button* b =
                topmost(dx < 0 ? Keybutton::Role::Previous : Keybutton::Role::Next)) {
            b->click();
            return true;
        }
    if (!Missionsshowing()) return false;
    // The list runs three missions to a column: across moves a column, up and down one card.
    int count = static_cast<int>(Missionselectionpage::Obj->Totalunlocks.size());
    if (count == 0) return false;
    engine::Button* current = missionButton(Focusedmission);
    // The flag is checked as well as the index, because a card that has lost its focus counts as
    // no starting point.
    if (!current || !current->focused) {
        // The first arrow shows where the keyboard stands: the preselected mission.
        Focusmission(std::clamp(UIcontrol::Levelselected - 1, 0, count - 1));
    } else {
        // With 30 missions, right from 4 gives 7 and up gives 3. Right from 28 would be 31 and is
        // held at 29, the last card.
        Focusmission(std::clamp(Focusedmission + dx * 3 - dy, 0, count - 1));
    }
    Menupage::Playbuttonsound();
    return true;
}

bool Menukeys::Missionsshowing() {
    return Missionselectionpage::Obj && onTop(&Missionselectionpage::Obj->object());
}

void Menukeys::Focusmission(int mission) {
    // The old card must be cleared before Focusedmission is overwritten, as that index is how it
    // is found. With -1 the method ends after this clearing.
    if (engine::Button* old = missionButton(Focusedmission)) old->focused = false;
    Focusedmission = mission;
    engine::Button* b = missionButton(mission);
    if (!b) return;
    b->focused = true;
    // Bring a card scrolled out of the list into view, column by column.
    auto* list = b->object().getComponentInParent<engine::ScrollRect>();
    if (!list) return;
    engine::RectTransform& view =
        list->viewport ? *list->viewport : engine::RectTransform::of(list->object());
    if (engine::RectTransformUtility::rectangleContainsScreenPoint(
            view, engine::Ui::screenCenter(b->object())))
        return;
    // Rounds up to whole columns: 30 cards give 10, 31 give 11. Mission 14 lies in column 4, so
    // the list scrolls to 4/9, about 0.44. A single column is left out, as it would divide by
    // zero.
    int columns = (static_cast<int>(Missionselectionpage::Obj->Totalunlocks.size()) + 2) / 3;
    if (columns > 1)
        list->setHorizontalNormalizedPosition(static_cast<float>(mission / 3) /
                                              static_cast<float>(columns - 1));
}
