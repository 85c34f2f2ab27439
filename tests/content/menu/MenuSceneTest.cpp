#include <gtest/gtest.h>

#include <string>

#include "content/loading/LoadingScene.h"
#include "content/menu/GunModels.h"
#include "content/menu/GunTable.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuScene.h"
#include "menus/Loadinganim.h"
#include "menus/Menupage.h"
#include "menus/Missionselectionpage.h"
#include "menus/Settingspage.h"
#include "menus/Upgradepage.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/Prefs.h"
#include "player/Checkslidervalue.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

using services::Prefs;

TEST_F(MenuContent, APlayerGoesFromTheMenuThroughAMissionPickAndTheArmouryToTheLoadingScene) {
    open();
    for (const char* name : {"Menuplaybutton", "Armourybutton", "Settingsbutton",
                             "Achievementsbutton", "Leaderboardbutton"})
        EXPECT_TRUE(onScreen(name)) << name;
    EXPECT_FALSE(onScreen("Missionbutton1"));

    tap("Menuplaybutton");
    ASSERT_TRUE(onScreen("Missionbutton1"));
    EXPECT_FALSE(onScreen("Menuplaybutton"));
    for (int k = 1; k <= 30; ++k)
        EXPECT_NE(world.scene().findObject("Missionbutton" + std::to_string(k)), nullptr) << k;
    EXPECT_TRUE(Missionselectionpage::Obj->Totallocks[1]->activeSelf());

    tap("Missionbutton2");  // locked on a first run
    EXPECT_TRUE(onScreen("Missionbutton1"));
    tap("Missionbutton1");
    EXPECT_EQ(UIcontrol::Levelselected, 1);
    ASSERT_TRUE(onScreen("Playbutton"));
    EXPECT_FALSE(onScreen("Buybutton"));
    EXPECT_EQ(text("Menucanvas/Upgradepage/Gunpanel/Gunname"), content::gunTable()[0].name);

    tap("Playbutton", 0.1f);
    EXPECT_EQ(world.scene().name(), "Loading");
    EXPECT_EQ(Loadinganim::Levelname, "Theme1_new");
    EXPECT_NE(text("Loadingcanvas/Hintpanel/Hinttext"), "");
    world.stepSeconds(1.6f);
    EXPECT_EQ(world.scene().name(), "Theme1_new");
}

TEST_F(MenuContent, BrowsingAndBuyingInTheArmouryByTaps) {
    Prefs::SetInt("Totalcash", content::gunTable()[1].cost);
    open();
    tap("Armourybutton");
    ASSERT_TRUE(onScreen("Nextgun"));
    tap("Previousgun", 0.1f);
    EXPECT_EQ(Upgradepage::Gunindexvalue, 0);

    tap("Nextgun", 0.1f);
    EXPECT_EQ(Upgradepage::Gunindexvalue, 1);
    ASSERT_TRUE(onScreen("Buybutton"));
    EXPECT_EQ(text("Menucanvas/Upgradepage/Buybutton/Pricetext"),
              std::to_string(content::gunTable()[1].cost));
    tap("Buybutton", 0.1f);
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    EXPECT_TRUE(Upgradepage::IsGunOwned(1));
    EXPECT_TRUE(onScreen("Playbutton"));
    EXPECT_EQ(text("Menucanvas/Upgradepage/Cashchip/Cashtext"), "0");

    tap("Armouryhomebutton");
    EXPECT_TRUE(onScreen("Menuplaybutton"));
    EXPECT_FALSE(onScreen("Nextgun"));
}

TEST_F(MenuContent, SettingsByTapsChangeQualityAndSound) {
    open();
    tap("Settingsbutton", 0.5f);
    ASSERT_TRUE(onScreen("Highbutton"));
    tap("Highbutton", 0.1f);
    EXPECT_EQ(Prefs::GetInt("Qualitylevel"), 2);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 4);
    tap("Soundoff", 0.1f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(onScreen("Soundon"));
    tap("Soundon", 0.1f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(text("Menucanvas/Settingspage/Settingsbox/Sensitivityvalue"), "3");

    tap("Settingsclosebutton");
    EXPECT_FALSE(onScreen("Highbutton"));
    EXPECT_TRUE(onScreen("Menuplaybutton"));
}

// The slider sits in the settings panel, which hides itself as the menu loads, so its own
// binding wakes only when the panel first opens; the look needs the stored step before that.
TEST_F(MenuContent, TheStoredSensitivityIsPublishedWithoutOpeningTheSettings) {
    Prefs::SetInt("Sensitivityvalue", 7);
    open();
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 7);
    tap("Settingsbutton", 0.5f);
    EXPECT_EQ(text("Menucanvas/Settingspage/Settingsbox/Sensitivityvalue"), "7");
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 7);
}

TEST_F(MenuContent, ReturningFromAMissionLandsInTheArmouryOfTheHighestOpenMission) {
    Prefs::SetInt("Totalmissionsunlocked", 31);  // every mission done
    open();
    world.stepSeconds(0.2f);
    tap("Menuplaybutton");
    tap("Missionbutton30");  // not on screen: the list has scrolled to the end
    EXPECT_EQ(UIcontrol::Levelselected, 30);
    tap("Armouryhomebutton");

    // The mission is played; the level leaves through the loading scene to the menu.
    Loadinganim::Levelname = "Menu";
    world.engine().scenes().loadNow(world.engine().scenes().indexOf("Loading"));
    world.stepSeconds(2.0f);
    ASSERT_EQ(world.scene().name(), "Menu");
    world.stepSeconds(1.1f);
    EXPECT_TRUE(onScreen("Playbutton"));
    EXPECT_FALSE(onScreen("Menuplaybutton"));
    EXPECT_EQ(UIcontrol::Levelselected, 30);
    EXPECT_EQ(text("Menucanvas/Upgradepage/Missiontext"), "MISSION 30");
}

TEST_F(MenuContent, EveryGunOfTheTableHasAModelThatFitsTheTurntable) {
    const auto& guns = content::gunTable();
    ASSERT_EQ(guns.size(), 30u);
    for (std::size_t i = 0; i < guns.size(); ++i) {
        SCOPED_TRACE(guns[i].name);
        EXPECT_EQ(guns[i].infrared, i % 2 == 1);
        if (i > 0) {
            EXPECT_GT(guns[i].cost, guns[i - 1].cost);
        }
        auto mesh = content::gunMesh(guns[i]);
        ASSERT_TRUE(mesh->validate());
        EXPECT_EQ(mesh->submeshCount(), 2u);  // body and scope glass
        EXPECT_GT(mesh->bounds().size().x, 0.9f);
        EXPECT_LT(mesh->bounds().size().x, 1.9f);
        EXPECT_NEAR(mesh->bounds().center().x, 0.0f, 0.05f);
    }
    open();
    ASSERT_EQ(Upgradepage::Obj->Allguns.size(), 30u);
    for (engine::SceneObject* gun : Upgradepage::Obj->Allguns) {
        auto* r = gun->getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r && r->mesh);
        EXPECT_LE(r->mesh->bounds().size().x * gun->transform().localScale.x, 1.2f + 1e-4f);
    }
}

}  // namespace
