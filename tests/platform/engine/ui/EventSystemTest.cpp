#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/ScrollRect.h"

using namespace engine;
using uitest::UiTest;

namespace {

std::vector<std::string>* gLog = nullptr;

/// Writes every pointer event it gets into the test's log.
class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
    PRIMAL_COMPONENT(Recorder)
  public:
    bool followAtOnce = false;
    void onPointerDown(PointerEventData& e) override { note("down", e); }
    void onPointerUp(PointerEventData& e) override { note("up", e); }
    void onPointerClick(PointerEventData& e) override { note("click", e); }
    void onBeginDrag(PointerEventData& e) override { note("begin", e); }
    void onDrag(PointerEventData& e) override { note("drag", e); }
    void onEndDrag(PointerEventData& e) override { note("end", e); }

  private:
    void note(const char* what, PointerEventData&) {
        if (gLog) gLog->push_back(std::string(what) + ":" + object().name);
    }
};

class EventTest : public UiTest {
  protected:
    EventTest() {
        gLog = &log;
        events().readInput = false;
    }
    ~EventTest() override { gLog = nullptr; }

    std::vector<std::string> take() {
        auto out = log;
        log.clear();
        return out;
    }
    using V = std::vector<std::string>;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(EventTest,
       PressedElementKeepsDragAndUpAfterThePointerLeavesAndClicksOnlyWhenReleasedOverIt) {
    Canvas& c = canvas();
    UiImage& stick = Ui::makePanel(c.object(), "Joystick",
                                   UiPlacement::at({0, 0}, {50, 50}, {200, 200}), {1, 1, 1, 1});
    stick.object().addComponent<Recorder>();
    UiImage& other = Ui::makePanel(c.object(), "Fire",
                                   UiPlacement::at({1, 0}, {-50, 50}, {200, 200}), {1, 1, 1, 1});
    other.object().addComponent<Recorder>();

    press({150, 150});
    EXPECT_EQ(take(), (V{"down:Joystick"}));
    moveTo({155, 150});  // under the drag threshold
    EXPECT_TRUE(take().empty());
    moveTo({400, 150});  // off the joystick
    EXPECT_EQ(take(), (V{"begin:Joystick", "drag:Joystick"}));
    moveTo({1280 - 150, 150});  // over the fire control now
    EXPECT_EQ(take(), (V{"drag:Joystick"}));
    release({1280 - 150, 150});
    EXPECT_EQ(take(), (V{"up:Joystick", "end:Joystick"}));

    press({150, 150});
    moveTo({158, 150});
    release({158, 150});
    EXPECT_EQ(take(), (V{"down:Joystick", "up:Joystick", "click:Joystick"}));

    // Two fingers at once: each keeps its own element.
    press({150, 150}, 1);
    press({1280 - 150, 150}, 2);
    release({1280 - 150, 150}, 2);
    release({150, 150}, 1);
    EXPECT_EQ(take(), (V{"down:Joystick", "down:Fire", "up:Fire", "click:Fire", "up:Joystick",
                         "click:Joystick"}));

    // Cancelled by the system: up without the click.
    press({150, 150});
    events().processPointer(0, TouchPhase::Canceled, {150, 150});
    EXPECT_EQ(take(), (V{"down:Joystick", "up:Joystick"}));
}

TEST_F(EventTest, EventsGoToTheNearestAncestorWithAHandler) {
    Canvas& c = canvas();
    UiImage& button =
        Ui::makePanel(c.object(), "Play", UiPlacement::centered({0, 0}, {200, 80}), {1, 1, 1, 1});
    button.object().addComponent<Recorder>();
    UiImage& icon = Ui::makePanel(button.object(), "Icon", UiPlacement::centered({0, 0}, {40, 40}),
                                  {1, 1, 1, 1});
    press({640, 360});
    release({640, 360});
    EXPECT_EQ(take(), (V{"down:Play", "up:Play", "click:Play"}));

    // A disabled handler is skipped; the press then falls through to nothing.
    button.object().getComponent<Recorder>()->setEnabled(false);
    press({640, 360});
    EXPECT_TRUE(events().isPointerOverUi(0));  // over the UI, even with no one listening
    release({640, 360});
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(events().isPointerOverUi(0));
    (void)icon;
}

TEST_F(EventTest, ButtonClicksOnATapAndNotWhenNotInteractable) {
    Canvas& c = canvas();
    int clicks = 0;
    Button& play = Ui::makeButton(c.object(), "Play", UiPlacement::centered({0, 0}, {200, 80}),
                                  "PLAY", [&] { ++clicks; });
    press({640, 360});
    EXPECT_TRUE(play.isPressed());
    EXPECT_TRUE(events().isPointerOverUi(0));
    release({640, 360});
    EXPECT_EQ(clicks, 1);

    press({640, 360});
    moveTo({900, 600});  // slid off: no click
    release({900, 600});
    EXPECT_EQ(clicks, 1);

    play.interactable = false;
    press({640, 360});
    release({640, 360});
    play.click();
    EXPECT_EQ(clicks, 1);
    world.step();
    EXPECT_EQ(play.graphic()->tintColor, play.colors.disabledColor);

    play.interactable = true;
    CanvasGroup& g = c.object().addComponent<CanvasGroup>();
    g.interactable = false;
    play.click();
    EXPECT_EQ(clicks, 1);
    g.interactable = true;
    play.click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventTest, DraggingAListCancelsThePressOnTheButtonUnderTheFinger) {
    Canvas& c = canvas();
    ScrollRect& list = Ui::makeScrollView(c.object(), "Missions",
                                          UiPlacement::centered({0, 0}, {400, 300}), false);
    list.content->sizeDelta.y = 1000;
    int clicks = 0;
    Ui::makeButton(list.content->object(), "Mission1",
                   UiPlacement::at({0.5f, 1}, {0, -10}, {300, 80}), "1", [&] { ++clicks; });
    world.step();
    glm::vec2 at = Ui::screenCenter(*Ui::findByName("Mission1"));
    float before = list.verticalNormalizedPosition();
    EXPECT_NEAR(before, 1.0f, 1e-4f);  // the top is shown

    press(at);
    moveTo(at + glm::vec2(0, 60));
    moveTo(at + glm::vec2(0, 120));
    release(at + glm::vec2(0, 120));
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(list.verticalNormalizedPosition(), before);
    EXPECT_NEAR(list.content->anchoredPosition().y, 120.0f, 1e-3f);

    // The button has scrolled out of the viewport: a press there finds nothing.
    glm::vec2 now = Ui::screenCenter(*Ui::findByName("Mission1"));
    EXPECT_TRUE(events().raycastAll(now).empty());
    // Dragging the list's background down past the top stops at the top.
    press({640, 300});
    moveTo({640, -200});
    release({640, -200});
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1.0f, 1e-4f);

