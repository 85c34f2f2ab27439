/*
 * Plays through the real menu and loading scenes and checks both behaviour and layout. Some tests
 * follow a player from page to page into a mission and back, reading the texts shown and the
 * static values that carry choices between scenes; others resize the window and measure screen
 * rectangles or projected gun models. Preferences and statics are set before the scene that reads
 * them is loaded. The last test needs no scene and looks at gun icons alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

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
#include "platform/engine/core/Image.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/engine/ui/UiRect.h"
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
    // Searches the scene and not the screen, since the list scrolls and need not show every card
    // at once.
    for (int k = 1; k <= 30; ++k)
        EXPECT_NE(world.scene().findObject("Missionbutton" + std::to_string(k)), nullptr) << k;
    EXPECT_TRUE(Missionselectionpage::Obj->Totallocks[1]->activeSelf());

    // Tapping a locked card must leave the player on the selection page, so the first card is
    // still there to tap next.
    tap("Missionbutton2");  // locked on a first run
    EXPECT_TRUE(onScreen("Missionbutton1"));
    tap("Missionbutton1");
    EXPECT_EQ(UIcontrol::Levelselected, 1);
    ASSERT_TRUE(onScreen("Playbutton"));
    // The first gun is owned from the start, so the page offers to play and not to buy.
    EXPECT_FALSE(onScreen("Buybutton"));
    EXPECT_EQ(text("Menucanvas/Upgradepage/Gunpanel/Gunname"), content::gunTable()[0].name);

    // The short wait is needed to see the loading scene itself; 1.6 s later it has already moved
    // on to the theme.
    tap("Playbutton", 0.1f);
    EXPECT_EQ(world.scene().name(), "Loading");
    EXPECT_EQ(Loadinganim::Levelname, "Theme1_new");
    EXPECT_NE(text("Loadingcanvas/Loadingscreen/Hintpanel/Hinttext"), "");
    world.stepSeconds(1.6f);
    EXPECT_EQ(world.scene().name(), "Theme1_new");
}

// Each page is laid out on 1280 x 720 with parts at opposite edges: on a short, wide window
// the main menu's bottom line rose into its buttons, on a squarer one the mission list ran off
// both sides.
TEST_F(MenuContent, EveryPageFitsTheWindowWithoutOverlapOnAnyWindowShape) {
    const std::vector<std::vector<const char*>> pages = {
        {"Menuplaybutton", "Armourybutton", "Achievementsbutton", "Leaderboardbutton",
         "Dinoparkbutton", "Progresstext", "Settingsbutton", "Cashchip"},
        {"Missionsbackbutton", "Cashchip", "Missionlist", "Draghint"},
        {"Armourybackbutton", "Armouryhomebutton", "Cashchip", "Gunpanel", "Previousgun", "Nextgun",
         "Playbutton"},
    };
    // Entry i is the button that leads from page i to the next. The last one returns to the main
    // menu, so every window size starts again from page 0.
    const char* const ways[] = {"Menuplaybutton", "Missionbutton1", "Armouryhomebutton"};
    open();
    for (glm::ivec2 win : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(800, 600),
                           glm::ivec2(2560, 1080), glm::ivec2(1920, 800)}) {
        SCOPED_TRACE(std::to_string(win.x) + "x" + std::to_string(win.y));
        engine::Screen::setSize(win.x, win.y);
        world.stepSeconds(0.1f);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            std::vector<std::pair<std::string, engine::UiRect>> rects;
            for (const char* name : pages[page]) {
                engine::SceneObject* o = engine::Ui::findByName(name);
                ASSERT_NE(o, nullptr) << name;
                const engine::UiRect r = engine::Ui::screenRect(engine::RectTransform::of(*o));
                // The near edges must not go below 0, while the far edges get half a pixel of
                // slack for rounding.
                EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= win.x + 0.5f &&
                            r.y + r.height <= win.y + 0.5f)
                    << name << " leaves the window: " << r.x << "," << r.y << " " << r.width << "x"
                    << r.height;
                rects.emplace_back(name, r);
            }
            // Compares each pair once, since j starts after i: the eight parts of the main menu
            // make 28 pairs.
            for (std::size_t i = 0; i < rects.size(); ++i)
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    const engine::UiRect &a = rects[i].second, &b = rects[j].second;
                    // Two rectangles overlap only if their spans cross on both axes, here by more
                    // than half a pixel. If a ends at x = 100 and b starts at 99.8, then 99.8 +
                    // 0.5 is not below 100 and the pair passes.
                    EXPECT_FALSE(a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width &&
                                 a.y + 0.5f < b.y + b.height && b.y + 0.5f < a.y + a.height)
                        << rects[i].first << " and " << rects[j].first;
                }
            tap(ways[page], 1.6f);
        }
    }
    // The size is global, so it is put back for tests that follow. A fatal assertion above would
    // skip this line, but the fixture's constructor sets the same size again.
    engine::Screen::setSize(1280, 720);
}

// The follow button's name, coin and amount each keep their own room: the coin sat on both.
TEST_F(MenuContent, TheFollowButtonsNameCoinAndAmountDoNotOverlap) {
    open();
    world.stepSeconds(0.6f);
    engine::SceneObject* button = engine::Ui::findByName("Facebookbutton");
    ASSERT_NE(button, nullptr);
    auto box = [&](const char* part) {
        return engine::Ui::screenRect(engine::RectTransform::of(*button->find(part)));
    };
    // Listed from left to right, because the loop checks only that each part ends before the next
    // one begins.
    const engine::UiRect parts[] = {box("Label"), box("Coinicon"), box("Coins")};
    for (int i = 0; i + 1 < 3; ++i)
        EXPECT_LE(parts[i].x + parts[i].width, parts[i + 1].x + 0.5f) << "part " << i;
}

// The painted backdrop keeps its shape and covers the window: stretched, the moon and the sun
// went oval on a squarer or a wider window.
TEST_F(MenuContent, TheBackdropCoversAnyWindowInItsOwnShape) {
    open();
    // The menu's painting, and the loading screen's that opens over it for a mission.
    world.scene().findObject("Loadingset")->setActive(true);
    for (const char* name : {"Bgimage", "Loadingpainting"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* backdrop = world.scene().findObject(name);
        ASSERT_NE(backdrop, nullptr);
        for (glm::ivec2 win :
             {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
            SCOPED_TRACE(std::to_string(win.x) + "x" + std::to_string(win.y));
            engine::Screen::setSize(win.x, win.y);
            // Lets the layout follow the new window size before anything is measured.
            world.step(2);
            const auto& picture = *backdrop->getComponent<engine::UiImage>()->sprite;
            const engine::UiRect r = engine::Ui::screenRect(engine::RectTransform::of(*backdrop));
            // The same ratio as the picture rules out stretching, and the four checks below rule
            // out gaps; together they allow the picture to stick out on one axis. A 1280 x 720
            // picture on a 1024 x 768 window would be about 1365 wide, starting near x = -171.
            EXPECT_NEAR(r.width / r.height,
                        static_cast<float>(picture.width) / static_cast<float>(picture.height),
                        0.01f);
            EXPECT_LE(r.x, 0.5f);
            EXPECT_LE(r.y, 0.5f);
            EXPECT_GE(r.x + r.width, win.x - 0.5f);
            EXPECT_GE(r.y + r.height, win.y - 0.5f);
        }
    }
    engine::Screen::setSize(1280, 720);
}

TEST_F(MenuContent, BrowsingAndBuyingInTheArmouryByTaps) {
    // Exactly the price of gun 1, so the purchase works and the cash must drop to 0.
    Prefs::SetInt("Totalcash", content::gunTable()[1].cost);
    open();
    tap("Armourybutton");
    ASSERT_TRUE(onScreen("Nextgun"));
    // Going back from the first gun stays at index 0 and does not wrap round to the last.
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
    // Once the gun is owned, the play button is back on the page.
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
    // The stored choice and the engine's level use different scales: the high setting is saved as
    // 2 and applied as level 4.
    EXPECT_EQ(Prefs::GetInt("Qualitylevel"), 2);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 4);
    tap("Soundoff", 0.1f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    // The two sound buttons take turns: after muting, the one that restores the sound must be
    // there to tap.
    EXPECT_TRUE(onScreen("Soundon"));
    tap("Soundon", 0.1f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    // No sensitivity has been stored in this test, so the value shown is the default.
    EXPECT_EQ(text("Menucanvas/Settingspage/Settingsbox/Sensitivityvalue"), "3");

    tap("Settingsclosebutton");
    EXPECT_FALSE(onScreen("Highbutton"));
    EXPECT_TRUE(onScreen("Menuplaybutton"));
}

// Each row's words stand level with the control beside them; they sat 9 units high.
TEST_F(MenuContent, SettingsRowLabelsSitLevelWithTheirControls) {
    open();
    tap("Settingsbutton", 1.2f);
    const std::pair<const char*, const char*> rows[] = {{"GRAPHICSlabel", "Medbutton"},
                                                        {"SOUNDlabel", "Soundoff"},
                                                        {"SENSITIVITYlabel", "Sensitivityslider"},
                                                        {"Sensitivityvalue", "Sensitivityslider"}};
    for (const auto& [label, control] : rows) {
        // Returns the height of the object's centre. It returns a value, so a fatal assertion
        // cannot be used inside; a missing object is recorded as a failure and stands at 0.
        auto middle = [](const char* name) {
            engine::SceneObject* o = engine::Ui::findByName(name);
            EXPECT_NE(o, nullptr) << name;
            if (!o) return 0.0f;
            const engine::UiRect r = engine::Ui::screenRect(engine::RectTransform::of(*o));
            return r.y + r.height * 0.5f;
        };
        EXPECT_NEAR(middle(label), middle(control), 1.0f) << label << " beside " << control;
    }
}

// The slider sits in the settings panel, which hides itself as the menu loads, so its own
// binding wakes only when the panel first opens; the look needs the stored step before that.
TEST_F(MenuContent, TheStoredSensitivityIsPublishedWithoutOpeningTheSettings) {
    Prefs::SetInt("Sensitivityvalue", 7);
    open();
    // Read before any tap, so the value can only have come from loading the menu; opening the
    // panel afterwards must leave it unchanged.
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 7);
    tap("Settingsbutton", 0.5f);
    EXPECT_EQ(text("Menucanvas/Settingspage/Settingsbox/Sensitivityvalue"), "7");
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 7);
}

TEST_F(MenuContent, ReturningFromAMissionLandsInTheArmouryOfTheHighestOpenMission) {
    // One past the 30 missions there are. The selection therefore has to be capped: 31 open still
    // means mission 30.
    Prefs::SetInt("Totalmissionsunlocked", 31);  // every mission done
    open();
    world.stepSeconds(0.2f);
    tap("Menuplaybutton");
    tap("Missionbutton30");  // not on screen: the list has scrolled to the end
    EXPECT_EQ(UIcontrol::Levelselected, 30);
    tap("Armouryhomebutton");

    // The mission is played; the level leaves through the loading scene to the menu, which
    // goes on with the hint and look the level's own loading overlay showed, and moves.
    Missionselectionpage::Returningmission = 31;  // won the last one
    // The loading scene learns through this static which scene to go on to, so it must be set
    // before that scene is loaded.
    Loadinganim::Levelname = "Menu";
    Loadinganim::Lasthint = "A brain shot drops any dinosaur at once.";
    world.engine().scenes().loadNow(world.engine().scenes().indexOf("Loading"));
    world.step();
    EXPECT_EQ(text("Loadingcanvas/Loadingscreen/Hintpanel/Hinttext"),
              "A brain shot drops any dinosaur at once.");
    EXPECT_EQ(text("Loadingcanvas/Loadingscreen/Loadingtitle"), "BACK TO CAMP");
    // The hint is used up once shown, so a later loading screen does not repeat it.
    EXPECT_TRUE(Loadinganim::Lasthint.empty());
    engine::SceneObject* spinner = world.scene().findPath("Loadingcanvas/Loadingscreen/Spinner");
    ASSERT_NE(spinner, nullptr);
    // Kept as a copy, because the comparison needs the rotation from before the wait.
    const glm::quat before = spinner->transform().localRotation;
    world.stepSeconds(0.3f);
    EXPECT_NE(spinner->transform().localRotation, before);
    // Together with the 0.3 s above this makes 2 s, by which time the menu must have replaced the
    // loading scene; the next wait lets the armoury come in.
    world.stepSeconds(1.7f);
    ASSERT_EQ(world.scene().name(), "Menu");
    world.stepSeconds(1.1f);
    EXPECT_TRUE(onScreen("Playbutton"));
    EXPECT_FALSE(onScreen("Menuplaybutton"));
    EXPECT_EQ(UIcontrol::Levelselected, 30);
    EXPECT_EQ(text("Menucanvas/Upgradepage/Missiontext"), "MISSION 30");
}

// RETRY comes back to the mission just lost, NEXT to the one after the one won, however far
// the player has got; never past the highest open one. Back from elsewhere (the dino park,
// 0) is the menu page itself.
TEST_F(MenuContent, BackFromAMissionTheArmouryOpensOnTheMissionItLeftFor) {
    struct Case {
        int unlocked, returning, shown;
    };
    open();
    world.stepSeconds(0.2f);
    // Missions 2 and 4 are open and shown as they are; returning to 9 with only 3 open is cut down
    // to 3; 0 means no mission, so the menu page appears and the highest open mission, 10, is
    // selected.
    for (Case k : {Case{10, 2, 2}, Case{10, 4, 4}, Case{3, 9, 3}, Case{10, 0, 10}}) {
        SCOPED_TRACE(std::to_string(k.returning));
        Prefs::SetInt("Totalmissionsunlocked", k.unlocked);
        Missionselectionpage::Returningmission = k.returning;
        Loadinganim::Levelname = "Menu";
        world.engine().scenes().loadNow(world.engine().scenes().indexOf("Loading"));
        // One wait covers both the loading scene and the page settling in after it.
        world.stepSeconds(3.1f);
        ASSERT_EQ(world.scene().name(), "Menu");
        EXPECT_EQ(UIcontrol::Levelselected, k.shown);
        EXPECT_EQ(onScreen("Armourybackbutton"), k.returning > 0);
        EXPECT_EQ(onScreen("Menuplaybutton"), k.returning == 0);
        if (k.returning > 0) {
            EXPECT_EQ(text("Menucanvas/Upgradepage/Missiontext"),
                      "MISSION " + std::to_string(k.shown));
        }
        // Cleared once used; otherwise the next plain visit to the menu would land in the armoury
        // again.
        EXPECT_EQ(Missionselectionpage::Returningmission, 0);
    }
}

TEST_F(MenuContent, EveryGunOfTheTableHasAModelThatFitsTheTurntable) {
    const auto& guns = content::gunTable();
    ASSERT_EQ(guns.size(), 30u);
    for (std::size_t i = 0; i < guns.size(); ++i) {
        SCOPED_TRACE(guns[i].name);
        // Guns alternate through the table: those at odd indexes, starting with index 1, have
        // infrared.
        EXPECT_EQ(guns[i].infrared, i % 2 == 1);
        if (i > 0) {
            // Prices must rise strictly, so two neighbours with an equal price fail as well.
            EXPECT_GT(guns[i].cost, guns[i - 1].cost);
        }
        auto mesh = content::gunMesh(guns[i]);
        ASSERT_TRUE(mesh->validate());
        EXPECT_EQ(mesh->submeshCount(), 2u);  // body and scope glass
        EXPECT_GT(mesh->bounds().size().x, 0.9f);
        EXPECT_LT(mesh->bounds().size().x, 1.9f);
        // A model centred on x turns about its own middle; one off centre would swing out towards
        // an arrow.
        EXPECT_NEAR(mesh->bounds().center().x, 0.0f, 0.05f);
    }
    open();
    tap("Armourybutton", 1.6f);
    Upgradepage& page = *Upgradepage::Obj;
    ASSERT_EQ(page.Allguns.size(), 30u);
    ASSERT_EQ(page.Gunicons.size(), 30u);
    auto* camera = page.Upgradecam->getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Corner positions below are worked out relative to the guns' parent, so its height has to be
    // added back before projecting them.
    const float top = page.Allguns[0]->parent()->transform().position().y;  // the turntable
    const engine::SceneObject* wall = world.scene().findObject("Backdrop");
    ASSERT_NE(wall, nullptr);
    // On a squarer window the view had narrowed and the guns grew under the arrows; on a wider
    // one the wall behind ended inside the picture.
    for (glm::ivec2 win : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(800, 600),
                           glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(std::to_string(win.x) + "x" + std::to_string(win.y));
        engine::Screen::setSize(win.x, win.y);
        world.step();
        engine::UiRect prev = engine::Ui::screenRect(
            *engine::Ui::findByName("Previousgun")->getComponent<engine::RectTransform>());
        engine::UiRect next = engine::Ui::screenRect(
            *engine::Ui::findByName("Nextgun")->getComponent<engine::RectTransform>());
        for (float side : {-3.5f, 3.5f}) {
            // The points 3.5 units to either side on the wall must project onto or beyond the
            // window's edges, or its end would show in the picture.
            const float x =
                camera->worldToScreenPoint(wall->transform().transformPoint({side, 0, 0})).x;
            EXPECT_TRUE(side < 0 ? x <= 0.0f : x >= static_cast<float>(win.x)) << "wall edge " << x;
        }
        for (std::size_t i = 0; i < guns.size(); ++i) {
            SCOPED_TRACE(guns[i].name);
            engine::SceneObject* gun = page.Allguns[i];
            auto* r = gun->getComponent<engine::MeshRenderer>();
            ASSERT_TRUE(r && r->mesh);
            // The turntable turns the gun about its axis: at no angle may a corner of the gun's
            // box cross into an arrow's column of the screen.
            const engine::Bounds b = r->mesh->bounds();
            const glm::vec3 at = gun->transform().localPosition;
            // Reads x alone and applies it to all three axes, so the guns have to be scaled
            // uniformly.
            const float scale = gun->transform().localScale.x;
            float left = 1e9f, right = -1e9f;
            for (int deg = 0; deg < 360; deg += 10) {
                // The rotation is applied after the gun's own offset, so a gun placed off the axis
                // sweeps a circle as it does on the turntable.
                glm::mat4 spin = glm::rotate(glm::mat4(1.0f), glm::radians(static_cast<float>(deg)),
                                             glm::vec3(0, 1, 0));
                for (int c = 0; c < 8; ++c) {
                    // The three low bits of c choose minimum or maximum for x, y and z. For c = 5,
                    // binary 101, the corner is max x, min y, max z, and 0 to 7 give all eight.
                    glm::vec3 corner((c & 1) ? b.max.x : b.min.x, (c & 2) ? b.max.y : b.min.y,
                                     (c & 4) ? b.max.z : b.min.z);
                    glm::vec3 world = glm::vec3(spin * glm::vec4(at + corner * scale, 1.0f)) +
                                      glm::vec3(0.0f, top, 0.0f);
                    glm::vec3 screen = camera->worldToScreenPoint(world);
                    // Keeps the outermost screen positions over 36 angles and 8 corners, 288
                    // projections a gun, so the widest moment of the turn decides.
                    left = std::min(left, screen.x);
                    right = std::max(right, screen.x);
                }
            }
            EXPECT_GT(left, prev.x + prev.width) << "under the previous arrow";
            EXPECT_LT(right, next.x) << "under the next arrow";
            // A gun on a bipod stands on the turntable's top face.
            if (content::gunHasBipod(guns[i])) {
                // The lowest point of the model, scaled and measured from the guns' parent. The
                // top face lies at -0.325 there, so a gun that floats or sinks by more than 0.005
                // fails.
                float feet = at.y + b.min.y * scale;
                EXPECT_NEAR(feet, -0.325f, 0.005f);
            }
        }
    }
    engine::Screen::setSize(1280, 720);
}

TEST(GunIcons, AnIconIsTheGunsOwnOutline) {
    const auto& guns = content::gunTable();
    // Counts pixels that are more than half opaque. Each pixel takes four bytes with alpha last,
    // so the walk starts at byte 3 and goes on in steps of 4.
    auto coverage = [](const engine::Image& icon) {
        int n = 0;
        for (std::size_t p = 3; p < icon.pixels.size(); p += 4) n += icon.pixels[p] > 127;
        return n;
    };
    auto carbine = content::gunIcon(*content::gunMesh(guns[2]), 120, 40);
    auto heavy = content::gunIcon(*content::gunMesh(guns[28]), 120, 40);
    ASSERT_EQ(carbine->width, 120);
    ASSERT_EQ(carbine->height, 40);
    // Of the 4800 pixels, more than 300 and fewer than 2400 must be covered, which rules out both
    // an almost empty icon and a solid block.
    EXPECT_GT(coverage(*carbine), 300);
    EXPECT_LT(coverage(*carbine), 120 * 40 / 2);  // an outline, not a filled box
    // Two different guns must give different pictures, so one shared placeholder drawn for all
    // would fail.
    EXPECT_NE(carbine->pixels, heavy->pixels);
    // Clear corners: the margin around the outline is kept.
    for (auto* icon : {carbine.get(), heavy.get()})
        for (int p : {0, 119, 120 * 39, 120 * 40 - 1})
            EXPECT_EQ(icon->pixels[static_cast<std::size_t>(p) * 4 + 3], 0);
}

}  // namespace
