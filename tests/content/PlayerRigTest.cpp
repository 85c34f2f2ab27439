/*
 * Plays missions in their real theme scenes and checks the player's guns and on-screen controls. A
 * test names a mission and a gun through static fields, loads the scene of that mission, steps
 * time as far as it needs and then taps or holds buttons as a player would. Expected damage, clip
 * and fire rate are read from the gun table, so new balance values need no change here. Prefs run
 * on a memory store that is put in for each test and taken out after it.
 */
#include <gtest/gtest.h>

#include "content/menu/GunTable.h"
#include "content/theme/GameTables.h"
#include "content/theme/ThemeScene.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "support/World.h"
#include "weapon/GenericShooter_Assault.h"
#include "weapon/genericShooter.h"
#include "weapon/raycastfire.h"

namespace {

/// A mission played in its real theme scene, with the gun of a test's choosing.
class PlayerRig : public ::testing::Test {
  protected:
    PlayerRig() {
        services::Prefs::install(store);
        world.engine().scenes().add("Loading", [](engine::Scene&) {});
        content::addThemeScenes(world.engine().scenes());
    }
    ~PlayerRig() override { services::Prefs::install(nullptr); }

    // Both static fields must be set before the load, because the scene is built for the mission
    // and gun they name. A test may call this again to move on to another mission.
    void play(int mission, int gun) {
        UIcontrol::Levelselected = mission;
        Upgradepage::Gunindexvalue = gun;
        world.engine().scenes().loadScene(content::themeSceneOfMission(mission));
        world.step(2);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void tap(const char* name) {
        engine::SceneObject* o = engine::Ui::findByName(name);
        ASSERT_NE(o, nullptr) << name;
        world.input().tap(engine::Ui::screenCenter(*o));
        world.step(3);
    }
    bool onScreen(const char* name) { return engine::Ui::findByName(name) != nullptr; }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
};

TEST_F(PlayerRig, EveryGunIsBuiltInGunOrderWithItsKindAndOnlyTheCarriedOneShows) {
    play(2, 6);
    playercontroller* p = playercontroller::Obj;
    ASSERT_NE(p, nullptr);
    const auto& guns = content::gunTable();
    ASSERT_EQ(p->Allguns.size(), guns.size());
    for (std::size_t i = 0; i < guns.size(); ++i) {
        engine::SceneObject* set = p->Allguns[i];
        // Passing true makes the search cover inactive objects too, which is needed because every
        // set but the carried one is switched off.
        bool assault = set->getComponentInChildren<GenericShooter_Assault>(true) != nullptr;
        bool sniper = set->getComponentInChildren<genericShooter>(true) != nullptr;
        EXPECT_EQ(assault, guns[i].assault) << i;
        EXPECT_NE(assault, sniper) << i;
        EXPECT_EQ(p->WeaponDamagevalues[i], guns[i].damage) << i;
        EXPECT_EQ(p->Allweaponsammovalues[i], guns[i].clip) << i;
        EXPECT_EQ(set->activeSelf(), i == 6u) << i;
    }
    ASSERT_NE(raycastfire::_instance, nullptr);
    EXPECT_EQ(raycastfire::_instance->Damagevalue, guns[6].damage);
    // An assault gun has no x-ray lens and shows no help for it.
    EXPECT_FALSE(onScreen("Xraylensbutton"));
    EXPECT_FALSE(UIcontrol::Obj->Infraredhelp->activeSelf());
}

TEST_F(PlayerRig, ControlsAppearAtFiveSecondsAndTakeTapsAtOnce) {
    play(2, 0);
    // A missing main camera also passes: the && keeps the name from being read through a null
    // pointer.
    EXPECT_FALSE(engine::Camera::main() && engine::Camera::main()->object().name == "Main Camera");
    world.stepSeconds(5.3f);
    for (const char* name : {"Joystick", "Zoomslider", "Firebutton", "Zoombutton", "Crouchbutton",
                             "Jumpbutton", "Xraylensbutton", "Crosshair", "Healthvalue"})
        EXPECT_TRUE(onScreen(name)) << name;
    EXPECT_EQ(engine::Camera::main()->object().name, "Main Camera");
    // The intro's fade is still going at 5.5 s; a tap on pause must get through it.
    world.stepSeconds(0.2f);
    ASSERT_TRUE(onScreen("Blackscreen"));
    tap("Pausebutton");
    EXPECT_EQ(world.engine().timeScale(), 0.0f);
    EXPECT_TRUE(onScreen("Resumebutton"));
}

TEST_F(PlayerRig, HoldingFireShootsTheCarriedGunAtItsCadence) {
    play(2, 0);
    world.stepSeconds(6.0f);
    auto* gun = playercontroller::Obj->Carriedgun();
    ASSERT_NE(gun, nullptr);
    const auto& def = content::gunTable()[0];
    EXPECT_EQ(gun->currentammo, def.clip);
    EXPECT_EQ(gun->ammo, def.reserve);
    engine::SceneObject* fire = engine::Ui::findByName("Firebutton");
    world.input().press(3, engine::Ui::screenCenter(*fire));
    world.stepSeconds(2.0f);
    world.input().release(3);
    world.step(2);
    // The first shot leaves on the press and the rest follow at the fire rate, with fractions
    // dropped. A rate of 4 a second, for instance, would give 1 + 8 = 9 shots in 2 s. The clip has
    // to hold that many, or the ammo check below no longer fits.
    int expected = 1 + static_cast<int>(2.0f * def.fireRate);
    EXPECT_EQ(Gunhandling::Shotsfired, expected);
    EXPECT_EQ(gun->currentammo, def.clip - expected);
}

// Both runs carry gun 0, so the mission alone decides whether the help shows.
TEST_F(PlayerRig, TheInfraredHelpShowsOnTheFirstSniperMissionOnly) {
    play(2, 0);
    EXPECT_TRUE(UIcontrol::Obj->Infraredhelp->activeSelf());
    play(3, 0);
    EXPECT_FALSE(UIcontrol::Obj->Infraredhelp->activeSelf());
}

}  // namespace