    // A tap without travel still clicks.
    now = Ui::screenCenter(*Ui::findByName("Mission1"));
    press(now);
    release(now);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, ElementDestroyedWhilePressedIsForgotten) {
    Canvas& c = canvas();
    UiImage& panel =
        Ui::makePanel(c.object(), "Popup", UiPlacement::centered({0, 0}, {200, 200}), {1, 1, 1, 1});
    panel.object().addComponent<Recorder>();
    press({640, 360});
    world.engine().destroy(panel.object());
    world.step();
    moveTo({700, 400});
    release({700, 400});
    EXPECT_EQ(take(), (V{"down:Popup"}));
}

TEST_F(EventTest, CancellingEveryPointerFromAClickWaitsForTheClickToFinish) {
    Canvas& c = canvas();
    int clicks = 0;
    Ui::makeButton(c.object(), "Leave", UiPlacement::centered({-300, 0}, {200, 200}), "", [&] {
        ++clicks;
        events().cancelAll();  // leaving the screen: nothing stays pressed
    });
    UiImage& other = Ui::makePanel(c.object(), "Other", UiPlacement::centered({300, 0}, {200, 200}),
                                   {1, 1, 1, 1});
    other.object().addComponent<Recorder>();
    press({940, 360}, 1);
    press({340, 360}, 0);
    release({340, 360}, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events().pointer(0), nullptr);
    EXPECT_EQ(events().pointer(1), nullptr);
    release({940, 360}, 1);  // already let go: no click
    EXPECT_EQ(take(), (V{"down:Other", "up:Other"}));
}

TEST_F(UiTest, TouchesFromInputReachTheUi) {
    auto script = std::make_shared<ScriptInputSource>();
    Input::installSource(script);
    Canvas& c = canvas();
    int clicks = 0;
    Ui::makeButton(c.object(), "Fire", UiPlacement::at({1, 0}, {-40, 40}, {120, 120}), "",
                   [&] { ++clicks; });
    glm::vec2 at = Ui::screenCenter(*Ui::findByName("Fire"));

    script->tap(at, 3);
    world.step(3);
    EXPECT_EQ(clicks, 1);

    // A finger that slides off before lifting does not click.
    script->drag(4, at, at - glm::vec2(400, 0), 4);
    world.step(7);
    EXPECT_EQ(clicks, 1);
    Input::clear();
}

