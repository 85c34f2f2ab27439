/*
 * Checks which UI graphics a screen point hits, and in what order, by building small canvases and
 * comparing the names the ray caster returns. The tests cover stacking, the switches that take a
 * graphic out, masks, rotation, and a hit area that differs from the drawn one. Points are screen
 * pixels counted from the bottom-left, on a 1280 x 720 screen unless a test resizes it.
 */
#include <functional>

#include "UiFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectMask2D.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Keeps the order of the hits, so comparing the result with a list checks stacking as well as
// membership.
std::vector<std::string> namesAt(glm::vec2 p) {
    std::vector<std::string> out;
    for (auto& hit : GraphicRaycaster::raycastAll(p)) out.push_back(hit.object->name);
    return out;
}

}  // namespace

TEST_F(UiTest, RaycastListsEveryTargetTopmostFirstAndSkipsThoseThatLetTouchesThrough) {
    // Joystick under a tutorial overlay, in a HUD canvas under a popup canvas.
    Canvas& hud = canvas("Hud", 0);
    Canvas& popups = canvas("Popups", 5);
    UiImage& joystick = Ui::makePanel(hud.object(), "Joystick",
                                      UiPlacement::centered({0, 0}, {200, 200}), {1, 1, 1, 1});
    UiImage& knob = Ui::makePanel(joystick.object(), "Knob",
                                  UiPlacement::centered({0, 0}, {50, 50}), {1, 1, 1, 1});
    // Fully transparent, yet expected among the hits: alpha 0 does not let touches through. As a
    // later sibling it lies above Joystick and Joystick's child Knob.
    UiImage& overlay = Ui::makePanel(hud.object(), "Overlay", UiPlacement::fill(), {0, 0, 0, 0});
    UiImage& popup = Ui::makePanel(popups.object(), "Popup",
                                   UiPlacement::centered({0, 0}, {100, 100}), {1, 1, 1, 1});
    glm::vec2 centre{640, 360};

    EXPECT_EQ(namesAt(centre), (std::vector<std::string>{"Popup", "Overlay", "Knob", "Joystick"}));
    // 80 px right of the centre is inside Joystick (half width 100) but past Knob (25) and Popup
    // (50).
    EXPECT_EQ(namesAt({640 + 80, 360}), (std::vector<std::string>{"Overlay", "Joystick"}));

    struct Case {
        const char* name;
        std::function<void()> change, undo;
        std::vector<std::string> expected;
    };
    CanvasGroup& group = overlay.object().addComponent<CanvasGroup>();
    // Disabled so that the group has no say in the other cases; its own case enables it and clears
    // blocksRaycasts, then reverses both.
    group.setEnabled(false);
    const Case cases[] = {
        {"raycastTarget off",
         [&] { overlay.raycastTarget = false; },
         [&] { overlay.raycastTarget = true; },
         {"Popup", "Knob", "Joystick"}},
        {"group lets touches through",
         [&] { group.setEnabled(true), group.blocksRaycasts = false; },
         [&] { group.setEnabled(false), group.blocksRaycasts = true; },
         {"Popup", "Knob", "Joystick"}},
        {"disabled graphic",
         [&] { knob.setEnabled(false); },
         [&] { knob.setEnabled(true); },
         {"Popup", "Overlay", "Joystick"}},
        {"inactive parent",
         [&] { joystick.object().setActive(false); },
         [&] { joystick.object().setActive(true); },
         {"Popup", "Overlay"}},
        {"popup scaled to zero",
         [&] { popup.transform().localScale = glm::vec3(0); },
         [&] { popup.transform().localScale = glm::vec3(1); },
         {"Overlay", "Knob", "Joystick"}},
        {"popup canvas sorted below",
         [&] { popups.sortingOrder = -1; },
         [&] { popups.sortingOrder = 5; },
         {"Overlay", "Knob", "Joystick", "Popup"}},
        {"popup canvas without a raycaster",
         [&] { popups.object().getComponent<GraphicRaycaster>()->setEnabled(false); },
         [&] { popups.object().getComponent<GraphicRaycaster>()->setEnabled(true); },
         {"Overlay", "Knob", "Joystick"}},
        {"popup canvas switched off",
         [&] { popups.setEnabled(false); },
         [&] { popups.setEnabled(true); },
         {"Overlay", "Knob", "Joystick"}},
    };
    // The cases share one scene, so each undo must put back what its change altered. Expecting
    // four hits again afterwards pins a leftover on the case that caused it.
    for (const Case& k : cases) {
        k.change();
        EXPECT_EQ(namesAt(centre), k.expected) << k.name;
        k.undo();
        EXPECT_EQ(namesAt(centre).size(), 4u) << "after undoing " << k.name;
    }

    // One canvas's own ray caster sees only its canvas.
    auto own = hud.object().getComponent<GraphicRaycaster>()->raycast(centre);
    // An ASSERT, because the lines below index own and would read past its end if it were empty.
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0].graphic, &overlay);
    EXPECT_EQ(own[0].canvas, &hud);
}

