/*
 * Runs one mission from intro to result: it loads the mission's target and time limit, counts the
 * clock down in fixed steps, and turns buttons and keys into changes of shared static flags. When
 * the clock runs out, a resume offer holds the mission until it is accepted or its own countdown
 * ends in failure. Winning and losing both pass through Showresult, and Levelfinishedstatus stops
 * a second ending. Static counters are cleared in awake, while the chosen mission stays. Delayed
 * steps and calls to registered creatures go by method name, so they depend on the method tables.
 */
#include "shell/UIcontrol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Flyingdino.h"
#include "dinosaurs/Mapcanvasref.h"
#include "dinosaurs/Themehandler.h"
#include "menus/Loadinganim.h"
#include "menus/Missionselectionpage.h"
#include "menus/Tutorial.h"
#include "menus/Upgradepage.h"
#include "menus/Watchvideoupgradescript.h"
#include "monetisation/Internaladvertisement.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/render/ColorAdjustEffect.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "player/Virtualjoystick.h"
#include "player/playercontroller.h"
#include "shell/AdManager.h"
#include "shell/DevMode.h"
#include "shell/LevelsHandler.h"

UIcontrol* UIcontrol::Obj = nullptr;
int UIcontrol::Levelselected = 4;
int UIcontrol::Leveltarget = 0;
int UIcontrol::Noofdinoskilled = 0;
int UIcontrol::Noofheadshots = 0;
int UIcontrol::Noofdinosalive = 0;
bool UIcontrol::Brainshot = false;
bool UIcontrol::Lungshot = false;
bool UIcontrol::Heartshot = false;
bool UIcontrol::Weakpointshot = false;
int UIcontrol::NoofBrainshots = 0;
int UIcontrol::Nooflungshots = 0;
int UIcontrol::Noofheartshots = 0;
int UIcontrol::Noofweakpointshots = 0;
bool UIcontrol::Enableshoot = false;
bool UIcontrol::Enablezoom = false;
bool UIcontrol::CheckCrouch = false;
bool UIcontrol::CheckJump = false;
bool UIcontrol::Isresumepageopened = false;
bool UIcontrol::Dontrunupdatenow = false;

namespace {

// Stored once the x-ray help has been shown, so it shows once per installation.
constexpr std::string_view kInfraredhelpkey = "Infraredhelp";

// Clears what belongs to a single play of a mission. awake calls it so that kills and shots from
// the previous play do not count in the next one. Levelselected is left out on purpose: the choice
// has to survive until start reads it.
void resetSessionState() {
    UIcontrol::Leveltarget = 0;
    UIcontrol::Noofdinoskilled = 0;
    UIcontrol::Noofheadshots = 0;
    UIcontrol::Noofdinosalive = 0;
    UIcontrol::Brainshot = UIcontrol::Lungshot = UIcontrol::Heartshot = UIcontrol::Weakpointshot =
        false;
    UIcontrol::NoofBrainshots = UIcontrol::Nooflungshots = 0;
    UIcontrol::Noofheartshots = UIcontrol::Noofweakpointshots = 0;
    UIcontrol::CheckCrouch = false;
    UIcontrol::Enablezoom = false;
    UIcontrol::Enableshoot = false;
    UIcontrol::Dontrunupdatenow = false;
    UIcontrol::Isresumepageopened = false;
}

// Accepts null, so a scene may leave an optional panel unlinked and the callers need no check of
// their own.
void setActive(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

/// Calls `method` on `member` right now if its class binds it; members that have no such
/// step (a dinosaur without weak points) simply do not bind it.
void callOn(engine::Behaviour* member, std::string_view method) {
    if (!member) return;
    if (const auto* thunk = member->methods().find(method)) (*thunk)(*member, {});
}

// Switches the first T found on the member's object or below it. A null member or a member without
// such a component is passed over.
template <class T>
void enableOn(engine::Behaviour* member, bool on) {
    if (!member) return;
    if (T* c = member->object().getComponentInChildren<T>(true)) c->setEnabled(on);
}

}  // namespace

// Goes further than the reset in awake: the instance pointer, the mission choice and the jump flag
// return to their starting values too.
PRIMAL_STATIC_RESET(UIcontrol, {
    UIcontrol::Obj = nullptr;
    UIcontrol::Levelselected = 4;
    UIcontrol::CheckJump = false;
    resetSessionState();
});

// Entries for methods reached by name, among them the steps that start, EnableBlackscreen and
// Levelcompletion pass to invoke as strings. The compiler does not compare those strings with the
// methods, so a rename has to be made in both places.
void UIcontrol::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, UIcontrol, Settarget);
    PRIMAL_BIND(t, UIcontrol, EnableAllCameracomponents);
    PRIMAL_BIND(t, UIcontrol, EnableBlackscreen);
    PRIMAL_BIND(t, UIcontrol, Showlevelobjectivepopup);
    PRIMAL_BIND(t, UIcontrol, CloseLevelobjectivepopup);
    PRIMAL_BIND(t, UIcontrol, DisEngageallAgents);
    PRIMAL_BIND(t, UIcontrol, EnableEngageallAgents);
    PRIMAL_BIND(t, UIcontrol, HideallAIshealthbars);
    PRIMAL_BIND(t, UIcontrol, Hidealldinosweakpoints);
    PRIMAL_BIND(t, UIcontrol, Showpauseset);
    PRIMAL_BIND(t, UIcontrol, Hidepauseset);
    PRIMAL_BIND(t, UIcontrol, Gotohomenow);
    PRIMAL_BIND(t, UIcontrol, Gohomeforpopups);
    PRIMAL_BIND(t, UIcontrol, CheckCash);
    PRIMAL_BIND(t, UIcontrol, Shootnow);
    PRIMAL_BIND(t, UIcontrol, Stopshootnow);
    PRIMAL_BIND(t, UIcontrol, CheckZoomstatus);
    PRIMAL_BIND(t, UIcontrol, CheckCrouchStatus);
    PRIMAL_BIND(t, UIcontrol, CheckJumpfunc);
    PRIMAL_BIND(t, UIcontrol, DisableJumpe);
    PRIMAL_BIND(t, UIcontrol, EnableXraylensnow);
    PRIMAL_BIND(t, UIcontrol, Showinfraredhelp);
    PRIMAL_BIND(t, UIcontrol, ChangeallAItoxraymode);
    PRIMAL_BIND(t, UIcontrol, ChangeallAItonormalmode);
    PRIMAL_BIND(t, UIcontrol, Playothersoundsource);
    PRIMAL_BIND(t, UIcontrol, ShowLevelComplete);
    PRIMAL_BIND(t, UIcontrol, ShowLevelFail);
    PRIMAL_BIND(t, UIcontrol, ShowResuemPage);
    PRIMAL_BIND(t, UIcontrol, Watchvideobuttonclicked);
    PRIMAL_BIND(t, UIcontrol, Resumegame);
    PRIMAL_BIND(t, UIcontrol, HideResumepage);
    PRIMAL_BIND(t, UIcontrol, Checkgiftpopup);
    PRIMAL_BIND(t, UIcontrol, Showfreegiftpopup);
}

