/*
 * Runs tweens inside a stepped EngineWorld and checks where properties stand after a known time.
 * The tests start a move, scale, alpha or value tween, advance the world by frames or seconds, and
 * read the transform, alpha or callback value. They fix the rules callers rely on: when the start
 * value is taken, what a delay shows, which clock applies, and how a tween ends through
 * completion, cancelling, replacement, deactivation or destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/core/AlphaTarget.h"
#include "platform/engine/tween/Tween.h"
#include "support/EngineWorld.h"

using engine::EaseType;
using engine::Tween;
using engine::TweenOptions;
using testing_support::EngineWorld;

namespace {

// Smallest component that an alpha tween can find and drive. It stores the value exactly as given,
// so the tests see what the tween wrote.
class FakeGraphic : public engine::Component, public engine::AlphaTarget {
    PRIMAL_COMPONENT(FakeGraphic)
  public:
    explicit FakeGraphic(float a = 1.0f) : a_(a) {}
    float alpha() const override { return a_; }
    void setAlpha(float alpha) override { a_ = alpha; }

  private:
    float a_;
};

void expectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Tween, MoveFromJumpsThereAndArrivesHomeOnTime) {
    EngineWorld world;
    auto& popup = world.create("PopUp");
    popup.transform().localPosition = {0.0f, 0.0f, 0.0f};
    int completed = 0;
    // The "from" form jumps to the given position during the call and travels back to where the
    // object stood.
    Tween::moveFrom(popup, {0.0f, 1000.0f, 0.0f},
                    {.time = 0.4f, .easing = EaseType::Spring, .onComplete = [&] { ++completed; }});
    expectVec(popup.transform().localPosition, {0.0f, 1000.0f, 0.0f});
    EXPECT_TRUE(Tween::isTweening(popup));

    // One frame short of the end, to show that the tween finishes neither early nor late.
    world.step(23);
    EXPECT_TRUE(Tween::isTweening(popup));
    EXPECT_EQ(completed, 0);
    world.step();  // 24 frames = 0.4 s
    expectVec(popup.transform().localPosition, {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Tween::isTweening(popup));
    EXPECT_FALSE(Tween::anyRunning());
    EXPECT_EQ(completed, 1);
}

TEST(Tween, ScaleToWaitsForItsDelayAndTakesItsStartThen) {
    EngineWorld world;
    auto& button = world.create("Button");
    Tween::scaleTo(button, glm::vec3(2.0f),
                   {.time = 0.5f, .delay = 1.0f, .easing = EaseType::Linear});
    world.stepSeconds(0.5f);
    // The start value is read when the delay ends, not at the call. The tween therefore runs from
    // 1.5 to 2, and halfway through its 0.5 s it stands at 1.75.
    button.transform().localScale = glm::vec3(1.5f);  // changed during the delay
    world.stepSeconds(0.5f);
    expectVec(button.transform().localScale, glm::vec3(1.5f));
    world.stepSeconds(0.25f);
    expectVec(button.transform().localScale, glm::vec3(1.75f), 1e-3f);
    world.stepSeconds(0.25f);
    expectVec(button.transform().localScale, glm::vec3(2.0f));
    EXPECT_FALSE(Tween::isTweening(button));
}

TEST(Tween, PopInStaysHiddenThroughTheDelayThenOvershootsAndSettles) {
    EngineWorld world;
    auto& panel = world.create("Panel");
    // Unlike a "to" tween, this one applies its start value at once, so the panel does not flash
    // at full size during the delay.
    Tween::scaleFrom(panel, {0.0f, 0.0f, 1.0f},
                     {.time = 0.5f, .delay = 1.0f, .easing = EaseType::EaseOutBack});
    float largest = 0.0f;
    // 90 frames are 1.5 s: 60 for the delay and 30 for the tween.
    for (int frame = 1; frame <= 90; ++frame) {
        world.step();
        float x = panel.transform().localScale.x;
        // Frame 60 is where the delay ends, so only the frames before it must be exactly 0.
        if (frame < 60) {
            ASSERT_EQ(x, 0.0f) << "frame " << frame;
        }
        largest = std::max(largest, x);
    }
    EXPECT_GT(largest, 1.05f);
    expectVec(panel.transform().localScale, glm::vec3(1.0f));
}

TEST(Tween, RealTimeTweensRunWhilePausedAndScaledOnesWait) {
    EngineWorld world;
    auto& scaled = world.create("scaled");
    auto& real = world.create("real");
    world.engine().setTimeScale(0.0f);
    Tween::moveTo(scaled, {10.0f, 0.0f, 0.0f}, {.time = 0.5f, .easing = EaseType::Linear});
    Tween::moveTo(
        real, {10.0f, 0.0f, 0.0f},
        {.time = 0.5f, .delay = 0.5f, .easing = EaseType::Linear, .ignoreTimeScale = true});
    // For the real-time tween, 0.5 s of delay and 0.25 s of its 0.5 s run have passed, so it is
    // halfway, at 5.
    world.stepSeconds(0.75f);
    EXPECT_NEAR(real.transform().localPosition.x, 5.0f, 0.01f);
    world.stepSeconds(0.5f);
    EXPECT_EQ(real.transform().localPosition.x, 10.0f);
    EXPECT_EQ(scaled.transform().localPosition.x, 0.0f);
    EXPECT_TRUE(Tween::isTweening(scaled));

    world.engine().setTimeScale(1.0f);
    // No time counted for the scaled tween while paused, so it needs its full 0.5 s from here.
    world.stepSeconds(0.5f);
    EXPECT_EQ(scaled.transform().localPosition.x, 10.0f);
}

TEST(Tween, CancelStopsWhereItStandsWithoutCompleting) {
    EngineWorld world;
    auto& a = world.create("a");
    auto& b = world.create("b");
    bool completed = false;
    Tween::moveTo(
        a, {10.0f, 0.0f, 0.0f},
        {.time = 1.0f, .easing = EaseType::Linear, .onComplete = [&] { completed = true; }});
    // At the cancel this tween has only just used up its delay, so the scale is still 1. Had it
    // survived, the following second would have changed it.
    Tween::scaleTo(a, glm::vec3(3.0f), {.time = 1.0f, .delay = 0.5f});
    engine::TweenId other = Tween::moveTo(b, {10.0f, 0.0f, 0.0f}, {.time = 1.0f});
    world.stepSeconds(0.5f);
    // Cancelling by object stops both tweens of `a`, the move and the scale, and leaves `b` alone.
    Tween::cancel(a);
    float stoppedAt = a.transform().localPosition.x;
    EXPECT_NEAR(stoppedAt, 5.0f, 0.01f);
    EXPECT_FALSE(Tween::isTweening(a));
    EXPECT_TRUE(Tween::isTweening(b));
    world.stepSeconds(1.0f);
    EXPECT_EQ(a.transform().localPosition.x, stoppedAt);
    expectVec(a.transform().localScale, glm::vec3(1.0f));
    EXPECT_FALSE(completed);

    // An id belongs to one tween, not to its object, so the old id must not stop this newer move
    // of `b`.
    Tween::moveTo(b, {20.0f, 0.0f, 0.0f}, {.time = 1.0f});
    Tween::cancel(other);  // already over: nothing to stop
    EXPECT_TRUE(Tween::anyRunning());
}

TEST(Tween, NewTweenOfAPropertyReplacesTheRunningOne) {
    EngineWorld world;
    auto& o = world.create("o");
    Tween::moveTo(o, {10.0f, 0.0f, 0.0f}, {.time = 1.0f, .easing = EaseType::Linear});
    Tween::scaleTo(o, glm::vec3(2.0f), {.time = 1.0f, .easing = EaseType::Linear});
    world.stepSeconds(0.5f);
    // Replacement works per property: the new move takes over from the old one while the scale
    // tween keeps running.
    Tween::moveTo(o, {0.0f, 10.0f, 0.0f}, {.time = 0.25f, .easing = EaseType::Linear});
    world.stepSeconds(0.25f);
    expectVec(o.transform().localPosition, {0.0f, 10.0f, 0.0f});
    // This passes the moment when the first move would have ended at x = 10.
    world.stepSeconds(0.5f);
    SCOPED_TRACE("the first move no longer pulls toward its target");
    expectVec(o.transform().localPosition, {0.0f, 10.0f, 0.0f});
    expectVec(o.transform().localScale, glm::vec3(2.0f));
}

TEST(Tween, WorldSpaceMoveIgnoresTheParentOffset) {
    EngineWorld world;
    auto& parent = world.create("parent");
    parent.transform().localPosition = {100.0f, 0.0f, 0.0f};
    auto& child = world.create("child", &parent);
    Tween::moveTo(child, {1.0f, 2.0f, 3.0f}, {.time = 0.2f, .isLocal = false});
    world.stepSeconds(0.25f);
    expectVec(child.transform().position(), {1.0f, 2.0f, 3.0f}, 1e-4f);
    // The parent sits at x = 100, so world x = 1 is local x = 1 - 100 = -99.
    expectVec(child.transform().localPosition, {-99.0f, 2.0f, 3.0f}, 1e-4f);
}

TEST(Tween, AlphaFadesEveryTargetOfTheObject) {
    EngineWorld world;
    auto& picture = world.create("Picture");
    auto& image = picture.addComponent<FakeGraphic>(1.0f);
    auto& label = picture.addComponent<FakeGraphic>(0.5f);
    auto& child = world.create("Icon", &picture).addComponent<FakeGraphic>(1.0f);

    // Both graphics on the object jump to 0, but each remembers its own alpha as the end value.
    // Halfway, they stand at 0.5 and 0.25.
    Tween::alphaFrom(picture, 0.0f, {.time = 1.0f, .easing = EaseType::Linear});
    EXPECT_EQ(image.alpha(), 0.0f);
    EXPECT_EQ(label.alpha(), 0.0f);
    EXPECT_EQ(child.alpha(), 1.0f) << "children only when asked";
    world.stepSeconds(0.5f);
    EXPECT_NEAR(image.alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(label.alpha(), 0.25f, 0.01f);
    world.stepSeconds(0.5f);
    EXPECT_EQ(image.alpha(), 1.0f);
    EXPECT_EQ(label.alpha(), 0.5f) << "each returns to its own alpha";

    // The "to" form gives all targets one common end value, and the option extends it to the
    // child.
    Tween::alphaTo(picture, 0.2f, {.time = 0.5f, .includeChildren = true});
    world.stepSeconds(0.5f);
    EXPECT_EQ(image.alpha(), 0.2f);
    EXPECT_EQ(child.alpha(), 0.2f);
}

TEST(Tween, DeactivationFinishesAtTheEndValue) {
    EngineWorld world;
    auto& popup = world.create("Popup");
    auto& closeBtn = world.create("CloseBtn", &popup);
    int completed = 0;
    Tween::scaleFrom(closeBtn, glm::vec3(0.0f),
                     {.time = 0.5f, .delay = 2.5f, .onComplete = [&] { ++completed; }});
    world.stepSeconds(1.0f);
    // Deactivating the parent ends the child's tween even during its delay: the scale jumps to the
    // end value and onComplete runs.
    popup.setActive(false);  // closed before the button grew
    world.step();
    EXPECT_FALSE(Tween::isTweening(closeBtn));
    expectVec(closeBtn.transform().localScale, glm::vec3(1.0f));
    EXPECT_EQ(completed, 1);

    popup.setActive(true);  // reopened: grows to its full size again
    // A "from" tween takes the current scale as its goal. If closing had left the button at 0, it
    // would now grow from 0 to 0 and stay invisible.
    Tween::scaleFrom(closeBtn, glm::vec3(0.0f), {.time = 0.5f, .delay = 2.5f});
    world.stepSeconds(3.1f);
    expectVec(closeBtn.transform().localScale, glm::vec3(1.0f));
}

TEST(Tween, DestroyedObjectsTweensStopQuietly) {
    EngineWorld world;
    auto& o = world.create("effect");
    bool completed = false;
    Tween::moveTo(o, {5.0f, 0.0f, 0.0f}, {.time = 1.0f, .onComplete = [&] { completed = true; }});
    // This value tween is tied to the object, so it has to end with it too.
    Tween::value(o, 0.0f, 1.0f, {.time = 1.0f}, [&](float) {});
    world.engine().destroy(o);
    world.stepSeconds(1.5f);
    // Destruction differs from deactivation here: the tween is dropped and onComplete does not
    // run.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(Tween::anyRunning());
}

TEST(Tween, ValuePingPongRunsBackAndForth) {
    EngineWorld world;
    float seen = -1.0f;
    int legs = 0;
    // This tween has no object and loops until it is stopped, so the test ends it through its id.
    engine::TweenId id = Tween::value(0.0f, 10.0f,
                                      {.time = 1.0f,
                                       .easing = EaseType::Linear,
                                       .loop = engine::TweenLoop::PingPong,
                                       .onComplete = [&] { ++legs; }},
                                      [&](float v) { seen = v; });
    world.stepSeconds(0.5f);
    EXPECT_NEAR(seen, 5.0f, 0.01f);
    // 1.5 s is half a leg into the way back, so the value is 5 again.
    world.stepSeconds(1.0f);
    EXPECT_NEAR(seen, 5.0f, 0.02f);
    world.stepSeconds(0.45f);
    // At 1.95 s the value is 10 * (2 - 1.95) = 0.5. onComplete runs at the end of each leg, and
    // only the first has finished.
    EXPECT_NEAR(seen, 0.5f, 0.02f) << "on its way back";
    EXPECT_EQ(legs, 1);
    EXPECT_TRUE(Tween::isRunning(id));
    Tween::cancel(id);
    EXPECT_FALSE(Tween::anyRunning());
}

TEST(Tween, LoopShorterThanAFrameKeepsCycling) {
    EngineWorld world;
    float seen = -1.0f, lowest = 10.0f;
    // A frame lasts about 0.0167 s, so each one covers roughly 1.67 loops. The time left over has
    // to carry into the next loop; cutting it off at the end would show 10 in every frame.
    Tween::value(0.0f, 10.0f,
                 {.time = 0.01f, .easing = EaseType::Linear, .loop = engine::TweenLoop::Loop},
                 [&](float v) { seen = v; });
    world.step(60);  // several loops pass in every frame
    // Takes the lowest value over several frames, since a single one may fall near the end of a
    // loop.
    for (int i = 0; i < 10; ++i) {
        world.step();
        lowest = std::min(lowest, seen);
    }
    EXPECT_LT(lowest, 9.0f) << "the loop stuck at its end value";
}

TEST(Tween, CallbackMayStartTheNextTween) {
    EngineWorld world;
    auto& o = world.create("o");
    // The callback starts a tween while the finished one is still being handled, so the tween
    // system must cope with additions at that point. The two moves take 0.25 s each, which leaves
    // a margin within 0.6 s.
    Tween::moveTo(o, {1.0f, 0.0f, 0.0f}, {.time = 0.25f, .onComplete = [&] {
                                              Tween::moveTo(o, {1.0f, 1.0f, 0.0f}, {.time = 0.25f});
                                          }});
    world.stepSeconds(0.6f);
    expectVec(o.transform().localPosition, {1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(Tween::anyRunning());
}

}  // namespace
