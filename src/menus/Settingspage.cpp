/*
 * Runs the settings panel: it applies the stored graphics step, switches the sound for the run,
 * and passes the legal buttons on to the ad manager. Waking applies the quality and then hides the
 * panel. Settingsup shows it again and refreshes both groups of buttons, while SettingsDown starts
 * the closing animation and leaves the hiding to Disablenow. A quality change goes to the store
 * first, and CheckQualitysettins then reads it back and applies it.
 */
#include "menus/Settingspage.h"

#include "menus/Menupage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "player/Checkslidervalue.h"
#include "shell/AdManager.h"

Settingspage* Settingspage::Obj = nullptr;
bool Settingspage::IsMute = false;
std::string Settingspage::Qualitylevelis = "Qualitylevel";

// These values repeat the initial ones above, so a change to one set needs the same change in the
// other.
PRIMAL_STATIC_RESET(Settingspage, {
    Settingspage::Obj = nullptr;
    Settingspage::IsMute = false;
    Settingspage::Qualitylevelis = "Qualitylevel";
});

void Settingspage::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Settingspage, Settingsup);
    PRIMAL_BIND(t, Settingspage, SettingsDown);
    PRIMAL_BIND(t, Settingspage, ShowMenunow);
    PRIMAL_BIND(t, Settingspage, Disablenow);
    PRIMAL_BIND(t, Settingspage, Changequalitysettins);
    PRIMAL_BIND(t, Settingspage, CheckQualitysettins);
    PRIMAL_BIND(t, Settingspage, Soundonfunc);
    PRIMAL_BIND(t, Settingspage, Soundofffunc);
    PRIMAL_BIND(t, Settingspage, CheckSoundStatus);
    PRIMAL_BIND(t, Settingspage, Privacypolicyclicked);
    PRIMAL_BIND(t, Settingspage, Termsbuttonclicked);
}

// The stored step is not the engine's level: step 1 (Med) gives level 2, and step 2 (High) gives
// level 4.
int Settingspage::Enginequalitylevel(Qualitysettingstab step) {
    switch (step) {
        case Qualitysettingstab::Low:
            return 1;  // Fast
        case Qualitysettingstab::Med:
            return 2;  // Simple
        case Qualitysettingstab::High:
            return 4;  // Beautiful
    }
    return 2;
}

void Settingspage::awake() {
    Obj = this;
    if (!services::Prefs::HasKey(Qualitylevelis)) services::Prefs::SetInt(Qualitylevelis, 1);
    // Applied here as well as on opening, so the stored quality takes effect even in a run that
    // never opens the panel.
    CheckQualitysettins();
    // The sensitivity slider under this panel wakes only when the panel first opens; publish
    // the stored step now, or a run that never opens the settings would look at step 3.
    Checkslidervalue::Sensitivityvalue = Checkslidervalue::Storedvalue();
    object().setActive(false);
}

void Settingspage::onDestroy() {
    if (Obj == this) Obj = nullptr;
}

void Settingspage::Settingsup() {
    cancelInvoke("Disablenow");  // a close still pending must not hide the panel just opened
    object().setActive(true);
    if (Setanim) Setanim->setTrigger("Setin");
    CheckSoundStatus();
    CheckQualitysettins();
}

void Settingspage::SettingsDown() {
    if (Setanim) Setanim->setTrigger("Setout");
    Menupage::Showfadeobj();
    // The one-second wait leaves the closing animation time to play; hiding at once would cut it
    // off. The string has to match the method's name.
    invoke("Disablenow", 1.0f);
    Menupage::Playbuttonsound();
}

void Settingspage::ShowMenunow() {
    SettingsDown();
}

void Settingspage::Disablenow() {
    object().setActive(false);
}

void Settingspage::Changequalitysettins(int indexvalue) {
    services::Prefs::SetInt(Qualitylevelis, indexvalue);
    CheckQualitysettins();
}

void Settingspage::CheckQualitysettins() {
    switch (services::Prefs::GetInt(Qualitylevelis, 1)) {
        case 0:
            Currentqualitysettings = Qualitysettingstab::Low;
            break;
        case 1:
            Currentqualitysettings = Qualitysettingstab::Med;
            break;
        case 2:
            Currentqualitysettings = Qualitysettingstab::High;
            break;
        default:
            break;  // keep the step chosen before
    }
    // The buttons are all blackened first, so only the current step's button ends up white.
    for (engine::UiImage* button : Graphicsquailtybuttons)
        if (button) button->color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    engine::QualitySettings::setQualityLevel(Enginequalitylevel(Currentqualitysettings));
    if (engine::UiImage* bright =
            Graphicsquailtybuttons[static_cast<std::size_t>(Currentqualitysettings)])
        bright->color = glm::vec4(1.0f);
}

void Settingspage::Soundonfunc() {
    // IsMute has to change before CheckSoundStatus, which picks the face from it.
    IsMute = false;
    CheckSoundStatus();
    engine::AudioListener::setVolume(1.0f);
}

void Settingspage::Soundofffunc() {
    IsMute = true;
    engine::AudioListener::setVolume(0.0f);
    CheckSoundStatus();
}

// Hides both faces, then shows the one for the opposite action, so Soundon appears while muted. It
// also plays the button sound, so Settingsup needs no such call of its own.
void Settingspage::CheckSoundStatus() {
    if (Soundon) Soundon->setActive(false);
    if (Soundoff) Soundoff->setActive(false);
    if (engine::SceneObject* face = IsMute ? Soundon : Soundoff) face->setActive(true);
    Menupage::Playbuttonsound();
}

void Settingspage::Privacypolicyclicked() {
    if (AdManager::instance) AdManager::instance->Privacypolicybuttonfunction();
}

void Settingspage::Termsbuttonclicked() {
    if (AdManager::instance) AdManager::instance->Termsofserviceuttonfunction();
}