int UIcontrol::Clampedlevel(int count) {
    // The upper bound is raised to at least 1 because std::clamp needs a range whose low end does
    // not exceed its high end. With a count of 12, a selection of 13 gives 12 and 0 gives 1; with
    // a count of 0 the result is 1.
    return std::clamp(Levelselected, 1, std::max(count, 1));
}

// Missions count from 1 and the list from 0, so mission 4 reads entry 3. A selection past the end
// gets the last entry, and an empty list gives null, which callers must check. The pointer refers
// into Totallevelsinfo and is only good while that vector is unchanged.
const UIcontrol::LevelInfo* UIcontrol::Currentlevelinfo() const {
    if (Totallevelsinfo.empty()) return nullptr;
    int n = static_cast<int>(Totallevelsinfo.size());
    return &Totallevelsinfo[static_cast<std::size_t>(Clampedlevel(n) - 1)];
}

void UIcontrol::awake() {
    Obj = this;
    resetSessionState();
    // The engine's event system is not a scene object, so there is nothing to detach here.
    engine::Engine::current().targetFrameRate = 60;
    // Controls and map stay hidden during the intro; EnableAllCameracomponents shows them.
    setActive(Allcontrols, false);
    setActive(Mapset, false);
}

void UIcontrol::onDestroy() {
    // If another UIcontrol has already taken Obj in its awake, the pointer belongs to that one and
    // must not be cleared here.
    if (Obj == this) Obj = nullptr;
}

