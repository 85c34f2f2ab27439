// When presses are seen: by fixed steps, whatever the frame rate, and by the UI before behaviours.
#include <string>

#include "InputFixture.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/Ui.h"

using engine::Input;

namespace {

// Counts, per fixed step, the presses and releases a fixedUpdate reads.
class FixedReader : public engine::Behaviour {
    PRIMAL_COMPONENT(FixedReader)
  public:
    int keyDowns = 0, keyUps = 0, fireDowns = 0, fireUps = 0, anyDowns = 0, steps = 0;
    void fixedUpdate() override {
        ++steps;
        keyDowns += Input::getKeyDown("f");
        keyUps += Input::getKeyUp("f");
        fireDowns += Input::getButtonDown("Fire1");
        fireUps += Input::getMouseButtonUp(0);
        anyDowns += Input::anyKeyDown();
    }
};

TEST_F(InputTest, APressWithinOneFrameIsSeenByExactlyOneFixedStep) {
    struct Case {
        float frameTime, timeScale;
    };
    for (Case c : {Case{1.0f / 144.0f, 1.0f}, Case{1.0f / 30.0f, 1.0f}, Case{1.0f / 60.0f, 0.15f},
                   Case{0.1f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameTime << " s, scale " << c.timeScale);
        auto& reader = world.create("Reader").addComponent<FixedReader>();
        world.engine().setTimeScale(c.timeScale);
        world.step(3, c.frameTime);
        for (int press = 0; press < 3; ++press) {
            script->keyTap("f");
            script->mouseDown(0);
            script->mouseUp(0);
            world.stepSeconds(0.5f, c.frameTime);
        }
        EXPECT_GT(reader.steps, 3);
        EXPECT_EQ(reader.keyDowns, 3);
        EXPECT_EQ(reader.keyUps, 3);
        EXPECT_EQ(reader.fireDowns, 3);
        EXPECT_EQ(reader.fireUps, 3);
        EXPECT_EQ(reader.anyDowns, 3);  // the key and the mouse button went down together
        world.engine().destroy(reader.object());
        world.step();
    }
}

TEST_F(InputTest, FrameQueriesStayPerFrameBesideFixedSteps) {
    world.step(1, 1.0f / 144.0f);
    script->keyDown("f");
    world.step(1, 1.0f / 144.0f);
    EXPECT_TRUE(Input::getKeyDown("f"));
    world.step(1, 1.0f / 144.0f);
    EXPECT_FALSE(Input::getKeyDown("f"));  // latched for the fixed step only
}

TEST_F(InputTest, APressWhileTheFixedClockStandsIsNotSeenAfterItRestarts) {
    auto& reader = world.create("Reader").addComponent<FixedReader>();
    world.step();
    world.engine().setTimeScale(0.0f);
    script->keyTap("f");  // e.g. the key that closes the pause page
    world.step(3);
    world.engine().setTimeScale(1.0f);
    world.stepSeconds(0.2f);
    EXPECT_GT(reader.steps, 0);
    EXPECT_EQ(reader.keyDowns, 0);
    EXPECT_EQ(reader.keyUps, 0);
}

// Writes down the frame in which the UI told it about a press and a click, and whether its
// own update of that frame already saw them.
class PressWatcher : public engine::Behaviour, public engine::PointerDownHandler {
    PRIMAL_COMPONENT(PressWatcher)
  public:
    std::int64_t downFrame = -1, clickFrame = -1;
    bool updateSawDown = false, updateSawClick = false;
    void onPointerDown(engine::PointerEventData&) override {
        downFrame = engine::Time::frameCount();
    }
    void update() override {
        if (downFrame == engine::Time::frameCount()) updateSawDown = true;
        if (clickFrame == engine::Time::frameCount()) updateSawClick = true;
    }
};

TEST_F(InputTest, AButtonPressAndClickActInTheFrameTheyHappen) {
    engine::Canvas& canvas = engine::Ui::makeCanvas("Canvas");
    PressWatcher* watcher = nullptr;
    engine::Button& button = engine::Ui::makeButton(
        canvas.object(), "Fire", engine::UiPlacement::at({0.5f, 0.5f}, {0, 0}, {100, 100}), "",
        [&] { watcher->clickFrame = engine::Time::frameCount(); });
    watcher = &button.object().addComponent<PressWatcher>();
    world.step();

    script->tap(engine::Ui::screenCenter(button.object()), 2);
    world.step();
    const std::int64_t pressFrame = world.engine().frameCount();
    EXPECT_EQ(watcher->downFrame, pressFrame);
    EXPECT_TRUE(watcher->updateSawDown);
    world.step();
    EXPECT_EQ(watcher->clickFrame, pressFrame + 1);
    EXPECT_TRUE(watcher->updateSawClick);
}

}  // namespace
