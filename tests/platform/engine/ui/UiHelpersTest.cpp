/*
 * Checks the lookup helpers that find UI by what a player could press, by name and by position on
 * the screen. The scenes mix reachable buttons with covered, locked, inactive and off-screen ones,
 * so a result list shows which conditions the helper applies.
 */
#include "UiFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

using namespace engine;
using uitest::UiTest;

TEST_F(UiTest, InteractableButtonsOnScreenListsWhatATapWouldPressTopmostFirst) {
    Canvas& menu = canvas("Menu", 0);
    Canvas& popup = canvas("Popup", 10);
    Ui::makeButton(menu.object(), "Play", UiPlacement::centered({0, 100}, {200, 80}), "PLAY");
    Ui::makeButton(menu.object(), "Settings", UiPlacement::centered({0, 0}, {200, 80}), "SETTINGS");
    Button& locked = Ui::makeButton(menu.object(), "Armoury",
                                    UiPlacement::centered({0, -100}, {200, 80}), "ARMOURY");
    Ui::makeButton(menu.object(), "Offscreen", UiPlacement::centered({2000, 0}, {200, 80}), "");
    Button& hidden =
        Ui::makeButton(menu.object(), "Hidden", UiPlacement::centered({400, 0}, {80, 80}), "");
    // The popup covers Settings; its label is a raycast target and still counts as the button.
    Ui::makePanel(popup.object(), "Dim", UiPlacement::centered({0, 0}, {400, 90}), {0, 0, 0, 0.5f});
    Button& close =
        Ui::makeButton(popup.object(), "Close", UiPlacement::centered({300, 0}, {60, 60}), "X");
    close.object().find("Text")->getComponent<Text>()->raycastTarget = true;
    locked.interactable = false;
    hidden.object().setActive(false);

    EXPECT_EQ(Ui::interactableButtonsOnScreen(), (std::vector<std::string>{"Close", "Play"}));

    popup.object().setActive(false);
    locked.interactable = true;
    // Same canvas: later in the hierarchy is on top.
    EXPECT_EQ(Ui::interactableButtonsOnScreen(),
              (std::vector<std::string>{"Armoury", "Settings", "Play"}));
}

TEST_F(UiTest, FindByNameSearchesActiveUiAndScreenCenterIsInPixels) {
    Screen::setSize(1920, 1080);
    Canvas& c = canvas();
    Ui::makeButton(c.object(), "Play", UiPlacement::at({0, 0}, {100, 100}, {200, 80}), "PLAY");
    SceneObject* play = Ui::findByName("Play");
    ASSERT_NE(play, nullptr);
    glm::vec2 centre = Ui::screenCenter(*play);
    // The pivot is the bottom-left corner, so the centre lies half the size further on: (200, 140)
    // units, or (300, 210) px at scale 1.5.
    EXPECT_NEAR(centre.x, (100 + 100) * 1.5f, 1e-3f);
    EXPECT_NEAR(centre.y, (100 + 40) * 1.5f, 1e-3f);
    EXPECT_EQ(Ui::findByName("Text"), play->find("Text"));

    play->setActive(false);
    EXPECT_EQ(Ui::findByName("Play"), nullptr);
    SceneObject& plain = world.create("NotUi");
    // Zero is also a valid screen point, so the log entry naming the object is what tells this
    // failure from a real position.
    EXPECT_EQ(Ui::screenCenter(plain), glm::vec2(0.0f));
    EXPECT_TRUE(Log::contains("NotUi"));
}