// Prepares the mission and schedules the intro. The target text follows after 1 second and the
// black screen after 3.5. EnableBlackscreen then waits another 1.5 before the objective card, so
// the card is due at 5 seconds, the same moment as the controls. Changing one delay shifts the
// card against the controls.
void UIcontrol::start() {
    if (Sniperscope) {
        Sniperscope->object().setActive(false);
    }
    invoke("Settarget", 1.0f);
    int gun = Upgradepage::Gunindexvalue;
    if (Sniperscope && gun >= 0 && gun < static_cast<int>(Allsniperscopes.size()) &&
        Allsniperscopes[gun]) {
        Sniperscope->sprite = Allsniperscopes[gun];
        Sniperscope->setNativeSize();
    }
    // Mission 1's tutorial, when there is one, is Tutorial::Obj: the control hooks ask it.
    if (Ambiencesource && LevelsHandler::Obj) {
        int theme = LevelsHandler::Obj->Themeindex;
        if (theme >= 0 && theme < static_cast<int>(Themeambiences.size()) &&
            Themeambiences[theme]) {
            Ambiencesource->setClip(Themeambiences[theme]);
            Ambiencesource->play();
        }
    }
    setActive(Chopperalertmessageobj, false);

    if (const LevelInfo* d = Currentlevelinfo()) {
        using Part = LevelInfo::Bodyparttarget;
        Leveltarget = d->Totaltarget;
        // Comparing each flag with the one body part of this mission leaves at most one of the
        // four true, and none for any other kind of target.
        Brainshot = d->Levelbodyparttarget == Part::Brain;
        Heartshot = d->Levelbodyparttarget == Part::Heart;
        Lungshot = d->Levelbodyparttarget == Part::Lungs;
        Weakpointshot = d->Levelbodyparttarget == Part::Weakpoint;
        if (Leveltargettext) Leveltargettext->text = d->Leveltargettextstring;
        Leveltimervalue = static_cast<float>(d->Leveltimervalue);
    } else {
        engine::Log::error("------ UIcontrol: no mission definitions in this scene ------");
    }
    // Replaces whatever Mapset held during awake, so the later steps that show the map act on this
    // object.
    if (Mapcanvasref::Obj) Mapset = &Mapcanvasref::Obj->object();

    CloseLevelobjectivepopup();
    invoke("EnableAllCameracomponents", 5.0f);
    invoke("EnableBlackscreen", 3.5f);
    setActive(Introscreen, true);
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::InGame, Clampedlevel(kMissionCount),
                                        0);
}

// Requires the controls to be visible in the hierarchy, not merely switched on themselves, and the
// mission to be still running. Desktopkeys uses it to ignore keys during the intro and after the
// result.
bool UIcontrol::Controlsshown() const {
    return Allcontrols && Allcontrols->activeInHierarchy() && !Levelfinishedstatus &&
           !Dontrunupdatenow;
}

void UIcontrol::Desktopkeys() {
    // The keyboard drives the same handlers as the on-screen controls, and only while those
    // are on screen.
    using engine::Input;
    if (!Controlsshown()) return;
    // A key stands for its control, so it waits while the tutorial has that control blocked.
    auto open = [](engine::Ref<engine::UiImage> Tutorial::*control) {
        return !Tutorial::Obj || Tutorial::Allows(Tutorial::Obj->*control);
    };
    // The back key closes a card over play before it pauses: the pause panel used to open on
    // top of the objective, and the card stayed up after resuming.
    const bool objectiveShown = Leveltargetpopup && Leveltargetpopup->activeSelf();
    const bool helpShown = Infraredhelp && Infraredhelp->activeSelf();
    const bool paused = Pauseset && Pauseset->activeSelf();
    // Away from the window the hunt would go on without the player: it waits on the pause panel.
    if (Input::focusLost() && !paused && open(&Tutorial::Pausebtn)) {
        Showpauseset();
        return;
    }
    // One press closes one card, the objective before the help. With both open, the first two
    // presses close them and the third opens the pause panel.
    if (Input::backPressed() && !paused && (objectiveShown || helpShown)) {
        if (objectiveShown)
            CloseLevelobjectivepopup();
        else
            setActive(Infraredhelp, false);
    } else if (Input::backPressed() && open(&Tutorial::Pausebtn)) {
        if (paused)
            Hidepauseset();
        else
            Showpauseset();
    }
    // Read after the pause handling above, so a back press that has just paused the game also
    // blocks zoom and crouch in the same update.
    if (engine::Time::timeScale() == 0.0f) return;
    if (Input::getKeyDown("z") && open(&Tutorial::Zoombtn)) CheckZoomstatus();
    if (Input::getKeyDown("c") && open(&Tutorial::Crouchbtn)) CheckCrouchStatus();
}

void UIcontrol::update() {
    Desktopkeys();
}