TEST_F(UiTest, TheFreeMouseHoversButtonsUntilAFingerTouches) {
    Canvas& c = canvas();
    Button& play =
        Ui::makeButton(c.object(), "Play", UiPlacement::centered({-200, 0}, {200, 80}), "PLAY");
    Button& quit =
        Ui::makeButton(c.object(), "Quit", UiPlacement::centered({200, 0}, {200, 80}), "QUIT");
    glm::vec2 playAt = Ui::screenCenter(play.object()), quitAt = Ui::screenCenter(quit.object());
    auto& input = world.input();

    world.step();  // the mouse has not been seen: nothing hovers at its default position
    EXPECT_FALSE(play.isPointerInside());

    input.mouseMoveTo(playAt);
    world.step();
    EXPECT_TRUE(play.isPointerInside());
    EXPECT_FALSE(quit.isPointerInside());

    input.mouseMoveTo(quitAt);
    world.step();
    EXPECT_FALSE(play.isPointerInside());
    EXPECT_TRUE(quit.isPointerInside());

    input.mouseMoveTo({5, 5});  // off every button
    world.step();
    EXPECT_FALSE(quit.isPointerInside());

    // A press of the mouse is the emulated finger, which enters on its own; on release the
    // hover takes over again without a second enter.
    input.mouseMoveTo(playAt);
    input.mouseDown();
    world.step(2);
    EXPECT_TRUE(play.isPressed());
    input.mouseUp();
    world.step(2);
    EXPECT_TRUE(play.isPointerInside());
    EXPECT_FALSE(play.isPressed());

    // A real finger means a touch screen: the mouse's last place no longer hovers.
    input.tap(quitAt, 7);
    world.step(3);
    EXPECT_FALSE(play.isPointerInside());
    EXPECT_FALSE(quit.isPointerInside());
}

TEST_F(UiTest, TheWheelScrollsTheListUnderTheMouseByAStepAndStopsAtTheEnds) {
    Canvas& c = canvas();
    // 400 tall, content 1000 tall: 600 to scroll, 90 per notch.
    ScrollRect& view =
        Ui::makeScrollView(c.object(), "List", UiPlacement::centered({-200, 0}, {400, 400}));
    view.horizontal = false;
    view.content->sizeDelta = {0.0f, 1000.0f};
    Ui::makeButton(view.content->object(), "Row", UiPlacement::at({0.5f, 1}, {0, -40}, {300, 60}),
                   "ROW");
    // A sideways list elsewhere on screen that must not move.
    ScrollRect& side =
        Ui::makeScrollView(c.object(), "Side", UiPlacement::centered({350, 0}, {300, 200}));
    side.vertical = false;
    side.horizontal = true;
    side.content->sizeDelta = {900.0f, 0.0f};
    world.step();
    auto& input = world.input();
    const float top = view.content->anchoredPosition().y;
    const glm::vec2 sideStart = side.content->anchoredPosition();

    input.mouseMoveTo(Ui::screenCenter(*Ui::findByName("Row")));  // over a button in the list
    input.scroll(-1.0f);  // towards the user: further down the list
    world.step();
    EXPECT_NEAR(view.content->anchoredPosition().y - top, view.scrollStep, 1e-3f);

    input.scroll(1.0f);
    world.step();
    EXPECT_NEAR(view.content->anchoredPosition().y, top, 1e-3f);
    input.scroll(3.0f);  // already at the top
    world.step();
    EXPECT_NEAR(view.content->anchoredPosition().y, top, 1e-3f);

    for (int i = 0; i < 10; ++i) {
        input.scroll(-1.0f);
        world.step();
    }
    EXPECT_NEAR(view.content->anchoredPosition().y - top, 600.0f, 1e-3f);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(side.content->anchoredPosition(), sideStart);

    // The sideways list takes the wheel sideways: towards the user moves on to the right.
    input.mouseMoveTo(Ui::screenCenter(side.object()));
    input.scroll(-1.0f);
    world.step();
    EXPECT_NEAR(side.content->anchoredPosition().x - sideStart.x, -side.scrollStep, 1e-3f);
}
