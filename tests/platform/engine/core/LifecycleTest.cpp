/*
 * Pins down when the engine calls a Behaviour's hooks: on creation, activation, each frame,
 * cloning and destruction. Recorder components append to a shared journal, so a test can compare
 * the exact order of calls, while counters cover the hooks that repeat. Objects made inside build,
 * or by instantiate, wake once their tree is complete. Destruction is requested first and carried
 * out later in a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineWorld.h"

using engine::Behaviour;
using testing_support::EngineWorld;

namespace {

// Shared by the Recorders of a test and outliving them, so entries written during destruction can
// still be read. SetUp empties it, since a previous world may have added to it.
std::vector<std::string> journal;

class Recorder : public Behaviour {
    PRIMAL_COMPONENT(Recorder)
  public:
    std::string id = "r";
    void awake() override { journal.push_back(id + ".awake"); }
    void onEnable() override { journal.push_back(id + ".onEnable"); }
    void start() override { journal.push_back(id + ".start"); }
    void fixedUpdate() override { ++fixedSteps; }
    void update() override {
        // Only the first update is journalled; later ones are counted, which keeps the expected
        // lists short.
        if (updates++ == 0) journal.push_back(id + ".update");
    }
    void lateUpdate() override {
        if (lateUpdates++ == 0) journal.push_back(id + ".lateUpdate");
    }
    void onDisable() override { journal.push_back(id + ".onDisable"); }
    void onDestroy() override { journal.push_back(id + ".onDestroy"); }
    int fixedSteps = 0, updates = 0, lateUpdates = 0;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    EngineWorld world;
};

TEST_F(LifecycleTest, CreationActivationAndFirstFrameRunInEngineOrder) {
    Recorder* r = nullptr;
    world.build([&] { r = &world.create("a").addComponent<Recorder>(); });
    // Waking and enabling happen as build finishes, but start waits for the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable"}));
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update",
                                                 "r.lateUpdate"}));
    world.engine().destroy(r->object());
    world.step();
    EXPECT_EQ(journal.back(), "r.onDestroy");
    EXPECT_EQ(journal[journal.size() - 2], "r.onDisable");
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationOnly) {
    auto& o = world.create("sleeper");
    // Deactivated before the component is added, because adding one to an active object would wake
    // it.
    o.setActive(false);
    auto& r = o.addComponent<Recorder>();
    world.step(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(r.updates, 0);

    o.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable"}));
    o.setActive(false);
    o.setActive(true);
    world.step();
    // The second activation enables again without a second awake, and start, still owed from
    // before, comes in the next frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"r.awake", "r.onEnable", "r.onDisable", "r.onEnable",
                                        "r.start", "r.update", "r.lateUpdate"}));
}

TEST_F(LifecycleTest, ChildUnderInactiveParentWakesWhenParentActivates) {
    auto& parent = world.create("parent");
    parent.setActive(false);
    auto& child = world.create("child", &parent);
    auto& r = child.addComponent<Recorder>();
    // The child's own flag is still on; the inactive parent alone keeps it asleep.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(r.awoken());
    parent.setActive(true);
    EXPECT_TRUE(r.awoken());
    EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFixedStep) {
    class FixedProbe : public Behaviour {
        PRIMAL_COMPONENT(FixedProbe)
      public:
        bool started = false, fixedBeforeStart = false;
        void start() override { started = true; }
        void fixedUpdate() override {
            if (!started) fixedBeforeStart = true;
        }
    };
    auto& p = world.create("p").addComponent<FixedProbe>();
    // Frames of 0.05 s are longer than the 0.02 s fixed step, so fixed steps are already due in
    // the very first frame.
    world.step(5, 0.05f);
    EXPECT_TRUE(p.started);
    EXPECT_FALSE(p.fixedBeforeStart);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopWhilePaused) {
    auto& r = world.create("a").addComponent<Recorder>();
    world.stepSeconds(1.0f);
    // One second divided by the 0.02 s fixed step is 50.
    EXPECT_EQ(r.fixedSteps, 50);
    world.engine().setTimeScale(0.0f);
    int updatesBefore = r.updates;
    world.stepSeconds(1.0f);
    EXPECT_EQ(r.fixedSteps, 50);
    EXPECT_GT(r.updates, updatesBefore);  // frames go on while paused
    world.engine().setTimeScale(0.5f);
    world.stepSeconds(1.0f);
    // One second at half speed is 0.5 s of game time, which adds 25 steps to the 50.
    EXPECT_EQ(r.fixedSteps, 75);
}

TEST_F(LifecycleTest, TimeScaleAndFixedStepsPerFrameAreCapped) {
    auto& r = world.create("a").addComponent<Recorder>();
    struct Case {
        float scale;
        float expectScale;
    };
    // Infinity and huge values are held at 100, while NaN and negative values become 0, so game
    // time cannot run backwards.
    for (Case c : {Case{INFINITY, 100.0f}, Case{1e6f, 100.0f}, Case{NAN, 0.0f}, Case{-3.0f, 0.0f},
                   Case{2.5f, 2.5f}}) {
        world.engine().setTimeScale(c.scale);
        EXPECT_EQ(world.engine().timeScale(), c.expectScale) << c.scale;
    }
    world.engine().setTimeScale(100.0f);
    // Raised so that the one-second frame below is not shortened before it is scaled.
    world.engine().maximumDeltaTime = 1.0f;
    int before = r.fixedSteps;
    world.engine().step(1.0f);  // 100 s of scaled time in one frame: 5000 steps would be due
    EXPECT_EQ(r.fixedSteps - before, engine::Engine::kMaxFixedStepsPerFrame);
    before = r.fixedSteps;
    world.engine().step(1.0f / 60.0f);  // the dropped backlog is not worked off later
    // 100 / 60 is about 1.667 s of scaled time, or 83 whole steps of 0.02 s.
    EXPECT_EQ(r.fixedSteps - before, 83);
    world.engine().setFixedDeltaTime(NAN);
    // A NaN step length is refused and the previous 0.02 s stays in force.
    EXPECT_EQ(world.engine().fixedDeltaTime(), 0.02f);
}

TEST_F(LifecycleTest, DestroysAskedForFromOnDestroyHappenInTheSameFlush) {
    static int destroyed = 0;
    // Reset here because the static keeps its value if the test is run again in the same process.
    destroyed = 0;
    class Chain : public Behaviour {
        PRIMAL_COMPONENT(Chain)
      public:
        engine::SceneObject* next = nullptr;
        void onDestroy() override {
            ++destroyed;
            // Requested while the engine is already destroying objects: a asks for b, and b for c,
            // so the list grows as it is worked through.
            if (next) engine::Engine::current().destroy(*next);
        }
    };
    // Asked for in lateUpdate: the flush after it is the frame's last.
    class Trigger : public Behaviour {
        PRIMAL_COMPONENT(Trigger)
      public:
        engine::SceneObject* first = nullptr;
        void lateUpdate() override {
            // The exchange clears the pointer as it is used, so the destroy is asked for once and
            // later frames do not touch a dead object.
            if (first) engine::Engine::current().destroy(*std::exchange(first, nullptr));
        }
    };
    auto& a = world.create("a");
    auto& b = world.create("b");
    auto& c = world.create("c");
    a.addComponent<Chain>().next = &b;
    b.addComponent<Chain>().next = &c;
    c.addComponent<Chain>();
    world.create("trigger").addComponent<Trigger>().first = &a;
    world.step();
    EXPECT_EQ(destroyed, 3) << "a destroy asked for by onDestroy waited for the next frame";
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesButKeepsExisting) {
    auto& r = world.create("a").addComponent<Recorder>();
    world.step();
    r.setEnabled(false);
    EXPECT_EQ(journal.back(), "r.onDisable");
    world.step(3);
    // Still the single update from before it was disabled; the three frames added none.
    EXPECT_EQ(r.updates, 1);
    r.setEnabled(true);
    world.step();
    EXPECT_EQ(r.updates, 2);
}

TEST_F(LifecycleTest, EachFramePassReachesTheClassesThatOverrideIt) {
    // The engine skips the passes a class leaves alone; one inherited from a class between it
    // and Behaviour, or declared private, is still an override.
    class Counter : public Behaviour {
        PRIMAL_COMPONENT(Counter)
      public:
        int fixed = 0, updates = 0, lates = 0;
        void fixedUpdate() override { ++fixed; }
    };
    class Updater : public Counter {
        PRIMAL_COMPONENT(Updater)
      public:
        void update() override { ++updates; }
    };
    // Inherits update from Updater and fixedUpdate from Counter, and its lateUpdate is private
    // because no access label precedes it.
    class LateOnly : public Updater {
        PRIMAL_COMPONENT(LateOnly)
        void lateUpdate() override { ++lates; }
    };
    auto& o = world.create("a");
    auto& counter = o.addComponent<Counter>();
    auto& updater = o.addComponent<Updater>();
    auto& late = o.addComponent<LateOnly>();
    world.stepSeconds(0.2f);
    for (Counter* c : std::initializer_list<Counter*>{&counter, &updater, &late})
        EXPECT_GT(c->fixed, 0) << c->className();
    EXPECT_EQ(counter.updates, 0);
    // 0.2 s at 60 frames a second is 12 frames, one update in each.
    EXPECT_EQ(updater.updates, 12);
    EXPECT_EQ(late.updates, 12);
    EXPECT_EQ(late.lates, 12);
    EXPECT_EQ(updater.lates, 0);
}

TEST_F(LifecycleTest, ObjectsCreatedOrDestroyedDuringUpdateDoNotBreakTheIteration) {
    static int spawned = 0;  // outlives the spawner, which destroys itself
    spawned = 0;
    class Spawner : public Behaviour {
        PRIMAL_COMPONENT(Spawner)
      public:
        EngineWorld* world = nullptr;
        void update() override {
            // Caps the spawning, so a spawner that wrongly survived would show up as a count above
            // 1 and not as an endless run.
            if (spawned < 3) {
                ++spawned;
                auto& o = world->create("spawn" + std::to_string(spawned));
                o.addComponent<Recorder>().id = "s" + std::to_string(spawned);
                // The object stays valid until the running update has returned, since the destroy
                // is only queued here.
                world->engine().destroy(object());
            }
        }
    };
    auto& s = world.create("spawner").addComponent<Spawner>();
    s.world = &world;
    world.step();
    // The first step creates s1; this second one guarantees it a frame in which to update.
    world.step();
    EXPECT_EQ(spawned, 1);  // the spawner went at the end of its first update
    EXPECT_NE(std::find(journal.begin(), journal.end(), "s1.update"), journal.end());
    EXPECT_EQ(world.scene().findObject("spawner"), nullptr);
}

TEST_F(LifecycleTest, InstantiatedTreeWakesWhenCompleteAndCloneCopiesTuning) {
    class Pointer : public Behaviour {
        PRIMAL_COMPONENT(Pointer)
      public:
        engine::SceneObject* target = nullptr;
        int tuning = 0;
        bool sawChildAtAwake = false;
        // The child is found only if the whole tree exists before awake runs.
        void awake() override { sawChildAtAwake = object().find("child") != nullptr; }
        // A copied pointer still refers to the original's child; the map exchanges it for the
        // matching object in the clone.
        void remapReferences(const engine::CloneMap& map) override { target = map.remap(target); }
    };
    auto& original = world.create("dino");
    auto& child = world.create("child", &original);
    auto& p = original.addComponent<Pointer>();
    p.target = &child;
    p.tuning = 7;

    auto& copy = world.engine().instantiate(original);
    auto* q = copy.getComponent<Pointer>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(copy.name, "dino(Clone)");
    EXPECT_EQ(q->tuning, 7);
    // The target must be the clone's own child, not the one under "dino".
    EXPECT_EQ(q->target, copy.find("child"));
    EXPECT_TRUE(q->sawChildAtAwake);

    engine::Prefab prefab = [](engine::Scene& scene,
                               engine::SceneObject* parent) -> engine::SceneObject& {
        auto& root = scene.createObject("made", parent);
        // Added before the child on purpose: were the component woken right here, it would find no
        // child.
        root.addComponent<Pointer>();
        scene.createObject("child", &root);
        return root;
    };
    auto& made = world.engine().instantiate(prefab);
    EXPECT_TRUE(made.getComponent<Pointer>()->sawChildAtAwake);
}

TEST_F(LifecycleTest, ClassLevelStateResetsToANewRun) {
    static int counter = 0;
    // The static initialiser runs once per process, so repeating the test does not register the
    // reset twice.
    static bool registered = engine::StaticState::add("counter", [] { counter = 0; });
    ASSERT_TRUE(registered);
    counter = 42;
    // Runs the registered resets, which puts class-level values back as a new run expects them.
    engine::StaticState::resetAll();
    EXPECT_EQ(counter, 0);
}

}  // namespace