// The order matters. Steps that can end the mission come first, each followed by a check, so
// nothing later runs on a finished mission. The lens step stands before the resume check and
// therefore keeps draining or refilling while the offer is open, whereas the mission clock waits.
void UIcontrol::fixedUpdate() {
    if (Dontrunupdatenow || Levelfinishedstatus) return;
    Devshortcuts();
    if (Levelfinishedstatus) return;  // Space may have just won it
    if (Isresumepageopened) Resumecountdown(engine::Time::deltaTime());
    if (Levelfinishedstatus) return;  // the countdown ran out
    Xraylensstep(engine::Time::deltaTime());
    if (Isresumepageopened || Levellost) return;

    if (Leveltimervalue > 0.0f) {
        Leveltimervalue -= engine::Time::deltaTime();
        // The step that crosses zero leaves the clock slightly negative. Limiting the displayed
        // value makes it read 0:00 instead of a negative time. For example, 90.5 seconds gives Min
        // 1 and Sec 30, shown as "1:30".
        float r = std::max(Leveltimervalue, 0.0f);
        Min = static_cast<int>(std::floor(r / 60.0f));
        Sec = static_cast<int>(std::floor(r - 60.0f * static_cast<float>(Min)));
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%d:%02d", Min, Sec);
        nicetime = buffer;
        if (Leveltimertext) Leveltimertext->text = nicetime;
    } else if (Levelselected != 1) {
        Timeisup();
    }
}

void UIcontrol::Timeisup() {
    // The page sets Isresumepageopened, so this runs once per expiry.
    ShowResuemPage();
}

void UIcontrol::Devshortcuts() {
    // Read from a fixed step, a press counts once even on frames that hold no step or several.
    if (!DevMode::Enabled) return;
    using engine::Input;
    if (Input::getKeyDown("x")) ChangeallAItoxraymode();
    if (Input::getKeyDown("n")) ChangeallAItonormalmode();
    if (Input::getKeyDown("space")) ShowLevelComplete();
}

// Writes the progress as "3 / 10". The text does not follow the counters by itself, so this has to
// be called again whenever Noofdinoskilled or Leveltarget changes.
void UIcontrol::Settarget() {
    if (Targettext)
        Targettext->text = std::to_string(Noofdinoskilled) + " / " + std::to_string(Leveltarget);
}

// Ends the intro: camera components, controls and map come on together and the intro screen goes.
// Clearing Dontrunupdatenow lets fixedUpdate and the keyboard work if they were held.
void UIcontrol::EnableAllCameracomponents() {
    if (playercontroller::Obj) playercontroller::Obj->EnableCameracomponentsstatus(true);
    setActive(Allcontrols, true);
    setActive(Mapset, true);
    setActive(Introscreen, false);
    Dontrunupdatenow = false;
}

void UIcontrol::EnableBlackscreen() {
    setActive(Blackscreen, true);
    invoke("Showlevelobjectivepopup", 1.5f);
}

// Fills the card from the same mission entry that start used, then opens it. Without an entry the
// card still opens, with the texts and image it already had.
void UIcontrol::Showlevelobjectivepopup() {
    if (const LevelInfo* d = Currentlevelinfo()) {
        if (Levelobjectivetext) Levelobjectivetext->text = d->Leveltargettextstring;
        if (Levelobjectivetargettext)
            Levelobjectivetargettext->text = std::to_string(d->Totaltarget);
        if (Levelobjectiveimage && d->Leveltypeimagetype)
            Levelobjectiveimage->sprite = d->Leveltypeimagetype;
    }
    setActive(Leveltargetpopup, true);
}

void UIcontrol::CloseLevelobjectivepopup() {
    setActive(Leveltargetpopup, false);
}

// Halts the creatures in three ways: dinosaurs through their own bound method, rescue animals by
// switching off the Animator, and flyers by switching off the NavMeshAgent. EnableEngageallAgents
// mirrors these steps, so a change to one needs the matching change in the other.
void UIcontrol::DisEngageallAgents() {
    for (engine::Behaviour* dino : AllAIbehaviours) callOn(dino, "Disablecompnents");
    for (engine::Behaviour* animal : Allrescueanimals) enableOn<engine::Animator>(animal, false);
    for (engine::Behaviour* flyer : Allflyingdinos) enableOn<engine::NavMeshAgent>(flyer, false);
}

void UIcontrol::EnableEngageallAgents() {
    // Dead dinosaurs keep themselves off in Enablecompnents.
    for (engine::Behaviour* dino : AllAIbehaviours) callOn(dino, "Enablecompnents");
    for (engine::Behaviour* animal : Allrescueanimals) enableOn<engine::Animator>(animal, true);
    for (engine::Behaviour* flyer : Allflyingdinos) enableOn<engine::NavMeshAgent>(flyer, true);
}

void UIcontrol::HideallAIshealthbars() {
    for (engine::Behaviour* dino : AllAIbehaviours) callOn(dino, "Hidehealthbar");
    for (engine::Behaviour* animal : Allrescueanimals) callOn(animal, "Hidehealthbar");
}

void UIcontrol::Hidealldinosweakpoints() {
    for (engine::Behaviour* dino : AllAIbehaviours) callOn(dino, "Hideallweakpoints");
}

