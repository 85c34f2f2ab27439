/*
 * Drives the main menu page and the effects the other menu pages borrow through Obj: background,
 * fade, music and click sound. Changing page is a timed overlap: MenupageDown starts the leaving
 * animation and the fade and hides this object after one second, while the next page is invoked
 * after half a second. Pages come up through methods named by string, so renaming one means
 * changing its binding and each invoke that uses it. On a return from a mission, start goes
 * straight on to the armoury.
 */
#include "menus/Menupage.h"

#include "menus/Missionselectionpage.h"
#include "menus/Settingspage.h"
#include "menus/Upgradepage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/AdManager.h"

Menupage* Menupage::Obj = nullptr;
bool Menupage::Isstarted = false;
bool Menupage::IsFromChallengespage = false;

PRIMAL_STATIC_RESET(Menupage, {
    Menupage::Obj = nullptr;
    Menupage::Isstarted = false;
    Menupage::IsFromChallengespage = false;
});

void Menupage::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Menupage, Menupageup);
    PRIMAL_BIND(t, Menupage, MenupageDown);
    PRIMAL_BIND(t, Menupage, ShowChallengespage);
    PRIMAL_BIND(t, Menupage, ShowUpgradenow);
    PRIMAL_BIND(t, Menupage, ShowSettingsnow);
    PRIMAL_BIND(t, Menupage, Showachievements);
    PRIMAL_BIND(t, Menupage, Showleaderboard);
    PRIMAL_BIND(t, Menupage, CheckAvailablecoins);
    PRIMAL_BIND(t, Menupage, Disablenow);
}

void Menupage::awake() {
    Obj = this;
    // Done in awake so that the upgrade data is set up before start reads the cash for the coin
    // text.
    Upgradepage::Initializedata();
}

void Menupage::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

void Menupage::start() {
    if (Bgimage) Bgimage->sprite = Normlabg;
    // The first start of a run just records that it happened; later ones look at where the player
    // came from.
    if (!Isstarted) {
        Isstarted = true;
    } else if (IsFromChallengespage && Missionselectionpage::Returningmission > 0) {
        // Back from a mission: straight to the armoury of the mission it left for. Back from
        // anywhere else (the dino park) is the menu itself.
        ShowUpgradenow();
    }
    // Cleared after the test above has used it, so the next load of the menu scene does not open
    // the armoury for an old trip.
    Missionselectionpage::Returningmission = 0;
    if (AudiosourceMenu && AudiosourceMenu->clip()) AudiosourceMenu->play();
    if (Selectionaudiosource && Selectionaudiosource->clip()) Selectionaudiosource->play();
    if (Loadingset) Loadingset->setActive(false);
    // Both sources were started above; this mutes the selection music and leaves the menu music to
    // be heard.
    Playmenumusic(true);
    CheckAvailablecoins();
    if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::Menu, 1, 0);
}

// Undoes what another page changed: background picture, animated layer and music. The coin text is
// refreshed because cash may have been spent since.
void Menupage::Menupageup() {
    cancelInvoke("Disablenow");  // a leave still pending must not hide the page just opened
    object().setActive(true);
    if (Setanim) Setanim->setTrigger("Setin");
    Showbackground(Normlabg);
    BganimStatus(true, Colorvalue);
    Playmenumusic(true);
    CheckAvailablecoins();
}

void Menupage::MenupageDown() {
    if (Setanim) Setanim->setTrigger("Setout");
    Showfadeobj();
    // The object stays active for this second so the "Setout" animation can be seen; Menupageup
    // cancels the call if the page returns sooner.
    invoke("Disablenow", 1.0f);
}

void Menupage::ShowChallengespage() {
    MenupageDown();
    if (Missionselectionpage::Obj) Missionselectionpage::Obj->invoke("Missionselectionup", 0.5f);
    Playbuttonsound();
}

// Unlike ShowChallengespage it plays no click, and start also calls it with no button pressed.
void Menupage::ShowUpgradenow() {
    if (Upgradepage::Obj) Upgradepage::Obj->invoke("Upgradeup", 0.5f);
    MenupageDown();
}

void Menupage::ShowSettingsnow() {
    // The panel opens over the menu, which stays where it is.
    if (Settingspage::Obj) Settingspage::Obj->Settingsup();
    Playbuttonsound();
}

void Menupage::Showachievements() {
    if (AdManager::instance) AdManager::instance->ShowAchievements();
}

void Menupage::Showleaderboard() {
    if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
}

void Menupage::BganimStatus(bool status, glm::vec4 colorvalue) {
    // Without the layer there is nothing to colour either; with it, the colour is set even when
    // the animator is being switched off.
    if (!Bganim) return;
    Bganim->setEnabled(status);
    if (auto* image = Bganim->object().getComponent<engine::UiImage>()) image->color = colorvalue;
}

void Menupage::CheckAvailablecoins() {
    if (Availablecointstext) Availablecointstext->text = std::to_string(Upgradepage::CheckCash());
}

void Menupage::Disablenow() {
    object().setActive(false);
}

void Menupage::Showbackground(const std::shared_ptr<const engine::Image>& picture) {
    if (!Bgimage) return;
    Bgimage->sprite = picture;
    Bgimage->object().setActive(true);
}

void Menupage::Playmenumusic(bool menu) {
    // Switching mutes one source and unmutes the other without stopping or restarting either.
    if (AudiosourceMenu) AudiosourceMenu->mute = !menu;
    if (Selectionaudiosource) Selectionaudiosource->mute = menu;
}

void Menupage::Showfadeobj() {
    // Static, so pages can call it without holding a Menupage; with none alive, or no fade object,
    // it does nothing.
    if (!Obj || !Obj->Fadeobj) return;
    // Restart a fade that is still running, so every leave gets a whole one.
    Obj->Fadeobj->setActive(false);
    Obj->Fadeobj->setActive(true);
}

void Menupage::Playbuttonsound() {
    // Silent when no menu page is alive or the source has no clip, so callers need no check of
    // their own.
    if (Obj && Obj->Butttonsound && Obj->Butttonsound->clip()) Obj->Butttonsound->play();
}
