/*
 * Checks when routines resume: after scaled or real time, on the next frame, on a predicate, or
 * when a nested routine ends. Runner's routines add to steps after their waits, in different
 * amounts, so the total tells which of them got how far. A routine belongs to the component that
 * started it and ends when that object is deactivated, even if a nested routine does the
 * deactivating.
 */
#include <gtest/gtest.h>

#include "support/EngineWorld.h"

using engine::Behaviour;
using engine::Routine;
using testing_support::EngineWorld;

namespace {

class Runner : public Behaviour {
    PRIMAL_COMPONENT(Runner)
  public:
    int steps = 0;
    bool flag = false;
    Routine scaled() {
        ++steps;
        co_await engine::seconds(1.0f);
        ++steps;
        co_await engine::nextFrame();
        ++steps;
    }
    Routine real() {
        co_await engine::realSeconds(1.0f);
        ++steps;
    }
    Routine waitFlag() {
        co_await engine::until([this] { return flag; });
        ++steps;
    }
    Routine child() {
        co_await engine::seconds(0.5f);
        // Adds 10 where parent() adds 1, so the sum shows that both parts ran.
        steps += 10;
    }
    Routine parent() {
        co_await child();
        ++steps;
    }
    // A nested routine that switches its owner off as it ends, two levels down.
    Routine deactivatingChild() {
        co_await engine::nextFrame();
        object().setActive(false);
    }
    Routine middle() {
        co_await deactivatingChild();
        steps += 100;
    }
    Routine outer() {
        co_await middle();
        steps += 1000;
    }
};

TEST(Routines, ScaledWaitsFollowGameTimeAndStandStillWhilePaused) {
    EngineWorld world;
    auto& r = world.create("r").addComponent<Runner>();
    r.startRoutine(r.scaled());
    EXPECT_EQ(r.steps, 1);  // runs at once up to its first wait
    world.engine().setTimeScale(0.0f);
    world.stepSeconds(3.0f);
    EXPECT_EQ(r.steps, 1);
    world.engine().setTimeScale(1.0f);
    world.stepSeconds(0.9f);
    EXPECT_EQ(r.steps, 1);
    // Steps frame by frame to stop on the very frame the wait ends, which the next-frame check
    // below depends on. The cap keeps a wait that never ends from hanging the test.
    int frames = 0;
    while (r.steps == 1 && frames < 20) world.step(), ++frames;
    EXPECT_EQ(r.steps, 2);
    EXPECT_GE(world.engine().time(), 0.999f);
    world.step();  // the next-frame wait never resumes in the frame it began
    EXPECT_EQ(r.steps, 3);
}

TEST(Routines, RealTimeWaitsRunOnWhilePaused) {
    EngineWorld world;
    auto& r = world.create("r").addComponent<Runner>();
    world.engine().setTimeScale(0.0f);
    r.startRoutine(r.real());
    world.stepSeconds(1.05f);
    EXPECT_EQ(r.steps, 1);
}

TEST(Routines, PredicatesNestingAndStopOnDeactivation) {
    EngineWorld world;
    auto& o = world.create("r");
    auto& r = o.addComponent<Runner>();
    r.startRoutine(r.waitFlag());
    world.step(5);
    EXPECT_EQ(r.steps, 0);
    r.flag = true;
    world.step();
    EXPECT_EQ(r.steps, 1);

    r.startRoutine(r.parent());
    world.stepSeconds(0.6f);
    // 1 from waitFlag(), 10 from child() and 1 from parent() after it.
    EXPECT_EQ(r.steps, 12);

    r.startRoutine(r.scaled());
    EXPECT_EQ(r.steps, 13);
    o.setActive(false);
    // Switched back on at once, so an unchanged count means the routine was ended and not merely
    // held while inactive.
    o.setActive(true);
    world.stepSeconds(2.0f);
    EXPECT_EQ(r.steps, 13);  // deactivation ended it
    // An empty Routine has nothing to run, and starting it returns 0.
    EXPECT_EQ(r.startRoutine(Routine{}), 0);
}

TEST(Routines, DeactivatingTheOwnerFromANestedRoutineStopsTheWholeChain) {
    EngineWorld world;
    auto& o = world.create("r");
    auto& r = o.addComponent<Runner>();
    r.startRoutine(r.outer());
    world.step(3);
    EXPECT_FALSE(o.activeSelf());
    // Had middle() resumed, this would be 100, and 1100 with outer() as well.
    EXPECT_EQ(r.steps, 0) << "a routine of the chain resumed after its owner went";
    o.setActive(true);
    world.step(3);
    EXPECT_EQ(r.steps, 0);
}

}  // namespace