// Stops game time together with opening the panel. Hidepauseset must be the way out, because
// hiding the panel alone would leave the time scale at 0.
void UIcontrol::Showpauseset() {
    engine::Time::setTimeScale(0.0f);
    setActive(Pauseset, true);
}

void UIcontrol::Hidepauseset() {
    engine::Time::setTimeScale(1.0f);
    setActive(Pauseset, false);
}

void UIcontrol::Gotohomenow() {
    // Victory is recognised by the button label that Showresult writes, so changing or translating
    // "NEXT" there must be matched here.
    bool completed = Nextbuttontext && Nextbuttontext->text == "NEXT";
    if (completed && AdManager::instance && !AdManager::Checkisanyupgradepopupopened &&
        AdManager::Checkanyupgradepopupinlevelcomplete()) {
        // Marks the offer as used, so a second press on the button no longer stops here and goes
        // home directly.
        AdManager::Checkisanyupgradepopupopened = true;
        return;  // the offer's own closing goes home
    }
    Gohome();
}

// Example: after winning mission 3 with an upgrade offer open, Checkgiftpopup sets giftWaiting_.
// Closing the offer arrives here and shows the gift, and closing the gift lets Freegiftclosed go
// home. Without a waiting gift the trip home starts at once.
void UIcontrol::Gohomeforpopups() {
    // The offer has closed over a gift that waited for it: the gift first, then home.
    if (giftWaiting_) {
        giftWaiting_ = false;
        homeAfterGift_ = true;
        Showfreegiftpopup();
        return;
    }
    Gohome();
}

void UIcontrol::Gohome() {
    // The player may leave from the pause panel, where the time scale is 0; it has to be running
    // again before the next scene.
    engine::Time::setTimeScale(1.0f);
    if (Loadingtext && !RandomLoadingtexts.empty()) {
        int pick = engine::Random::range(0, static_cast<int>(RandomLoadingtexts.size()));
        Loadingtext->text = RandomLoadingtexts[static_cast<std::size_t>(pick)];
        Loadinganim::Lasthint = Loadingtext->text;  // one screen, one hint, all the way home
    }
    setActive(Loadingset, true);
    Loadinganim::Levelname = "Menu";
    // Static fields carry this past the end of the current scene. A win on mission 4 passes 5,
    // while a loss or an early exit passes 4 again.
    Missionselectionpage::Returningmission = won_ ? Levelselected + 1 : Levelselected;
    engine::Engine::current().scenes().loadSceneAsync("Loading");
}

void UIcontrol::ChangeallAItoxraymode() {
    switchLook(true);
}

void UIcontrol::ChangeallAItonormalmode() {
    switchLook(false);
}

// Both looks take the same path, and the flag picks the method name of each pair. Materials are
// switched through the registered members, colour effects are enabled only for x-ray, and the
// theme and tinted objects follow. A member whose class does not bind the chosen name is skipped.
void UIcontrol::switchLook(bool xray) {
    // Copies: a member may leave its registry while it switches.
    auto dinos = AllAIbehaviours;
    for (engine::Behaviour* dino : dinos)
        callOn(dino, xray ? "Applyxraymaterial" : "Applynormalmaterial");
    auto flyers = Allflyingdinos;
    for (engine::Behaviour* flyer : flyers)
        callOn(flyer, xray ? "EnableInfraredmaterialsnow" : "EnableDefaultmaterialsnow");
    for (auto* effect :
         engine::Engine::current().findObjectsOfType<engine::ColorAdjustEffect>(true))
        effect->setEnabled(xray);
    if (Themehandler::Obj) {
        if (xray)
            Themehandler::Obj->ChangetoXraymode();
        else
            Themehandler::Obj->Changetonormalmode();
    }
    auto tinted = Allinfraredobjects;
    for (engine::Behaviour* o : tinted)
        callOn(o, xray ? "ChangetoInfraredcolor" : "Changetonormalcolor");
    engine::Log::info(xray ? "------ x-ray look ------" : "------ normal look ------");
}

void UIcontrol::CheckCash() {
    if (Totalcoinstext) Totalcoinstext->text = std::to_string(Upgradepage::CheckCash());
}

// ---- how a mission ends ----

void UIcontrol::ShowLevelComplete() {
    if (Levelfinishedstatus) return;
    // Set before the rating step: a failure check that falls due while its popup is up (the
    // last dinosaur's "none left alive") must not end the mission.
    Levelfinishedstatus = true;
    if (!AdManager::instance) {
        Levelcompletion();
        return;
    }
    // The rating step may answer after this object is gone, for instance after a scene change. The
    // callback therefore holds a reference it can test instead of a bare this.
    engine::Ref<UIcontrol> self(this);
    AdManager::instance->ShowRatePopWithCallback(Levelselected, [self] {
        if (self) self->Levelcompletion();
    });
}

