/*
 * Loads the game's theme scenes in a test world and checks what a player meets there: which
 * mission wakes, what the HUD shows and when, and how ground, ponds and navigation mesh fit
 * together. Tests on the ThemeScenes fixture start a mission with play(), then read the result
 * through static pointers such as UIcontrol::Obj and through UI lookups by name. The intro covers
 * about the first five seconds of a mission, so the HUD tests step past it before they look. The
 * terrain test needs no scene, and the game flow test runs with the complete scene list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/Game.h"
#include "content/menu/ButtonFeel.h"
#include "content/theme/GameTables.h"
#include "content/theme/ThemeScene.h"
#include "content/theme/ThemeTerrain.h"
#include "menus/Tutorial.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/TerrainCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "player/playercontroller.h"
#include "shell/LevelsHandler.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

/// The real theme scenes, with a stand-in for the loading scene.
class ThemeScenes : public ::testing::Test {
  protected:
    // "Loading" is an empty scene here, so a test that leaves a mission comes to rest there and
    // can check its arrival. With the complete scene list the game would go on to the menu.
    ThemeScenes() {
        world.engine().scenes().add("Loading", [](engine::Scene&) {});
        content::addThemeScenes(world.engine().scenes());
    }
    // The selection must be set before the load: missions of one theme share a scene, so the
    // scene's name alone can't say which mission to wake. Missions 1 and 2, for instance, load the
    // same scene. The two steps give the requested load and the new scene's first frames time to
    // run before a test reads anything.
    void play(int mission) {
        UIcontrol::Levelselected = mission;
        world.engine().scenes().loadScene(content::themeSceneOfMission(mission));
        world.step(2);
    }
    // A null lookup counts as "not showing". The tests rely on this for parts that are merely
    // hidden, such as the pause button during the intro.
    bool onScreen(const char* name) { return engine::Ui::findByName(name) != nullptr; }

    // GoogleTest builds a new fixture for each test, so the world starts fresh, while static
    // values such as UIcontrol::Levelselected are not part of it.
    testing_support::World world;
};

// Visits the themes one after another in a single world, so each load must also replace the scene
// and the static pointers left by the theme before.
TEST_F(ThemeScenes, EveryThemeHoldsItsMissionsAndOnlyTheSelectedOneWakes) {
    const auto& tables = content::gameTables();
    for (const auto& theme : tables.themes) {
        // Mission numbers start at 1 and mission n sits at missions[n - 1], which the target check
        // below depends on.
        int first = tables.missionsOfTheme(theme.number).front()->number;
        play(first);
        ASSERT_EQ(world.scene().name(), content::themeSceneName(theme.number));
        ASSERT_NE(UIcontrol::Obj, nullptr);
        ASSERT_NE(LevelsHandler::Obj, nullptr);
        // Theme numbers start at 1 but the handler's index starts at 0, so theme 3 must give 2.
        EXPECT_EQ(LevelsHandler::Obj->Themeindex, theme.number - 1);
        EXPECT_NE(world.engine().findObjectOfType<engine::TerrainCollider>(), nullptr);
        EXPECT_NE(engine::Camera::main(), nullptr);
        int active = 0;
        for (const auto* m : tables.missionsOfTheme(theme.number)) {
            engine::SceneObject* root =
                world.scene().findObject("Missn" + std::to_string(m->number));
            ASSERT_NE(root, nullptr) << m->number;
            active += root->activeSelf() ? 1 : 0;
            EXPECT_EQ(root->activeSelf(), m->number == first);
        }
        EXPECT_EQ(active, 1);
        EXPECT_EQ(UIcontrol::Leveltarget, tables.missions[first - 1].info.Totaltarget);
        EXPECT_TRUE(UIcontrol::Obj->Ambiencesource->isPlaying()) << theme.name;
    }
}

TEST_F(ThemeScenes, TheWinningShotsBoomSoundsAsTheBulletCameraWakes) {
    play(2);
    // Drops whatever the load logged, so the check below sees just the messages caused by waking
    // Finalset.
    engine::Log::clear();
    playercontroller::Obj->Finalset->setActive(true);
    EXPECT_FALSE(engine::Log::contains("is inactive")) << engine::Log::lines(5).back();
}

// Follows one timeline: the intro at once, the counter after 1 s, the objective popup after 5.1 s.
// The waits add up, so changing one moves the checks that come after it.
TEST_F(ThemeScenes, MissionSevenPlaysItsIntroAndObjective) {
    play(7);
    UIcontrol& c = *UIcontrol::Obj;
    EXPECT_TRUE(onScreen("Introscreen"));
    EXPECT_FALSE(onScreen("Pausebutton"));
    EXPECT_EQ(c.Leveltargettext->text, "CLEAR THE SKIES: 3 PTERANODONS");
    world.stepSeconds(1.0f);
    EXPECT_EQ(c.Targettext->text, "0 / 3");
    world.stepSeconds(4.1f);
    EXPECT_FALSE(onScreen("Introscreen"));
    EXPECT_TRUE(onScreen("Pausebutton"));
    EXPECT_TRUE(onScreen("Objectiveclosebutton"));
    EXPECT_EQ(c.Levelobjectivetargettext->text, "3");
    EXPECT_NE(c.Levelobjectiveimage->sprite, nullptr);
    EXPECT_EQ(c.Leveltimertext->text, "3:14");
}

TEST_F(ThemeScenes, MissionOneTeachesItsControlsBeforeItsCreaturesComeOut) {
    play(1);
    Tutorial* t = Tutorial::Obj;
    ASSERT_NE(t, nullptr);
    for (engine::UiImage* control : {t->Pausebtn.get(), t->Joystickbtn.get(), t->Shootbtn.get(),
                                     t->Zoombtn.get(), t->Crouchbtn.get(), t->Jumpbtn.get()})
        EXPECT_NE(control, nullptr);
    EXPECT_EQ(t->Alltutorialtexts.size(), 9u);
    ASSERT_NE(LevelsHandler::Obj->Level1players, nullptr);
    EXPECT_FALSE(LevelsHandler::Obj->Level1players->activeSelf());
    // The creatures must already exist under the inactive root; an empty root would pass the check
    // above as well.
    EXPECT_GT(LevelsHandler::Obj->Level1players->transform().childCount(), 0u);

    // The x-ray callout waits: the cards are lesson enough for the first mission.
    world.stepSeconds(5.5f);
    EXPECT_FALSE(onScreen("Infraredhelp"));

    play(2);  // the same theme: its tutorial stays off
    // The pointer is static, so this also shows that the tutorial of mission 1 is not left in it
    // after the reload.
    EXPECT_EQ(Tutorial::Obj, nullptr);
    // The same wait as for mission 1, so the callout's absence there comes from the mission and
    // not from the clock. It is shown once an installation, so mission 1 must not have used up
    // that showing either.
    world.stepSeconds(5.5f);
    EXPECT_TRUE(onScreen("Infraredhelp"));
}

// Goes the player's way, with real taps at the buttons' screen centres. The objective popup is
// closed before the pause button is tapped, and each tap gets three steps to take effect.
TEST_F(ThemeScenes, PauseThenHomeReachesTheLoadingSceneAtFullSpeed) {
    play(7);
    world.stepSeconds(6.0f);
    world.input().tap(engine::Ui::screenCenter(*engine::Ui::findByName("Objectiveclosebutton")));
    world.step(3);
    EXPECT_FALSE(onScreen("Leveltargetpopup"));
    world.input().tap(engine::Ui::screenCenter(*engine::Ui::findByName("Pausebutton")));
    world.step(3);
    EXPECT_EQ(world.engine().timeScale(), 0.0f);
    ASSERT_TRUE(onScreen("Homebutton"));
    world.input().tap(engine::Ui::screenCenter(*engine::Ui::findByName("Homebutton")));
    world.step(3);
    // Pausing brought the time scale to 0. It has to be back at 1 before the scene changes, or a
    // wait counted in game time would never run out.
    EXPECT_EQ(world.engine().timeScale(), 1.0f);
    EXPECT_TRUE(onScreen("Loadingset"));
    world.stepSeconds(1.0f);
    EXPECT_EQ(world.scene().name(), "Loading");
}

}  // namespace

namespace {

// Calls the pause and home functions directly instead of tapping, because the subject here is the
// chain of scenes: the loading scene within 1 s, the menu 3 s later.
TEST(GameFlow, LeavingAMissionReturnsToTheMenuThroughTheLoadingScene) {
    testing_support::World world;
    content::registerScenes(world.engine().scenes());
    UIcontrol::Levelselected = 7;
    world.engine().scenes().loadNow(
        world.engine().scenes().indexOf(content::themeSceneOfMission(7)));
    world.stepSeconds(6.0f);
    UIcontrol::Obj->Showpauseset();
    UIcontrol::Obj->Gotohomenow();
    world.stepSeconds(1.0f);
    EXPECT_EQ(world.scene().name(), "Loading");
    EXPECT_EQ(world.engine().timeScale(), 1.0f);
    world.stepSeconds(3.0f);
    EXPECT_EQ(world.scene().name(), "Menu");
    // The static pointer must be cleared when the mission's scene goes, or code running in the
    // menu could reach a controller that no longer exists.
    EXPECT_EQ(UIcontrol::Obj, nullptr);
}

}  // namespace

namespace {

TEST(ThemeTerrain, PondsHoldWaterAndTheirEdgesSinkIntoTheBanks) {
    for (const auto& theme : content::gameTables().themes) {
        content::ThemeTerrain ground(theme);
        ASSERT_EQ(ground.ponds().size(), theme.ponds.size()) << theme.name;
        for (const auto& pond : ground.ponds()) {
            const glm::vec3& c = pond.centre;
            // The centre's height is the water level, so the bed must lie more than 1 unit below
            // it.
            EXPECT_LT(ground.heightAt(c.x, c.z), c.y - 1.0f) << theme.name;
            float rim = pond.radius * content::ThemeTerrain::kShoreFactor;
            // Points 15 degrees apart close the full circle in 24 steps; i = 6 is 90 degrees,
            // straight along z. The ground must stand above the water at each of them, or the
            // water's edge would show beside the bank.
            for (int i = 0; i < 24; ++i) {
                float a = glm::radians(15.0f * static_cast<float>(i));
                EXPECT_GT(ground.heightAt(c.x + rim * std::cos(a), c.z + rim * std::sin(a)), c.y)
                    << theme.name << i;
            }
            // No hunting ground is under water.
            for (int slot = 0; slot < 6; ++slot) {
                glm::vec3 g = ground.huntingGround(slot);
                // The distance is measured flat, without height. For a pond of radius 10, the
                // hunting ground must be more than 15 away.
                EXPECT_GT(glm::length(glm::vec2(g.x - c.x, g.z - c.z)), pond.radius * 1.5f)
                    << theme.name << slot;
            }
        }
    }
}

}  // namespace

namespace {

// Each mission's stand looks down onto its hunting ground over open land, and the navigation
// mesh of the mission reaches both, so its creatures can come for the player.
TEST_F(ThemeScenes, EveryStandOverlooksItsHuntingGroundOnTheNavigationMesh) {
    const auto& tables = content::gameTables();
    int pondsOnLand = 0;
    for (const auto& theme : tables.themes) {
        // This terrain is built from the theme's data without a scene. Its points are later looked
        // up on the loaded scene's navigation mesh, so both must come out as the same ground.
        content::ThemeTerrain ground(theme);
        auto missions = tables.missionsOfTheme(theme.number);
        for (int slot = 0; slot < static_cast<int>(missions.size()); ++slot) {
            // The sight line runs from 1.6 above the stand to 1 above the hunting ground, not from
            // ground to ground, where the slightest bump would block it.
            glm::vec3 eye = ground.stand(slot) + glm::vec3(0.0f, 1.6f, 0.0f);
            glm::vec3 aim = ground.huntingGround(slot) + glm::vec3(0.0f, 1.0f, 0.0f);
            EXPECT_GT(ground.stand(slot).y, ground.huntingGround(slot).y + 2.0f)
                << theme.name << " site " << slot;
            // Checks 39 points between the ends, with i = 20 halfway. The assertion stops at the
            // first blocked point, which is enough to name the site.
            for (int i = 1; i < 40; ++i) {
                glm::vec3 p = glm::mix(eye, aim, static_cast<float>(i) / 40.0f);
                ASSERT_LT(ground.heightAt(p.x, p.z), p.y) << theme.name << " site " << slot;
            }
        }
        // Loads just the first and last missions of the theme; for a theme with one mission both
        // entries are slot 0. The last one loaded also provides the mesh for the pond checks
        // below.
        for (int slot : {0, static_cast<int>(missions.size()) - 1}) {
            play(missions[static_cast<std::size_t>(slot)]->number);
            auto& nav = world.engine().system<engine::NavigationSystem>();
            EXPECT_TRUE(nav.samplePosition(ground.huntingGround(slot), 3.0f).has_value())
                << theme.name << " site " << slot;
            EXPECT_TRUE(nav.samplePosition(ground.stand(slot), 3.0f).has_value())
                << theme.name << " site " << slot;
        }
        // Where a mission's land holds a pond, its creatures keep out of the deep water.
        for (const auto& pond : ground.ponds()) {
            const glm::vec3& c = pond.centre;
            auto& nav = world.engine().system<engine::NavigationSystem>();
            // A point 4 units beyond the shore, on dry ground. Finding the mesh there shows that
            // the pond lies within the mission's land, so that a failed lookup in the middle means
            // water and not the end of the mesh.
            const float bank = pond.radius * content::ThemeTerrain::kShoreFactor + 4.0f;
            if (!nav.samplePosition({c.x + bank, ground.heightAt(c.x + bank, c.z), c.z}, 3.0f))
                continue;  // outside the land of the mission played last
            ++pondsOnLand;
            EXPECT_FALSE(nav.samplePosition({c.x, ground.heightAt(c.x, c.z), c.z}, 3.0f))
                << theme.name;
        }
        // Water is known by name and tag, and it is really there.
        int water = 0;
        for (const auto& o : world.scene().roots()) {
            if (o->name != "Water") continue;
            EXPECT_EQ(o->tag, "Water");
            // Water without a collider is not counted, so the total falls short of the theme's
            // ponds. The loop looks at root objects alone, so water moved under a parent would be
            // missed too.
            water += o->getComponent<engine::BoxCollider>() ? 1 : 0;
        }
        EXPECT_EQ(water, static_cast<int>(theme.ponds.size())) << theme.name;
    }
    // Without this, the deep water check could pass by skipping every pond.
    EXPECT_GT(pondsOnLand, 0);
}

}  // namespace

namespace {

// The edges don't count: a point exactly on the border is outside.
bool inside(const engine::UiRect& r, glm::vec2 p) {
    return p.x > r.x && p.y > r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}
// Forgives up to half a pixel, so neighbours that touch after rounding don't count as overlapping.
// If a ends at 100 and b starts at 99.7, 100.2 < 100 fails and they are apart; if b starts at 99,
// they overlap on that axis. Both axes must overlap.
bool overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width &&
           a.y + 0.5f < b.y + b.height && b.y + 0.5f < a.y + a.height;
}

}  // namespace

TEST_F(ThemeScenes, TheScopeDarkensAllButItsLensAndLeavesTheMapInItsFrameOnAnyWindow) {
    struct Window {
        int w, h;
    };
    for (Window win : {Window{1280, 720}, Window{960, 720}, Window{1920, 800}}) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        // The size is set before the mission loads, so the HUD is laid out for this window from
        // the start.
        engine::Screen::setSize(win.w, win.h);
        play(2);
        world.stepSeconds(5.5f);
        UIcontrol::Enablezoom = true;
        world.stepSeconds(0.5f);
        UIcontrol& c = *UIcontrol::Obj;
        ASSERT_TRUE(c.Sniperscope->object().activeInHierarchy());
        const engine::UiRect map = engine::Ui::screenRect(engine::RectTransform::of(*c.Mapset));
        const engine::UiRect lens =
            engine::Ui::screenRect(engine::RectTransform::of(c.Sniperscope->object()));
        EXPECT_FALSE(overlap(lens, map));
        std::vector<engine::UiRect> dark;
        // The search includes the scope object itself, whose image is the lens, so it is left out;
        // the remaining images are the dark parts around it.
        for (auto* image : c.Sniperscope->object().getComponentsInChildren<engine::UiImage>())
            if (&image->object() != &c.Sniperscope->object())
                dark.push_back(engine::Ui::screenRect(engine::RectTransform::of(image->object())));
        for (const engine::UiRect& d : dark) EXPECT_FALSE(overlap(d, map));
        int open = 0;
        // Samples the window every 13 pixels from 2: at 1280x720 that is 99 columns by 56 rows. A
        // point on the seam between two parts counts as open, because inside() leaves out the
        // edges, so the parts need to overlap a little where a sample falls.
        for (float x = 2.0f; x < static_cast<float>(win.w); x += 13.0f)
            for (float y = 2.0f; y < static_cast<float>(win.h); y += 13.0f) {
                glm::vec2 p{x, y};
                bool covered = inside(map, p) || inside(lens, p);
                for (const engine::UiRect& d : dark) covered = covered || inside(d, p);
                open += covered ? 0 : 1;
            }
        EXPECT_EQ(open, 0);  // no world peeks round the scope

        // The map camera draws inside its frame.
        ASSERT_NE(playercontroller::Obj, nullptr);
        const auto* view = playercontroller::Obj->MapCamera->getComponent<engine::Camera>();
        ASSERT_NE(view, nullptr);
        // The camera's rect holds fractions of the window: x and y for the corner, z for the width
        // and w for the height. Multiplying by the window size gives pixels to compare with the
        // frame.
        const glm::vec4 r = view->rect;
        const float sw = static_cast<float>(win.w), sh = static_cast<float>(win.h);
        EXPECT_GE(r.x * sw, map.x);
        EXPECT_GE(r.y * sh, map.y);
        EXPECT_LE((r.x + r.z) * sw, map.x + map.width + 0.01f);
        EXPECT_LE((r.y + r.w) * sh, map.y + map.height + 0.01f);
        // Keeps the view from passing by being tiny: in a frame 200 wide it must take more than
        // 170.
        EXPECT_GT(r.z * sw, map.width * 0.85f);
    }
    // The window size is a static setting, so the default is put back for the tests that follow.
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(ThemeScenes, TheMissionsControlsGrowUnderTheMouseAsTheMenusButtonsDo) {
    play(2);
    world.stepSeconds(5.5f);
    for (const char* name : {"Pausebutton", "Firebutton", "Zoombutton", "Xraylensbutton"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* button = engine::Ui::findByName(name);
        ASSERT_NE(button, nullptr);
        auto* feel = button->getComponent<content::ButtonFeel>();
        ASSERT_NE(feel, nullptr);
        world.input().mouseMoveTo(engine::Ui::screenCenter(*button));
        world.stepSeconds(0.3f);
        EXPECT_TRUE(feel->hovered());
        // Compared with the button's own resting scale and not with 1, since a control may rest at
        // another size.
        EXPECT_GT(button->transform().localScale.x, feel->restScale().x);
    }
}

namespace {

// Every word over the play view stands on a dark plate of its own: the theme's ground behind
// it may be sand, snow or ash, and the map's frame shows the ground through it.
TEST_F(ThemeScenes, EveryHudWordStandsOnADarkPlateOverAnyTheme) {
    for (int mission : {3, 5}) {  // sand and snow
        SCOPED_TRACE(mission);
        play(mission);
        world.stepSeconds(5.5f);
        int checked = 0;
        for (engine::Text* text : world.engine().findObjectsOfType<engine::Text>()) {
            // Empty or nearly transparent words can't be read anyway, so they need no plate.
            if (text->text.empty() || text->color.a < 0.1f) continue;
            SCOPED_TRACE(text->object().name + " \"" + text->text + "\"");
            const engine::UiImage* plate = nullptr;
            // Climbs from the parent to the nearest ancestor with an image. The text's own object
            // is not considered, so the plate must be a separate object behind it.
            for (engine::SceneObject* o = text->object().parent(); o && !plate; o = o->parent())
                plate = o->getComponent<engine::UiImage>();
            ASSERT_NE(plate, nullptr);
            if (plate->object().getComponent<engine::Button>()) continue;  // a solid face
            const glm::vec4 c = plate->color;
            EXPECT_GE(c.a, 0.8f);
            // Weighs the colour channels as the eye does, green most. A grey of 0.3 passes and one
            // of 0.4 fails, while pure green at 0.59 is too bright.
            EXPECT_LT(0.3f * c.r + 0.59f * c.g + 0.11f * c.b, 0.35f);
            ++checked;
        }
        // At least five words must have been measured, or a HUD that failed to appear would pass.
        EXPECT_GT(checked, 4);
    }
}

}  // namespace

namespace {

// The controls keep apart on any window shape: they are anchored to different edges, and a
// short, wide window brings the bottom ones up toward the middle ones. The x-ray callout (up
// on the first mission with a sniper rifle) is one of them.
TEST_F(ThemeScenes, TheMissionsControlsNeverOverlapOnAnyWindowShape) {
    const char* const parts[] = {"Targetpanel",
                                 "Objectivepanel",
                                 "Timerpanel",
                                 "Pausebutton",
                                 "Mapset",
                                 "Xraylensbutton",
                                 "ZoomsliderAngularmove",
                                 "Zoomsliderlabelplate",
                                 "Firebutton",
                                 "Zoombutton",
                                 "Jumpbutton",
                                 "Crouchbutton",
                                 "Joystick",
                                 "Healthbar",
                                 "Infraredhelp"};
    for (glm::ivec2 win : {glm::ivec2(1280, 720), glm::ivec2(960, 720), glm::ivec2(800, 600),
                           glm::ivec2(2560, 1080), glm::ivec2(1920, 800)}) {
        SCOPED_TRACE(std::to_string(win.x) + "x" + std::to_string(win.y));
        engine::Screen::setSize(win.x, win.y);
        // Without this the callout would appear for the first window alone, and the lookup below
        // would fail on the second.
        services::Prefs::DeleteKey("Infraredhelp");  // shown once an installation
        play(3);
        world.stepSeconds(5.5f);
        std::vector<std::pair<std::string, engine::UiRect>> rects;
        for (const char* name : parts) {
            engine::SceneObject* o = engine::Ui::findByName(name);
            ASSERT_NE(o, nullptr) << name;
            rects.emplace_back(name, engine::Ui::screenRect(engine::RectTransform::of(*o)));
        }
        // Compares each pair once: 15 parts make 105 pairs for a window.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(overlap(rects[i].second, rects[j].second))
                    << rects[i].first << " and " << rects[j].first;
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
