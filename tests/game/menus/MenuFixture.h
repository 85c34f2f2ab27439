/*
 * Builds a small but fully wired menu scene in memory, so that tests can call page methods, step
 * time and look at which objects are active. A test first writes any preferences or static values
 * it needs, then calls the build step, and only then uses the page pointers, which are null until
 * that point. The helpers that open a page also advance time, because page changes are spread over
 * frames. Tests share no store: each fixture object installs its own and takes it out again at the
 * end.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menus/Menupage.h"
#include "menus/Missionselectionpage.h"
#include "menus/Settingspage.h"
#include "menus/Upgradepage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace menutest {

/// Missions 4 and 6 are infrared missions in the fixture.
inline bool infraredMission(int mission) {
    return mission == 4 || mission == 6;
}

/// A menu scene reduced to its pages and the objects they switch: the main menu with the fade
/// and the click, mission selection with 30 lock/unlock pairs and a scroll bar, the armoury with
/// 30 guns (odd ones with infrared, gun i costs i × 1000) and the settings panel. Optionally the
/// game manager, whose page events are recorded.
class MenuScene : public ::testing::Test {
  protected:
    using Page = AdManager::PageType;

    MenuScene() { services::Prefs::install(store); }
    // The destructor body runs before the members are destroyed, so the preferences let go of the
    // store while the world still exists.
    ~MenuScene() override { services::Prefs::install(nullptr); }

    // One controller is created on first use and shared by every page animator and the gun table.
    // It declares the three triggers and a single state, with no transitions added, so page timing
    // in the tests does not depend on animation clips.
    static std::shared_ptr<const engine::AnimatorController> pageAnimator() {
        static const auto controller = [] {
            auto c = std::make_shared<engine::AnimatorController>("Page");
            c->addParameter("Setin", engine::AnimatorParameterType::Trigger);
            c->addParameter("Setout", engine::AnimatorParameterType::Trigger);
            c->addParameter("Rotateonce", engine::AnimatorParameterType::Trigger);
            c->addState("Shown", 1.0f, true);
            return c;
        }();
        return controller;
    }

    // The active flag is applied after creation, so an object asked for as hidden still exists and
    // can be linked to and parented.
    engine::SceneObject& object(const std::string& name, engine::SceneObject* parent = nullptr,
                                bool active = true) {
        auto& o = world.create(name, parent);
        o.setActive(active);
        return o;
    }
    engine::Text& text(const std::string& name, engine::SceneObject* parent) {
        return object(name, parent).addComponent<engine::Text>();
    }

    /// Builds the scene and runs its first frame (creation and start).
    void build(bool withGameManager) {
        // The pages refer to each other's objects, so all of them are wired in one callback; every
        // link below is set before the first frame is stepped.
        world.build([&] {
            // Without the manager the pointer stays null and the event list stays empty, which
            // lets tests cover pages running on their own.
            if (withGameManager) {
                auto& gm = object("Gamemanager");
                manager = &gm.addComponent<AdManager>();
                manager->IsMenuLoaded = true;  // the menu is this scene: no second opening
                // The third argument of the event is dropped; tests compare just the page type and
                // the level.
                manager->Pageevents.addListener(
                    [this](Page p, int lvl, int) { events.emplace_back(p, lvl); });
            }
            auto& m = object("Menupage");
            menu = &m.addComponent<Menupage>();
            menu->Setanim = &m.addComponent<engine::Animator>(pageAnimator());
            menu->Fadeobj = &object("Fadeobj", nullptr, false);
            menu->Bgimage = &object("Bgimage").addComponent<engine::UiImage>();
            menu->Availablecointstext = &text("Menucash", nullptr);
            auto& click = object("Buttonsound").addComponent<engine::AudioSource>();
            click.setClip(engine::AudioSynth::uiClick("click"));
            menu->Butttonsound = &click;

            auto& s = object("Missionselectionpage");
            missions = &s.addComponent<Missionselectionpage>();
            missions->Setanim = &s.addComponent<engine::Animator>(pageAnimator());
            // The loop index is zero-based while names and modes use mission numbers: k = 3 makes
            // "Missionbutton4", which is an infrared mission. Locks, unlocks and modes are pushed
            // together so that the same index means the same mission in all three lists.
            for (int k = 0; k < Missionselectionpage::kMissionCount; ++k) {
                auto& button = object("Missionbutton" + std::to_string(k + 1), &s);
                missions->Totallocks.push_back(&object("Locked", &button));
                missions->Totalunlocks.push_back(&object("Unlocked", &button));
                missions->Alllevelsmodes.push_back(
                    infraredMission(k + 1) ? Missionselectionpage::Leveltype::Infraredmode
                                           : Missionselectionpage::Leveltype::Normallevel);
            }
            missions->_scrollrectref = &object("Scrollbar", &s).addComponent<engine::Scrollbar>();

            auto& u = object("Upgradepage");
            armoury = &u.addComponent<Upgradepage>();
            armoury->Setanim = &u.addComponent<engine::Animator>(pageAnimator());
            armoury->Upgradecam = &object("Upgradecam");
            // This object is both the parent of the gun models and the one whose animator turns
            // them.
            auto& table = object("Allweapons");
            armoury->Allweapons = &table;
            armoury->Gunanim = &table.addComponent<engine::Animator>(pageAnimator());
            // Stats, cost and model are pushed in the same pass and must stay aligned by index.
            // Gun 5, for example, gets power 15, damage 30, 7 bullets, infrared enabled and a cost
            // of 5000; gun 0 costs nothing.
            for (int i = 0; i < Upgradepage::kGunCount; ++i) {
                Upgradepage::Weapons w;
                w.Powervalue = 10 + i;
                w.Damage = 20 + 2 * i;
                w.Bullets = 5 + i % 3;
                w.Weaponinfrared = i % 2 ? Upgradepage::Weapons::Infrared::ENABLE
                                         : Upgradepage::Weapons::Infrared::DISABLE;
                armoury->UpgradeWeapons.push_back(w);
                armoury->Bikescosts.push_back(i * 1000);
                armoury->Allguns.push_back(&object("Gun" + std::to_string(i), &table));
            }
            // Themes cycle through 1 to 5: mission 5 gets theme 5, mission 6 gets 1 again, and
            // mission 30 gets 5.
            for (int mission = 1; mission <= Missionselectionpage::kMissionCount; ++mission)
                armoury->Themenumbers.push_back((mission - 1) % 5 + 1);
            armoury->Menuset = &object("Menuset", nullptr, false);
            armoury->Buytbutton = &object("Buybutton", &u);
            armoury->Playbutton = &object("Playbutton", &u);
            armoury->_Pricetext = &text("Pricetext", &u);
            armoury->Availablecahtext = &text("Armourycash", &u);
            armoury->Assignpower = &text("Power", &u);
            armoury->Assigndamage = &text("Damage", &u);
            armoury->Assignbullets = &text("Bullets", &u);
            armoury->Assinginfraredstatus = &text("Infrared", &u);
            armoury->Nextbutton = &object("Nextgun", &u).addComponent<engine::UiImage>();
            armoury->Previousbutton = &object("Previousgun", &u).addComponent<engine::UiImage>();
            armoury->Infraredtextobj = &object("Infraredtextobj", &u, false);

            auto& p = object("Settingspage");
            settings = &p.addComponent<Settingspage>();
            settings->Setanim = &p.addComponent<engine::Animator>(pageAnimator());
            settings->Soundon = &object("Soundon", &p);
            settings->Soundoff = &object("Soundoff", &p);
            for (int i = 0; i < 3; ++i)
                settings->Graphicsquailtybuttons[static_cast<std::size_t>(i)] =
                    &object("Quality" + std::to_string(i), &p).addComponent<engine::UiImage>();
        });
        // Objects only exist after the callback; this step gives their components a first frame,
        // so tests start from a settled scene.
        world.step();
    }

    /// The mission selection page opened as from the main menu's play button, and settled.
    void openMissions() {
        // Needs a built scene. The wait is a little over a second because the page being left is
        // hidden only after the crossing has finished.
        menu->ShowChallengespage();
        world.stepSeconds(1.1f);
    }
    /// The armoury opened for `mission`, as a pick in mission selection does, and settled.
    void openArmoury(int mission) {
        // The mission has to be set before the armoury opens, as the opening call takes no
        // argument. One frame is enough here because the page is raised directly, without a
        // crossing from another page.
        UIcontrol::Levelselected = mission;
        armoury->Upgradeup();
        world.step();
    }

    // Reads the object's own flag, not its parents', so a child of a hidden page can still count
    // as shown. A null pointer counts as not shown.
    bool shown(const engine::SceneObject* o) const { return o && o->activeSelf(); }
    bool clicked() const { return menu->Butttonsound->isPlaying(); }
    // Call this before the action under test, or a click still playing from an earlier step would
    // satisfy the check.
    void silence() { menu->Butttonsound->stop(); }
    /// Index of the only gun model shown, or -1.
    int shownGun() const {
        int found = -1;
        for (int i = 0; i < static_cast<int>(armoury->Allguns.size()); ++i)
            if (armoury->Allguns[static_cast<std::size_t>(i)]->activeSelf()) {
                // Two or more visible guns give -2, which keeps that case apart from no gun at
                // all.
                if (found >= 0) return -2;
                found = i;
            }
        return found;
    }

    // Declared before the world, so it is constructed first and destroyed last.
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    testing_support::World world;
    // These pointers do not own anything; the objects belong to the world's scene and are valid
    // only as long as it is.
    AdManager* manager = nullptr;
    Menupage* menu = nullptr;
    Missionselectionpage* missions = nullptr;
    Upgradepage* armoury = nullptr;
    Settingspage* settings = nullptr;
    std::vector<std::pair<Page, int>> events;
};

}  // namespace menutest