// Shared end of both outcomes. It closes the pause panel, which also restores the time scale,
// along with the resume offer and the open cards, before showing the result. Only a loss halts the
// creatures. won_ is kept for Gohome, which needs it to choose the next mission.
void UIcontrol::Showresult(bool won) {
    Levelfinishedstatus = true;
    won_ = won;
    // The clock as it stopped, lost or won; a mission without a limit never wrote it.
    if (Totaltime) Totaltime->text = nicetime.empty() ? "--:--" : nicetime;
    Enableshoot = false;
    Hidepauseset();
    if (!won) DisEngageallAgents();
    HideResumepage();
    // Nothing of the play is left open over or under the result.
    CloseLevelobjectivepopup();
    setActive(Infraredhelp, false);
    if (Levelstatstext) Levelstatstext->text = won ? "LEVEL COMPLETE" : "LEVEL FAIL";
    if (Levelcaptiontext)
        Levelcaptiontext->text = won ? "AMAZING PERFORMANCE" : "BETTER LUCK NEXT TIME";
    setActive(Allcontrols, false);
    setActive(Levelcompleteset, true);
    if (Nextbuttontext) Nextbuttontext->text = won ? "NEXT" : "RETRY";
    if (Totalkills) Totalkills->text = std::to_string(Noofdinoskilled);
    if (Totalheadshots) Totalheadshots->text = std::to_string(Noofheadshots);
}

// Runs after the rating step, or directly when there is no AdManager. ShowLevelComplete has
// already set Levelfinishedstatus, so this method must not test that flag or the win would be
// dropped.
void UIcontrol::Levelcompletion() {
    if (Crosspromotiontile)
        Crosspromotiontile->Advertisementgames = Internaladvertisement::Games::Game1;
    Showresult(true);
    int reward = 0;
    // Rewards are indexed by the mission number itself: mission 4 reads entry 4, unlike
    // Currentlevelinfo, which reads entry 3. A number outside the table pays 0 and is logged, but
    // the mission still counts as won.
    if (Levelselected >= 0 && Levelselected < static_cast<int>(LevelRewardvalues.size()))
        reward = LevelRewardvalues[static_cast<std::size_t>(Levelselected)];
    else
        engine::Log::error("------ UIcontrol: no reward for mission " +
                           std::to_string(Levelselected) + " ------");
    if (Totalreward) Totalreward->text = std::to_string(reward);
    {
        // The unlock and the pay land together or not at all.
        services::StoreTransaction win(services::Prefs::store());
        // The stored number only grows. Winning mission 5 with 5 stored writes 6, while replaying
        // mission 2 leaves it alone. The default of 1 makes the first mission open on a new
        // installation.
        if (Levelselected >= services::Prefs::GetInt(Upgradepage::Totalmissionsunlocked, 1))
            services::Prefs::SetInt(Upgradepage::Totalmissionsunlocked, Levelselected + 1);
        Upgradepage::Addcash(reward);
    }
    Playothersoundsource(2);
    if (Ambiencesource) Ambiencesource->stop();
    // Comes after the transaction block so that the displayed total includes the reward.
    CheckCash();
    invoke("Checkgiftpopup", 2.0f);
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::LC, Levelselected, 0);
}

void UIcontrol::Checkgiftpopup() {
    // A gift follows every third mission: 3, 6, 9 and so on. If an upgrade offer is open at that
    // moment, the gift is only noted and Gohomeforpopups shows it later.
    if (Levelselected % 3 != 0) return;
    if (Watchvideoupgradescript::Obj && Watchvideoupgradescript::Obj->Popupopened) {
        giftWaiting_ = true;
        return;
    }
    Showfreegiftpopup();
}

// Closing the gift leads home only if Gohomeforpopups opened it on the way there; otherwise the
// player stays on the result page.
void UIcontrol::Freegiftclosed() {
    if (!homeAfterGift_) return;
    homeAfterGift_ = false;
    Gohome();
}

void UIcontrol::Showfreegiftpopup() {
    setActive(Freegiftpopup, true);
}

// Does nothing once an ending has begun, so a failure that falls due during the rating step cannot
// replace a win. A loss pays nothing and leaves the unlocked missions as they are.
void UIcontrol::ShowLevelFail() {
    if (Levelfinishedstatus) return;
    if (Crosspromotiontile)
        Crosspromotiontile->Advertisementgames = Internaladvertisement::Games::Game2;
    Showresult(false);
    if (Totalreward) Totalreward->text = "0";
    Playothersoundsource(3);
    if (Ambiencesource) Ambiencesource->stop();
    CheckCash();
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::LF, Levelselected, 0);
}