TEST_F(UiTest, RaycastIgnoresWhatAMaskHides) {
    Canvas& c = canvas();
    RectTransform& view =
        Ui::makeRect(c.object(), "Viewport", UiPlacement::at({0, 0}, {0, 0}, {200, 200}));
    view.object().addComponent<RectMask2D>();
    Ui::makePanel(view.object(), "Mission12", UiPlacement::at({0, 0}, {0, 150}, {100, 100}),
                  {1, 1, 1, 1});
    // The viewport spans 0 to 200 on both axes and the panel spans y 150 to 250, so both points
    // lie on the panel but only y 180 is inside the mask.
    EXPECT_EQ(namesAt({50, 180}), (std::vector<std::string>{"Mission12"}));
    EXPECT_TRUE(namesAt({50, 230}).empty());  // scrolled out of the viewport
}

TEST_F(UiTest, RaycastFindsRotatedAndScaledRects) {
    Screen::setSize(1920, 1080);
    Canvas& c = canvas();
    UiImage& bar = Ui::makePanel(c.object(), "Zoomslider", UiPlacement::centered({0, 0}, {200, 20}),
                                 {1, 1, 1, 1});
    bar.transform().setLocalEulerAngles({0, 0, 90});
    // Scale 1.5: the bar reaches 150 px above and below the centre (960, 540), 15 px across.
    EXPECT_EQ(namesAt({960, 540 + 140}).size(), 1u);
    EXPECT_TRUE(namesAt({960 + 100, 540}).empty());
    EXPECT_TRUE(namesAt({960, 540 + 160}).empty());
}

TEST_F(UiTest, AHitScaleKeepsTapsWhereTheElementRestsWhateverItsAnimationDraws) {
    // A popup box popping in from nothing, its button near the edge, pressed as it shrinks.
    Canvas& c = canvas("Popups", 5);
    UiImage& box =
        Ui::makePanel(c.object(), "Box", UiPlacement::centered({0, 0}, {600, 400}), {1, 1, 1, 1});
    Button& button = Ui::makeButton(box.object(), "Okbutton",
                                    UiPlacement::centered({200, -150}, {160, 60}), "OK", {});
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    const glm::vec2 rest = Ui::screenCenter(button.object());
    EXPECT_EQ(rest, glm::vec2(640 + 200, 360 - 150));  // screen y runs up
    const glm::vec2 edge = rest + glm::vec2(75, 0);    // inside at full size, outside at 0.75

    // The button's offset shrinks with the box, so it is drawn around (640 + 200 * 0.2, 360 - 150
    // * 0.2) = (680, 330), and the box itself ends at x 700. The resting point (840, 210) is
    // outside both.
    box.object().transform().localScale = glm::vec3(0.2f);
    button.object().transform().localScale = glm::vec3(0.75f);
    EXPECT_TRUE(namesAt(rest).empty());  // without: only where it is drawn
    EXPECT_NE(Ui::screenCenter(button.object()), rest);

    // Both elements need a hitScale: the box's brings the button's centre back to rest, but at
    // 0.75 the button's half width would be 60 px, short of the 75 px to edge.
    RectTransform::of(box.object()).hitScale = glm::vec3(1.0f);
    RectTransform::of(button.object()).hitScale = glm::vec3(1.0f);
    EXPECT_EQ(Ui::screenCenter(button.object()), rest);
    EXPECT_EQ(namesAt(edge).front(), "Okbutton");
    press(edge);
    release(edge);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Ui::interactableButtonsOnScreen(), std::vector<std::string>{"Okbutton"});
}
