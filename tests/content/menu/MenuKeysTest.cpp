/*
 * Drives the menu by keyboard and mouse: Escape to go back or to ask about quitting, arrows and
 * Enter to choose missions and guns, and the pointer for hover, press and clicks outside a panel.
 * A test opens the menu, gives it 0.6 s, sends input and lets time pass, then checks which buttons
 * a tap could press. That list shows more than the mere presence of a button, because a page lying
 * on top takes the buttons beneath it out of the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/menu/ButtonFeel.h"
#include "content/menu/MenuContent.h"
#include "menus/Menupage.h"
#include "menus/Missionselectionpage.h"
#include "menus/Upgradepage.h"
#include "platform/engine/ui/Button.h"
#include "platform/services/Prefs.h"
#include "shell/UIcontrol.h"

namespace {

/// What a tap could press now, topmost first.
std::string topButton() {
    auto names = engine::Ui::interactableButtonsOnScreen();
    return names.empty() ? std::string() : names.front();
}

// Stricter than onScreen(), which is content with finding the object: here the button must be able
// to take a tap at this moment.
bool pressable(const std::string& name) {
    auto names = engine::Ui::interactableButtonsOnScreen();
    return std::find(names.begin(), names.end(), name) != names.end();
}

class MenuKeys : public MenuContent {
  protected:
    // The default wait matches that of tap(), long enough for a page change; shorter values catch
    // the state in between or skip a wait that is not needed.
    void key(const char* name, float settle = 1.1f) {
        world.input().keyTap(name);
        world.stepSeconds(settle);
    }
};

TEST_F(MenuKeys, EscapeGoesBackFromEveryPage) {
    struct Case {
        const char* page;
        std::vector<const char*> taps;  // how the player got there
        const char* after;              // a button a tap can press after Escape
    };
    // On the main menu there is no page to go back to, so Escape brings up the quit question; in
    // the other cases it ends at the main menu, even two pages deep.
    const std::vector<Case> cases = {
        {"main menu", {}, "Quityesbutton"},
        {"settings", {"Settingsbutton"}, "Menuplaybutton"},
        {"mission selection", {"Menuplaybutton"}, "Menuplaybutton"},
        {"armoury from a mission pick", {"Menuplaybutton", "Missionbutton1"}, "Menuplaybutton"},
        {"armoury from the menu", {"Armourybutton"}, "Menuplaybutton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Menupage::Isstarted = false;  // each case starts the run afresh
        open();
        world.stepSeconds(0.6f);
        for (const char* t : c.taps) tap(t);
        key("escape");
        EXPECT_TRUE(pressable(c.after)) << topButton();
    }
}

TEST_F(MenuKeys, TheQuitPageAsksOnceAndOnlyYesQuits) {
    open();
    world.stepSeconds(0.6f);
    key("escape");
    auto buttons = engine::Ui::interactableButtonsOnScreen();
    // The list comes topmost first, so it is sorted to compare names without depending on that
    // order. Equality with exactly these two also proves that the menu behind the question cannot
    // be pressed.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Quitnobutton", "Quityesbutton"}));
    key("escape");  // answers NO
    EXPECT_TRUE(pressable("Menuplaybutton"));
    EXPECT_FALSE(world.engine().quitRequested());

    // Asks again after each refusal, so a NO by key and a NO by tap are both shown to leave the
    // question usable.
    key("escape");
    tap("Quitnobutton");
    EXPECT_TRUE(pressable("Menuplaybutton"));
    key("escape");
    tap("Quityesbutton");
    EXPECT_TRUE(world.engine().quitRequested());
}

TEST_F(MenuKeys, EscapeDuringAPageChangeDoesNotOfferToQuit) {
    open();
    world.stepSeconds(0.6f);
    tap("Menuplaybutton", 0.3f);  // the menu is leaving, mission selection not yet in
    key("escape", 0.1f);
    // The panel object exists even while hidden, so its own active flag is what tells whether the
    // question was raised.
    EXPECT_FALSE(world.scene().findObject("Quitpanel")->activeSelf());
}

TEST_F(MenuKeys, ArrowsAndEnterPickAMissionAndBrowseTheGuns) {
    // Ten open missions make mission 10 the highest open one, which the map preselects.
    services::Prefs::SetInt(Upgradepage::Totalmissionsunlocked, 10);
    open();
    world.stepSeconds(0.6f);
    key("return");  // PLAY on the main menu
    ASSERT_TRUE(pressable("Missionsbackbutton")) << topButton();

    // Cards run down columns of three, 7 to 9 and then 10 to 12. From 10, left gives 10 - 3 = 7,
    // and two steps down give 8 and 9, the mission Enter must pick.
    key("left", 0.1f);  // the first arrow shows the preselected mission, mission 10
    auto* tenth = engine::Ui::findByName("Missionbutton10")->getComponent<engine::Button>();
    EXPECT_TRUE(tenth->focused);
    key("left", 0.1f);  // a column back: mission 7
    key("down", 0.1f);  // one card down at a time: missions 8, 9
    key("down", 0.1f);
    EXPECT_FALSE(tenth->focused);
    key("return");
    EXPECT_EQ(UIcontrol::Levelselected, 9);
    ASSERT_NE(engine::Ui::findByName("Nextgun"), nullptr);

    // The same arrows now browse guns from index 0: right twice gives 2, left once gives 1.
    key("right", 0.2f);
    key("right", 0.2f);
    EXPECT_EQ(Upgradepage::Gunindexvalue, 2);
    key("left", 0.2f);
    EXPECT_EQ(Upgradepage::Gunindexvalue, 1);
}

TEST_F(MenuKeys, EnterOnTheMissionMapBeforeAnyArrowPlaysThePreselectedMission) {
    services::Prefs::SetInt(Upgradepage::Totalmissionsunlocked, 10);
    open();
    world.stepSeconds(0.6f);
    key("return");
    ASSERT_TRUE(pressable("Missionsbackbutton")) << topButton();
    // With no arrow pressed in between, this Enter has no focused card to act on and must fall
    // back to the preselected mission.
    key("return");
    EXPECT_EQ(UIcontrol::Levelselected, 10);
    EXPECT_TRUE(pressable("Nextgun")) << topButton();
}

// The hover tint alone left a dark locked card looking like its neighbours.
TEST_F(MenuKeys, OnlyTheCardTheArrowsChoseWearsARing) {
    services::Prefs::SetInt(Upgradepage::Totalmissionsunlocked, 10);
    open();
    world.stepSeconds(0.6f);
    key("return");
    // Also false when the card or its ring is missing, so the checks that expect true are what
    // prove the lookup works.
    auto ringOn = [](int mission) {
        engine::SceneObject* card =
            engine::Ui::findByName("Missionbutton" + std::to_string(mission));
        engine::SceneObject* ring = card ? card->find("Focusring") : nullptr;
        return ring && ring->activeSelf();
    };
    EXPECT_FALSE(ringOn(10));
    key("left", 0.1f);  // mission 10, then a locked one
    EXPECT_TRUE(ringOn(10));
    // Moves to mission 11, which is locked with only ten open: focus and ring must reach locked
    // cards too.
    key("down", 0.1f);
    EXPECT_FALSE(ringOn(10));
    EXPECT_TRUE(ringOn(11));
}

TEST_F(MenuKeys, ButtonsGrowWhileHoveredAndSinkWhilePressed) {
    open();
    world.stepSeconds(0.6f);
    engine::SceneObject& play = *engine::Ui::findByName("Menuplaybutton");
    auto* feel = play.getComponent<content::ButtonFeel>();
    ASSERT_NE(feel, nullptr);
    // Read before the pointer arrives; both scales below are multiples of this value, so the
    // pressed size is not built on the hovered one.
    const float rest = play.transform().localScale.x;
    auto& input = world.input();

    input.mouseMoveTo(engine::Ui::screenCenter(play));
    world.stepSeconds(0.3f);
    EXPECT_TRUE(feel->hovered());
    EXPECT_NEAR(play.transform().localScale.x, rest * feel->hoverScale, 1e-3f);
    // A tint is multiplied into the picture, so a value above 1 brightens it.
    EXPECT_GT(play.getComponent<engine::Graphic>()->tintColor.r, 1.0f);  // brighter

    input.mouseDown();
    world.stepSeconds(0.3f);
    EXPECT_NEAR(play.transform().localScale.x, rest * feel->pressedScale, 1e-3f);
    input.mouseMoveTo({4, 4});  // slides off and lets go: no click
    input.mouseUp();
    world.stepSeconds(0.3f);
    EXPECT_FALSE(feel->hovered());
    EXPECT_NEAR(play.transform().localScale.x, rest, 1e-3f);
    EXPECT_TRUE(pressable("Menuplaybutton"));
}

TEST_F(MenuKeys, AClickOutsideTheSettingsBoxClosesThePanel) {
    open();
    world.stepSeconds(0.6f);
    tap("Settingsbutton");
    engine::SceneObject* box = engine::Ui::findByName("Settingsbox");
    ASSERT_NE(box, nullptr);
    // The first tap must leave the panel open, which shows in the play button staying out of
    // reach; only the second, near the window's corner, may close it.
    world.input().tap(engine::Ui::screenCenter(*box));  // inside, between the controls
    world.stepSeconds(1.1f);
    EXPECT_FALSE(pressable("Menuplaybutton"));
    world.input().tap({30, 30});
    world.stepSeconds(1.1f);
    EXPECT_TRUE(pressable("Menuplaybutton"));
}

}  // namespace