// Offers a second chance instead of ending the mission at once. The creatures are halted here and
// released by Resumegame, while Isresumepageopened makes fixedUpdate run the offer's countdown in
// place of the mission clock.
void UIcontrol::ShowResuemPage() {
    if (Levelfinishedstatus || Levellost) return;
    DisEngageallAgents();
    // The offer reads alone, as the result does.
    CloseLevelobjectivepopup();
    setActive(Infraredhelp, false);
    timervalue = kResumeseconds;
    // The three page designs take turns across sessions through the stored number: 0, 1, 2, then 0
    // again. A stored value outside that range shows design 0.
    int look = services::Prefs::GetInt(kResumerotationkey, 0);
    if (look < 0 || look > 2) look = 0;
    for (engine::SceneObject* v : Resumessets) setActive(v, false);
    if (look < static_cast<int>(Resumessets.size()))
        setActive(Resumessets[static_cast<std::size_t>(look)], true);
    for (engine::UiImage* fill : Resumefillimg)
        if (fill) fill->setFillAmount(1.0f);
    setActive(Resumepageset, true);
    Isresumepageopened = true;
    int next = services::Prefs::GetInt(kResumerotationkey, 0) + 1;
    services::Prefs::SetInt(kResumerotationkey, next > 2 || next < 0 ? 0 : next);
    // The clock tells why the offer appeared. At -0.01 time has run out and the time version is
    // shown; with 40 seconds left the page offers health.
    const bool forTime = Leveltimervalue < 0.0f;
    if (Resumetyptext) Resumetyptext->text = forTime ? "GET FULL TIME!" : "GET FULL HEALTH!";
    for (engine::SceneObject* o : Resumetimeobjs) setActive(o, forTime);
    for (engine::SceneObject* o : Resumehealthobjs) setActive(o, !forTime);
    // Each dinosaur re-runs its current state's entry actions when it moves again.
    for (engine::Behaviour* dino : AllAIbehaviours)
        if (auto* d = dynamic_cast<AIbehaviour*>(dino)) d->StateChanged = false;
    for (engine::Behaviour* flyer : Allflyingdinos)
        if (auto* f = dynamic_cast<Flyingdino*>(flyer)) f->StateChanged = false;
    Playothersoundsource(4);
}

// Drains the fill images from 1 to 0 over kResumeseconds. When the time is used up the page is
// closed and the mission is lost, which fixedUpdate notices through Levelfinishedstatus.
void UIcontrol::Resumecountdown(float step) {
    timervalue -= step;
    for (engine::UiImage* fill : Resumefillimg)
        if (fill) fill->setFillAmount(std::max(timervalue, 0.0f) / kResumeseconds);
    if (timervalue <= 0.0f) {
        timervalue = kResumeseconds;
        HideResumepage();
        ShowLevelFail();
    }
}

void UIcontrol::HideResumepage() {
    setActive(Resumepageset, false);
    Isresumepageopened = false;
}

// Needs both an AdManager and an open offer. The answer comes later, so the callback checks the
// object, the offer and the mission again before it resumes.
void UIcontrol::Watchvideobuttonclicked() {
    if (!AdManager::instance || !Isresumepageopened) return;
    engine::Ref<UIcontrol> self(this);
    AdManager::instance->ShowRewardVideoWithCallback([self](bool rewarded) {
        // A late success after the countdown ran out must not revive a finished mission.
        if (rewarded && self && self->Isresumepageopened && !self->Levelfinishedstatus)
            self->Resumegame();
    });
}

// Restores only what was lost. A player who died with 40 seconds left gets full health and
// continues at 40, while one who ran out of time gets the mission's whole limit again.
void UIcontrol::Resumegame() {
    HideResumepage();
    EnableEngageallAgents();
    if (playercontroller::Obj && playercontroller::Obj->IsDead) {
        playercontroller::Obj->IsDead = false;
        playercontroller::Obj->hitpoints = 100.0f;
        if (Healthvalue) Healthvalue->setFillAmount(1.0f);
    }
    if (Leveltimervalue <= 0.0f) {
        if (const LevelInfo* d = Currentlevelinfo())
            Leveltimervalue = static_cast<float>(d->Leveltimervalue);
    }
}

// ---- in-level controls ----

void UIcontrol::Shootnow() {
    Enableshoot = true;
    // Takes the last touch in the list as the firing finger. With no touch, as with a mouse, the
    // id is -1, the same value Stopshootnow puts back on release.
    const auto& touches = engine::Input::touches();
    Virtualjoystick::Fingerid1 = touches.empty() ? -1 : touches.back().fingerId;
}

void UIcontrol::Stopshootnow() {
    Enableshoot = false;
    Virtualjoystick::Fingerid1 = -1;
    if (Tutorial::Obj) Tutorial::Obj->Shotfinished();
}

