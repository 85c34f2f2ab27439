/*
 * Shows which missions are open and passes the picked one on to the armoury. The stored unlock
 * count decides both the look of the cards and whether a click is accepted, and it is read afresh
 * on each use. The choice travels in UIcontrol::Levelselected, which counts from 1, while cards
 * and clicks count from 0. Opening and leaving follow the menu page's pattern: the next page is
 * invoked after half a second and this one is hidden after a full one, with Menupage supplying
 * background, music, fade and sound.
 */
#include "menus/Missionselectionpage.h"

#include <algorithm>

#include "menus/Menupage.h"
#include "menus/Upgradepage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "shell/UIcontrol.h"

Missionselectionpage* Missionselectionpage::Obj = nullptr;
int Missionselectionpage::Returningmission = 0;

PRIMAL_STATIC_RESET(Missionselectionpage, {
    Missionselectionpage::Obj = nullptr;
    Missionselectionpage::Returningmission = 0;
});

void Missionselectionpage::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Missionselectionpage, Missionselectionup);
    PRIMAL_BIND(t, Missionselectionpage, CheckAllLevels);
    PRIMAL_BIND(t, Missionselectionpage, Challengeclicked);
    PRIMAL_BIND(t, Missionselectionpage, ShowUpgradepage);
    PRIMAL_BIND(t, Missionselectionpage, ShowMenunow);
    PRIMAL_BIND(t, Missionselectionpage, Showmodenow);
    PRIMAL_BIND(t, Missionselectionpage, MissionselectionDown);
    PRIMAL_BIND(t, Missionselectionpage, Disablenow);
}

int Missionselectionpage::Unlockedmissions() {
    return services::Prefs::GetInt(Upgradepage::Totalmissionsunlocked, 1);
}

void Missionselectionpage::awake() {
    Obj = this;
    // The page starts hidden; Missionselectionup brings it back when another page invokes it.
    object().setActive(false);
    // After the last mission the stored count is one past the end; preselect the last
    // mission then, so every per-mission table has an entry for the preselection. Back from a
    // mission, RETRY means that mission again, not the highest unlocked one.
    const int highest = std::clamp(Unlockedmissions(), 1, kMissionCount);
    // With a stored count of 31 `highest` is 30, so a trip home that asks for mission 31
    // preselects 30. Returningmission must still hold its value here, which it does because
    // Menupage clears it in start and not in awake.
    UIcontrol::Levelselected =
        Returningmission > 0 ? std::clamp(Returningmission, 1, highest) : highest;
    // Set on each load of this page, so whether Menupage goes on to the armoury comes down to
    // Returningmission.
    Menupage::IsFromChallengespage = true;
}

void Missionselectionpage::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

void Missionselectionpage::Missionselectionup() {
    cancelInvoke("Disablenow");  // a leave still pending must not hide the page just opened
    if (Menupage::Obj) {
        Menupage::Obj->Showbackground(Menupage::Obj->Levelsbg);
        // Switches the animated layer off for this page; Menupageup turns it on again with its own
        // colour.
        Menupage::Obj->BganimStatus(false, Colorvalue);
    }
    object().setActive(true);
    if (Setanim) Setanim->setTrigger("Setin");
    // Run on each opening, so missions unlocked since the last one show as open.
    CheckAllLevels();
    if (Menupage::Obj) Menupage::Obj->Playmenumusic(false);
    int unlocked = Unlockedmissions();
    // Moves the bar towards the newest missions: 15 unlocked of 30 cards sets it to 0.5. With one
    // or two unlocked it stays where it is.
    if (unlocked > 2 && _scrollrectref && !Totalunlocks.empty())
        _scrollrectref->setValue(static_cast<float>(unlocked) /
                                 static_cast<float>(Totalunlocks.size()));
    CheckAvailablecoins();
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::LvlSelection, UIcontrol::Levelselected,
                                        0);
}

void Missionselectionpage::CheckAllLevels() {
    int unlocked = Unlockedmissions();
    // The two tables may differ in length or hold empty entries, so the loop covers the longer one
    // and checks each table by itself.
    std::size_t count = std::max(Totallocks.size(), Totalunlocks.size());
    for (std::size_t k = 0; k < count; ++k) {
        // A count of 3 opens the indexes 0, 1 and 2, which are missions 1 to 3.
        bool open = static_cast<int>(k) < unlocked;
        if (k < Totallocks.size() && Totallocks[k]) Totallocks[k]->setActive(!open);
        if (k < Totalunlocks.size() && Totalunlocks[k]) Totalunlocks[k]->setActive(open);
    }
}

void Missionselectionpage::Challengeclicked(int Number) {
    // The count can pass the last mission, so the fixed limit is tested as well: at 31 unlocked,
    // index 30 is still refused.
    if (Number >= 0 && Number < Unlockedmissions() && Number < kMissionCount) {
        // Stored before the armoury is invoked, so the choice is in place when that page comes up.
        UIcontrol::Levelselected = Number + 1;
        Menupage::IsFromChallengespage = true;
        ShowUpgradepage();  // clicks
        return;
    }
    // A locked or out-of-range card answers with the click sound and leaves the selection as it
    // was.
    Menupage::Playbuttonsound();
}

void Missionselectionpage::ShowUpgradepage() {
    MissionselectionDown();
    if (Upgradepage::Obj) Upgradepage::Obj->invoke("Upgradeup", 0.5f);
    Menupage::Playbuttonsound();
}

void Missionselectionpage::ShowMenunow() {
    MissionselectionDown();
    if (Menupage::Obj) Menupage::Obj->invoke("Menupageup", 0.5f);
    Menupage::Playbuttonsound();
}

void Missionselectionpage::Showmodenow() {
    ShowMenunow();
}

// Starts the leaving animation and the fade, and hides the page a second later. It opens nothing
// itself; ShowUpgradepage and ShowMenunow each name the page that follows.
void Missionselectionpage::MissionselectionDown() {
    if (Setanim) Setanim->setTrigger("Setout");
    Menupage::Showfadeobj();
    invoke("Disablenow", 1.0f);
}

void Missionselectionpage::Disablenow() {
    object().setActive(false);
}

void Missionselectionpage::CheckAvailablecoins() {
    if (Availablecointstext) Availablecointstext->text = std::to_string(Upgradepage::CheckCash());
}

bool Missionselectionpage::Isinfraredmission(int mission) const {
    // Mission 1 is entry 0. The test guards the subtraction below, since mission 0 would wrap to a
    // huge index.
    if (mission < 1 || mission > static_cast<int>(Alllevelsmodes.size())) return false;
    return Alllevelsmodes[static_cast<std::size_t>(mission - 1)] == Leveltype::Infraredmode;
}
