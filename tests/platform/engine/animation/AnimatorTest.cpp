/*
 * Checks the animation state machine by building small controllers in code, stepping an engine
 * world and reading back states, parameters and received events. A controller holds the states,
 * transitions and events and can be shared; each Animator keeps its own parameter values and its
 * own place in the machine. Parameters set by a test lead to a transition in a later step, while
 * play() and rebind() show their result at once. Events reach behaviours on the animator's own
 * object by method name, so small receivers count the calls. Time moves in frames of 1/60 s, hence
 * the small tolerances on times.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "support/EngineWorld.h"

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using testing_support::EngineWorld;

namespace {

// Counts lines, not occurrences: a line that holds the text twice still adds one.
int logLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& line : engine::Log::lines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// A dinosaur-like machine: idle, walk and run on an integer, a one-shot attack on a trigger,
// death from anywhere on a bool.
std::shared_ptr<const AnimatorController> dinoController() {
    // Parameters and states are added before the transitions that name them. A transition to an
    // unknown state is refused and a condition on an unknown parameter is dropped, as
    // ControllerRefusesBrokenPieces shows.
    auto c = std::make_shared<AnimatorController>("Dino");
    c->addParameter("Attack1", AnimatorParameterType::Trigger);
    c->addParameter("Dead", AnimatorParameterType::Bool);
    c->addParameter("State", AnimatorParameterType::Int);
    c->addParameter("speed", AnimatorParameterType::Float);
    // The number is the length in seconds and the flag says whether the state loops.
    c->addState("Idle", 2.0f, true);
    c->addState("Walk", 1.0f, true);
    c->addState("Run", 0.5f, true).tag("Moving");
    c->addState("Attack", 1.0f, false);
    c->addState("Dead", 2.0f, false);
    c->addTransition("Idle", "Attack").trigger("Attack1");
    // Leaves at the end of the clip without any condition, which makes the attack a one-shot.
    c->addTransition("Attack", "Idle").exitTime(1.0f);
    c->addTransition("Idle", "Walk").intEquals("State", 1);
    // From Idle, 1 means Walk and anything above it Run; values below 1 lead back to Idle from
    // both.
    c->addTransition("Idle", "Run").intGreater("State", 1);
    c->addTransition("Walk", "Idle").intLess("State", 1);
    c->addTransition("Run", "Idle").intLess("State", 1);
    // Blends over a quarter of a second; the blend test relies on this being long enough to span
    // several frames.
    c->addTransition("Walk", "Run").floatGreater("speed", 0.5f).duration(0.25f);
    c->addAnyStateTransition("Dead").ifBool("Dead", true);
    return c;
}

class Receiver : public engine::Behaviour {
    PRIMAL_COMPONENT(Receiver)
  public:
    // Events find their target through this table, so a handler that is not bound here is not
    // called.
    static void bindMethods(engine::MethodTable& t) {
        PRIMAL_BIND(t, Receiver, Footstep);
        PRIMAL_BIND(t, Receiver, Applydamagetoplayer);
    }
    void Footstep() { ++footsteps; }
    // Takes the number given with the event, so a test can check that the value arrives as well as
    // the call.
    void Applydamagetoplayer(int damage) {
        ++strikes;
        lastDamage = damage;
    }
    int footsteps = 0, strikes = 0, lastDamage = 0;
};

// A world with one animated dinosaur. The members are initialised in the order they are declared
// and each needs the one before it, so that order has to stay.
struct DinoWorld {
    EngineWorld world;
    engine::SceneObject& dino = world.create("Anky");
    Animator& anim = dino.addComponent<Animator>(dinoController());
    // Returns a string of its own, so a test can hold or compare it after the animator has moved
    // on.
    std::string state(int layer = 0) const {
        return std::string(anim.getCurrentStateInfo(layer).name);
    }
};

TEST(Animator, TriggerStartsOneShotThatReturnsToIdleAfterItsLength) {
    DinoWorld w;
    EXPECT_EQ(w.state(), "Idle");
    w.anim.setTrigger("Attack1");
    w.world.step();
    EXPECT_EQ(w.state(), "Attack");
    EXPECT_FALSE(w.anim.getTrigger("Attack1")) << "firing the transition consumes the trigger";

    w.world.stepSeconds(0.9f);
    EXPECT_EQ(w.state(), "Attack");
    // The attack lasts 1 s, so 0.9 s after its start the normalized time is about 0.9.
    EXPECT_NEAR(w.anim.getCurrentStateInfo().normalizedTime, 0.9f, 0.02f);
    // Brings the total to 1.05 s, just past the exit time at the end of the clip.
    w.world.stepSeconds(0.15f);
    EXPECT_EQ(w.state(), "Idle");
}

TEST(Animator, TriggerWaitsUntilATransitionCanUseIt) {
    DinoWorld w;
    w.anim.setInteger("State", 1);
    w.world.step();
    ASSERT_EQ(w.state(), "Walk");
    w.anim.setTrigger("Attack1");  // Walk has no attack transition
    // A whole second without a usable transition must not make the trigger expire.
    w.world.stepSeconds(1.0f);
    EXPECT_EQ(w.state(), "Walk");
    EXPECT_TRUE(w.anim.getTrigger("Attack1"));

    w.anim.setInteger("State", 0);
    w.world.step(2);  // back to Idle, then on to the waiting attack
    EXPECT_EQ(w.state(), "Attack");
    EXPECT_FALSE(w.anim.getTrigger("Attack1"));

    w.anim.setTrigger("Attack1");
    w.anim.resetTrigger("Attack1");
    // The running attack ends after 1 s. The remaining time would show a new one starting if the
    // trigger were still set.
    w.world.stepSeconds(1.2f);
    EXPECT_EQ(w.state(), "Idle") << "a reset trigger starts nothing";
}

TEST(Animator, AnyStateBoolReachesDeadFromEveryStateAndDoesNotRestartIt) {
    for (const char* start : {"Idle", "Walk", "Run", "Attack"}) {
        SCOPED_TRACE(start);
        DinoWorld w;
        // Jumps straight into the starting state, so the bool is the only thing that leads out of
        // it to Dead.
        w.anim.play(start);
        w.anim.setBool("Dead", true);
        w.world.step();
        EXPECT_EQ(w.state(), "Dead");
        w.world.stepSeconds(1.0f);
        EXPECT_EQ(w.state(), "Dead");
        // Dead lasts 2 s, so one second in it stands at half. Starting again on each frame would
        // keep it near zero.
        EXPECT_NEAR(w.anim.getCurrentStateInfo().normalizedTime, 0.5f, 0.02f)
            << "the bool still holds, yet Dead must not start over";
    }
}

TEST(Animator, IntegerConditionsPickTheState) {
    struct Case {
        int value;
        // 7 shows that Run takes all values above 1 in the test, not just 2; -1 meets neither
        // condition out of Idle.
        const char* expected;
    } cases[] = {{0, "Idle"}, {1, "Walk"}, {2, "Run"}, {7, "Run"}, {-1, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DinoWorld w;
        w.anim.setInteger("State", c.value);
        w.world.step();
        EXPECT_EQ(w.state(), c.expected);
        EXPECT_EQ(w.anim.getInteger("State"), c.value);
    }
}

TEST(Animator, FloatTransitionBlendsOverItsDuration) {
    DinoWorld w;
    int layers = 0;
    // Below any blend value, so the first one seen counts as growth even if it is zero.
    float lastBlend = -1.0f;
    bool blendGrew = true;
    w.anim.addPoseCallback([&](const Animator&, std::span<const engine::AnimatorLayerPose> l) {
        layers = static_cast<int>(l.size());
        // A pose has a next state only while a blend is running; the other frames have nothing to
        // compare.
        if (l[0].next) {
            blendGrew = blendGrew && l[0].blend > lastBlend;
            lastBlend = l[0].blend;
        }
    });
    w.anim.setInteger("State", 1);
    // One frame to reach Walk, since the blend to Run starts from there and not from Idle.
    w.world.step();
    w.anim.setFloat("speed", 1.0f);
    w.world.step();
    EXPECT_TRUE(w.anim.isInTransition());
    EXPECT_TRUE(w.anim.getCurrentStateInfo().isName("Walk"));
    EXPECT_TRUE(w.anim.getNextStateInfo().isName("Run"));
    // A state answers to its plain name and to its name with the layer in front, but not with
    // another layer's name.
    EXPECT_TRUE(w.anim.getNextStateInfo().isName("Base Layer.Run"));
    EXPECT_FALSE(w.anim.getNextStateInfo().isName("Other.Run"));
    EXPECT_TRUE(w.anim.getNextStateInfo().isTag("Moving"));

    // Longer than the 0.25 s blend, so the change is complete and Run is the current state.
    w.world.stepSeconds(0.3f);
    EXPECT_FALSE(w.anim.isInTransition());
    EXPECT_EQ(w.state(), "Run");
    EXPECT_FALSE(w.anim.getNextStateInfo().valid());
    // With no next state the info is invalid and must not match anything, not even an empty name.
    EXPECT_FALSE(w.anim.getNextStateInfo().isName(""));
    EXPECT_EQ(layers, 1);
    EXPECT_TRUE(blendGrew);
    // A frame adds about 0.067 to the blend (1/60 over 0.25), so the last value seen before the
    // end must be close to 1.
    EXPECT_GT(lastBlend, 0.8f);
}

TEST(Animator, DampedFloatConvergesWithoutOvershoot) {
    DinoWorld w;
    // One call with a step of 1 s and damping 2 s closes a third of the gap.
    w.anim.setFloat("speed", 3.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(w.anim.getFloat("speed"), 1.0f);

    w.anim.setFloat("speed", 0.0f);
    float previous = 0.0f;
    for (int i = 0; i < 180; ++i) {
        // Step over step plus damping fits the third above; here it gives about 5% of the
        // remaining gap per frame, so the value comes close to 1 within 3 s.
        w.anim.setFloat("speed", 1.0f, 0.3f, EngineWorld::kFrameTime);
        float v = w.anim.getFloat("speed");
        // Strict growth: the value may not stand still in any of the 180 frames, nor pass the
        // target.
        ASSERT_GT(v, previous);
        ASSERT_LE(v, 1.0f);
        previous = v;
    }
    EXPECT_GT(previous, 0.99f);
    w.anim.setFloat("speed", 0.25f, 0.0f, EngineWorld::kFrameTime);
    EXPECT_FLOAT_EQ(w.anim.getFloat("speed"), 0.25f) << "no damping sets at once";
}

TEST(Animator, EventsCallMethodsByNameOncePerCrossingAcrossLoops) {
    auto c = std::make_shared<AnimatorController>("Events");
    // 0.01 s loops: every 1/60 s frame wraps more than once.
    c->addState("Trot", 0.01f, true).event(0.5f, "Footstep");
    // 0.4 is a share of the length, so the strike falls 0.2 s into the clip; 10 is the damage
    // handed to the receiver.
    c->addState("Bite", 0.5f, false).event(0.4f, "Applydamagetoplayer", 10);
    EngineWorld world;
    auto& dino = world.create("dino");
    auto& first = dino.addComponent<Receiver>();
    auto& second = dino.addComponent<Receiver>();
    auto& anim = dino.addComponent<Animator>(c);
    // Sits on another object with the same method, to show that events stay with the animator's
    // own object.
    auto& bystander = world.create("other").addComponent<Receiver>();

    world.step(60);  // 1.0 s: crossings at 0.005, 0.015, ... 0.995
    EXPECT_EQ(first.footsteps, 100);
    EXPECT_EQ(second.footsteps, 100) << "every behaviour of the object that has the method";
    EXPECT_EQ(bystander.footsteps, 0);

    anim.play("Bite");
    // Four times the length of the clip; if it looped, there would be several strikes.
    world.stepSeconds(2.0f);  // the one-shot holds its end: the strike happens once
    EXPECT_EQ(first.strikes, 1);
    EXPECT_EQ(first.lastDamage, 10);
}

TEST(Animator, EventAtTheStartFiresOnEntryAndEveryLoop) {
    auto c = std::make_shared<AnimatorController>("Start");
    c->addState("Walk", 1.0f, true).event(0.0f, "Footstep");
    EngineWorld world;
    auto& dino = world.create("dino");
    auto& r = dino.addComponent<Receiver>();
    dino.addComponent<Animator>(c);
    world.step();
    EXPECT_EQ(r.footsteps, 1);
    world.stepSeconds(2.5f);
    // One frame plus 2.5 s: the event falls at the entry and at the starts of the loops at 1 s and
    // 2 s.
    EXPECT_EQ(r.footsteps, 3);
}

TEST(Animator, LoopingExitTimeOnlyOpensOncePerLoop) {
    auto c = std::make_shared<AnimatorController>("Exit");
    c->addParameter("Tired", AnimatorParameterType::Bool);
    c->addState("Walk", 1.0f, true);
    c->addState("Stand", 1.0f, true);
    c->addTransition("Walk", "Stand").exitTime(0.5f).ifBool("Tired", true);
    EngineWorld world;
    auto& anim = world.create("dino").addComponent<Animator>(c);
    world.stepSeconds(0.7f);
    anim.setBool("Tired", true);  // just after this loop's exit point
    // Now at 1.4 s, still short of the second loop's exit point at 1.5 s. The next 0.15 s carry it
    // past.
    world.stepSeconds(0.7f);
    EXPECT_TRUE(anim.getCurrentStateInfo().isName("Walk")) << "waits for the next loop";
    world.stepSeconds(0.15f);
    EXPECT_TRUE(anim.getCurrentStateInfo().isName("Stand"));
}

TEST(Animator, RebindReturnsToDefaultsAtTimeZero) {
    DinoWorld w;
    w.anim.setInteger("State", 1);
    // Below the 0.5 that would start the blend to Run, so the dinosaur stays in Walk.
    w.anim.setFloat("speed", 0.2f);
    w.world.stepSeconds(0.5f);
    ASSERT_EQ(w.state(), "Walk");
    w.anim.rebind();
    EXPECT_EQ(w.state(), "Idle");
    EXPECT_EQ(w.anim.getCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_EQ(w.anim.getInteger("State"), 0);
    EXPECT_EQ(w.anim.getFloat("speed"), 0.0f);
    // One more frame shows that the old value of State is gone; otherwise Idle would go to Walk
    // again.
    w.world.step();
    EXPECT_EQ(w.state(), "Idle");
}

TEST(Animator, DisabledAnimatorAndPausedEngineStandStill) {
    enum class Freeze { Disabled, TimeScaleZero };
    for (Freeze how : {Freeze::Disabled, Freeze::TimeScaleZero}) {
        SCOPED_TRACE(how == Freeze::Disabled ? "disabled" : "time scale 0");
        auto c = std::make_shared<AnimatorController>("Freeze");
        c->addParameter("Attack1", AnimatorParameterType::Trigger);
        // The footstep lies at 0.5 s and the freeze comes at 0.25 s, so a clock that kept running
        // would be heard at once in the 2 s that follow.
        c->addState("Walk", 1.0f, true).event(0.5f, "Footstep");
        c->addState("Attack", 1.0f, false);
        c->addTransition("Walk", "Attack").trigger("Attack1");
        EngineWorld world;
        auto& dino = world.create("dino");
        auto& r = dino.addComponent<Receiver>();
        auto& anim = dino.addComponent<Animator>(c);
        world.stepSeconds(0.25f);
        float before = anim.getCurrentStateInfo().normalizedTime;

        if (how == Freeze::Disabled)
            anim.setEnabled(false);
        else
            world.engine().setTimeScale(0.0f);
        // Set while nothing moves; it has to wait and start the attack in the first frame after
        // the freeze.
        anim.setTrigger("Attack1");
        world.stepSeconds(2.0f);
        EXPECT_TRUE(anim.getCurrentStateInfo().isName("Walk"));
        // Compared exactly, because not even one frame's time may have been added.
        EXPECT_EQ(anim.getCurrentStateInfo().normalizedTime, before);
        EXPECT_EQ(r.footsteps, 0);

        // Undoes both kinds of freeze; the one that was not used is already at this value.
        anim.setEnabled(true);
        world.engine().setTimeScale(1.0f);
        world.step();
        EXPECT_TRUE(anim.getCurrentStateInfo().isName("Attack"))
            << "carries on from where it stood";
    }
}

TEST(Animator, UnscaledAnimatorRunsWhilePaused) {
    DinoWorld w;
    w.anim.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    w.world.engine().setTimeScale(0.0f);
    w.anim.setTrigger("Attack1");
    w.world.step();
    // The attack starts in the step before and is over after 1 s, so Idle with some time on it
    // shows that the clock ran despite the time scale of zero.
    w.world.stepSeconds(1.1f);
    EXPECT_EQ(w.state(), "Idle");
    EXPECT_GT(w.anim.getCurrentStateInfo().normalizedTime, 0.0f);
}

TEST(Animator, DeactivationResetsButDisablingKeepsTheState) {
    DinoWorld w;
    w.anim.setInteger("State", 1);
    w.world.stepSeconds(0.3f);
    // Switching the component off and on keeps its place, whereas deactivating the whole object
    // below puts states and parameters back to their defaults.
    w.anim.setEnabled(false);
    w.anim.setEnabled(true);
    EXPECT_EQ(w.state(), "Walk");

    w.dino.setActive(false);
    w.dino.setActive(true);
    EXPECT_EQ(w.state(), "Idle");
    EXPECT_EQ(w.anim.getInteger("State"), 0);

    w.anim.keepStateOnDisable = true;
    // No step may follow here: State is 0 by now, and a frame would send Run back to Idle.
    w.anim.play("Run");
    w.dino.setActive(false);
    w.dino.setActive(true);
    EXPECT_EQ(w.state(), "Run");
}

TEST(Animator, PlayAndCrossFadeJumpOrBlendToNamedStates) {
    DinoWorld w;
    w.anim.setInteger("State", 1);  // keeps Run and Walk from falling back to Idle
    // The arguments after the name are the layer and the normalized time to start at, here halfway
    // through the clip.
    w.anim.play("Run", 0, 0.5f);
    EXPECT_EQ(w.state(), "Run");
    EXPECT_EQ(w.anim.getCurrentStateInfo().normalizedTime, 0.5f);
    w.anim.crossFade("Walk", 0.5f);
    w.world.step();
    EXPECT_TRUE(w.anim.getNextStateInfo().isName("Walk"));
    w.world.stepSeconds(0.55f);
    EXPECT_EQ(w.state(), "Walk");
    // Walk's time counts from the start of the fade: one frame plus the 33 of 0.55 s make 34, and
    // the clip is 1 s long.
    EXPECT_NEAR(w.anim.getCurrentStateInfo().normalizedTime, 34.0f / 60.0f, 0.01f)
        << "Walk ran through the blend";
}

TEST(Animator, LoopingTimeKeepsGrowingAcrossLoops) {
    DinoWorld w;
    w.anim.setInteger("State", 1);
    w.anim.play("Walk");
    w.world.stepSeconds(2.3f);
    auto info = w.anim.getCurrentStateInfo();
    // The normalized time is not wrapped: the whole part counts finished loops and the fraction is
    // the place in the current one.
    EXPECT_NEAR(info.normalizedTime, 2.3f, 0.02f) << "third loop";
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(info.length, 1.0f);
    w.anim.speed = 0.5f;
    w.world.stepSeconds(1.0f);
    // At half speed one second adds only 0.5 to the 2.3 reached before.
    EXPECT_NEAR(w.anim.getCurrentStateInfo().normalizedTime, 2.8f, 0.02f);
}

TEST(Animator, SpeedParameterScalesItsState) {
    auto c = std::make_shared<AnimatorController>("Water");
    // The default of 1 is normal speed; the test lowers it to 0.75, so one second covers three
    // quarters of the clip.
    c->addParameter("Speedmul", AnimatorParameterType::Float, 1.0f);
    c->addState("Swim", 1.0f, true).speedParameter("Speedmul");
    EngineWorld world;
    auto& anim = world.create("dino").addComponent<Animator>(c);
    anim.setFloat("Speedmul", 0.75f);
    world.stepSeconds(1.0f);
    EXPECT_NEAR(anim.getCurrentStateInfo().normalizedTime, 0.75f, 0.02f);
}

TEST(Animator, UnknownNamesAreLoggedOnceAndIgnored) {
    DinoWorld w;
    auto countLines = [](const char* text) {
        int n = 0;
        for (const auto& line : engine::Log::lines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    };
    // Three tries in three frames, to show that a wrong name does not fill the log frame after
    // frame.
    for (int i = 0; i < 3; ++i) {
        w.anim.setTrigger("Atack1");
        w.world.step();
    }
    EXPECT_EQ(countLines("Atack1"), 1);
    // Reading an unknown parameter gives zero.
    EXPECT_EQ(w.anim.getFloat("Nothing"), 0.0f);
    // The name exists but with another type, so the write is dropped and logged, and the integer
    // keeps its value.
    w.anim.setFloat("State", 2.0f);  // an integer parameter
    EXPECT_EQ(w.anim.getInteger("State"), 0);
    EXPECT_EQ(countLines("'State'"), 1);
    w.anim.play("Fly");
    // An unknown state name leaves the animator where it was.
    EXPECT_EQ(w.state(), "Idle");
    EXPECT_FALSE(w.anim.getCurrentStateInfo(3).valid());
    EXPECT_TRUE(engine::Log::contains("missing layer 3"));
}

TEST(Animator, ControllerRefusesBrokenPieces) {
    EngineWorld world;
    auto c = std::make_shared<AnimatorController>("Broken");
    c->addState("Idle", 1.0f, true);
    c->addTransition("Idle", "Nowhere").trigger("Go");
    c->addState("Walk", 1.0f, true);
    c->addTransition("Idle", "Walk").trigger("Go");  // no such parameter: left without conditions
    // Idle, the first state added, has index 0. It holds only the transition to Walk; the one to
    // the unknown state was not stored.
    EXPECT_TRUE(c->layers()[0].fromState[0].size() == 1);
    EXPECT_TRUE(c->layers()[0].fromState[0][0].conditions.empty());
    auto& anim = world.create("dino").addComponent<Animator>(c);
    // Several frames, since a transition left without conditions could be mistaken for one that is
    // open all the time.
    world.step(5);
    EXPECT_TRUE(anim.getCurrentStateInfo().isName("Idle"))
        << "a transition with neither condition nor exit time never fires";
}

TEST(Animator, CloneStartsFromDefaultsWithTheSameController) {
    DinoWorld w;
    w.anim.setInteger("State", 1);
    // Moves the original to Walk first, so that the copy standing in Idle shows it did not take
    // over the running state.
    w.world.step();
    auto& copy = w.world.engine().instantiate(w.dino);
    auto* anim = copy.getComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->controller(), w.anim.controller());
    EXPECT_TRUE(anim->getCurrentStateInfo().isName("Idle"));
    // The two share a controller but not their values: this sends the copy to Run and leaves the
    // original in Walk.
    anim->setInteger("State", 2);
    w.world.step();
    EXPECT_TRUE(anim->getCurrentStateInfo().isName("Run"));
    EXPECT_EQ(w.state(), "Walk");
}

}  // namespace

namespace {
/// On "Step", switches off its own object and a neighbour's, and makes a new animated object
/// (so systems and registrations change inside the animation pass).
class Switcher : public engine::Behaviour {
    PRIMAL_COMPONENT(Switcher)
  public:
    static void bindMethods(engine::MethodTable& t) { PRIMAL_BIND(t, Switcher, Step); }
    // Runs as an event handler while the animators are being updated. It changes that set in both
    // directions: two may leave it and a new one joins before the call returns.
    void Step() {
        ++steps;
        if (neighbour) neighbour->setActive(false);
        object().setActive(false);
        auto& made = engine::Engine::current().scenes().activeScene().createObject("Made");
        made.addComponent<Animator>(controller);
    }
    // May stay null, in which case only the own object is switched off.
    engine::SceneObject* neighbour = nullptr;
    std::shared_ptr<const AnimatorController> controller;
    int steps = 0;
};
}  // namespace

TEST(Animator, EventHandlerMaySwitchOffAnimatorsAndMakeNewOnes) {
    auto c = std::make_shared<AnimatorController>("Steps");
    // A frame of 1/60 s passes the event point twice, at 0.005 and 0.015 s, so a second call would
    // follow if the first had not switched the object off.
    c->addState("Trot", 0.01f, true).event(0.5f, "Step");
    EngineWorld world;
    auto& a = world.create("a");
    auto& b = world.create("b");
    auto& switchA = a.addComponent<Switcher>();
    auto& switchB = b.addComponent<Switcher>();
    // Only the first has a neighbour to switch off; the second object gets its own turn later in
    // the test.
    switchA.neighbour = &b;
    switchA.controller = switchB.controller = c;
    a.addComponent<Animator>(c);
    b.addComponent<Animator>(c);
    world.step();
    EXPECT_EQ(switchA.steps, 1) << "the rest of its events stop once its object is off";
    EXPECT_EQ(switchB.steps, 0) << "switched off before its turn";
    auto& system = world.engine().system<engine::AnimationSystem>();
    // Both original animators are off, so the one left is on the object made inside the handler.
    EXPECT_EQ(system.animatorCount(), 1u);
    // Switched on again, the second object takes its turn in the next frame and then turns itself
    // off.
    b.setActive(true);
    world.step();
    EXPECT_EQ(switchB.steps, 1);
    EXPECT_FALSE(b.activeSelf());
}

TEST(Animator, EventsNoComponentReceivesAreLoggedWhenTheControllerMeetsTheObject) {
    auto c = std::make_shared<AnimatorController>("Raptor");
    // The second name differs from the bound method in its spelling, so the receiver cannot answer
    // it, while the first must go without a complaint.
    c->addState("Walk", 1.0f, true).event(0.3f, "Footstep").event(0.6f, "Footstpe");
    auto roar = std::make_shared<AnimatorController>("Roaring");
    roar->addState("Roar", 1.0f, false).event(0.5f, "Roarsound");
    EngineWorld world;
    Animator* anims[2];
    world.build([&] {
        // A reference to each array slot, so the assignment in the loop fills the array.
        for (auto*& a : anims) {
            auto& dino = world.create("Raptor");
            a = &dino.addComponent<Animator>(c);  // the receiver comes after, in the same build
            dino.addComponent<Receiver>();
        }
    });
    // Logged at once, before any event is due, and once for the two dinosaurs sharing it.
    EXPECT_EQ(logLinesWith("'Footstpe'"), 1);
    EXPECT_EQ(logLinesWith("'Footstep'"), 0);
    // A new controller brings its own events, so they are checked against the object again, with
    // no step in between.
    anims[0]->setController(roar);
    EXPECT_TRUE(engine::Log::contains("animation event 'Roarsound' of state 'Roar'"));
}