// One call zooms in and the next zooms out. The flag flips before the tutorial is told, and the
// crosshair is hidden for as long as the zoom lasts.
void UIcontrol::CheckZoomstatus() {
    Enablezoom = !Enablezoom;
    if (Tutorial::Obj) Tutorial::Obj->Zoomtoggled();
    if (Enablezoom) {
        if (Crosshair) Crosshair->object().setActive(false);
        Playothersoundsource(1);
    } else {
        Playothersoundsource(0);
        if (Crosshair) Crosshair->object().setActive(true);
    }
}

// Toggles between crouching and standing. The flag, camera trigger, tutorial and sound must agree,
// so CheckJumpfunc calls this to stand up instead of clearing the flag itself. A missing player or
// camera animator only skips the animation.
void UIcontrol::CheckCrouchStatus() {
    CheckCrouch = !CheckCrouch;
    engine::Animator* cam = playercontroller::Obj ? playercontroller::Obj->Playercamanim : nullptr;
    if (CheckCrouch) {
        if (cam) cam->setTrigger("Crouchmode");
        if (Tutorial::Obj) Tutorial::Obj->Crouchswitched(true);
        Playothersoundsource(5);
    } else {
        if (cam) cam->setTrigger("Normalmode");
        if (Tutorial::Obj) Tutorial::Obj->Crouchswitched(false);
        Playothersoundsource(6);
    }
}

void UIcontrol::CheckJumpfunc() {
    if (Tutorial::Obj) Tutorial::Obj->Jumppressed();
    if (CheckCrouch)
        CheckCrouchStatus();  // a jump while crouched only stands up
    else
        CheckJump = true;
}

void UIcontrol::DisableJumpe() {
    CheckJump = false;
}

// Starts the lens by setting the pair of values that Xraylensstep reads as draining. The button
// stays disabled until the charge is full again, so the lens cannot be restarted halfway.
void UIcontrol::EnableXraylensnow() {
    ChangeallAItoxraymode();
    Resetxrayfill = true;
    if (Xrayfillimg) Xrayfillimg->setFillAmount(0.0f);
    if (Xraylensbutton) Xraylensbutton->setEnabled(false);
    Xrayfillcountvar = 0;
}

// Two fields form three phases: Resetxrayfill true with count 0 drains the charge, false with
// count 1 refills it, and false with count 0 is ready and does nothing. Draining takes kXrayCharge
// seconds from full, and refilling takes kXrayCharge / kXrayRefillRate. Reaching either end sets
// the charge exactly to that limit, so overshoot is not carried into the next phase.
void UIcontrol::Xraylensstep(float step) {
    if (Resetxrayfill && Xrayfillcountvar == 0) {
        Xrayfilltimervalue -= step;
        if (Xrayfillimg) Xrayfillimg->setFillAmount(Xrayfilltimervalue / kXrayCharge);
        if (Xrayfilltimervalue <= 0.0f) {
            Xrayfilltimervalue = 0.0f;
            ChangeallAItonormalmode();
            Xrayfillcountvar = 1;
            Resetxrayfill = false;
        }
    } else if (!Resetxrayfill && Xrayfillcountvar == 1) {
        Xrayfilltimervalue += step * kXrayRefillRate;
        if (Xrayfilltimervalue >= kXrayCharge) {
            Xrayfilltimervalue = kXrayCharge;
            Xrayfillcountvar = 0;
            if (Xraylensbutton) Xraylensbutton->setEnabled(true);
        }
        if (Xrayfillimg) Xrayfillimg->setFillAmount(Xrayfilltimervalue / kXrayCharge);
    }
}

void UIcontrol::Showinfraredhelp() {
    // One lesson at a time: during the tutorial's cards it waits for the next mission.
    if (Tutorial::Obj) return;
    // The tutorial check comes before the key is written, so a lesson held back there is still due
    // later.
    if (services::Prefs::GetString(kInfraredhelpkey, "") == "Shown") return;
    services::Prefs::SetString(kInfraredhelpkey, "Shown");
    setActive(Infraredhelp, true);
}

// The index fixes the order of Othersoundclips: 0 zoom out, 1 zoom in, 2 win, 3 loss, 4 resume
// offer, 5 crouch, 6 stand up. An index outside the list plays nothing. All share one source, so a
// new sound cuts off the one before.
void UIcontrol::Playothersoundsource(int indexvalue) {
    if (!Othersoundsource || indexvalue < 0 ||
        indexvalue >= static_cast<int>(Othersoundclips.size()))
        return;
    Othersoundsource->stop();
    Othersoundsource->setClip(Othersoundclips[static_cast<std::size_t>(indexvalue)]);
    Othersoundsource->play();
}
