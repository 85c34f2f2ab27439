/*
 * Tests calling methods by their name as text, either later through invoke or at once through
 * sendMessage. Each component class binds its callable methods in a table, and the calls look the
 * name up there. Delayed calls follow scaled game time and belong to their object. Bad names and
 * unusable arguments end in the log, so several tests count log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/EngineWorld.h"

using engine::Behaviour;
using testing_support::EngineWorld;

namespace {

// Counts matching lines, not occurrences, so a text found twice in one line adds one.
int logLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& line : engine::Log::lines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

class Caller : public Behaviour {
    PRIMAL_COMPONENT(Caller)
  public:
    // Names must match the bound spelling exactly, which is why the tests use "Settarget" and not
    // a tidier form.
    static void bindMethods(engine::MethodTable& t) {
        PRIMAL_BIND(t, Caller, Settarget);
        PRIMAL_BIND(t, Caller, fire);
        PRIMAL_BIND(t, Caller, CheckHealth);
    }
    void Settarget() {
        ++calls;
        calledAt = engine::Time::time();
    }
    void fire() { ++fired; }
    void CheckHealth(int damage) { lastDamage = damage; }
    int calls = 0, fired = 0, lastDamage = 0;
    float calledAt = -1.0f;
};

// Binds the same name as Caller, to show that one message reaches different classes on an object.
class Other : public Behaviour {
    PRIMAL_COMPONENT(Other)
  public:
    static void bindMethods(engine::MethodTable& t) { PRIMAL_BIND(t, Other, fire); }
    void fire() { ++fired; }
    int fired = 0;
};

TEST(CallsByName, InvokeFiresAtItsTimeAndCanBeCancelled) {
    EngineWorld world;
    auto& c = world.create("ui").addComponent<Caller>();
    c.invoke("Settarget", 1.0f);
    EXPECT_TRUE(c.isInvoking("Settarget"));
    // Just short of the 1 s delay; the next 0.1 s carries the clock past it.
    world.stepSeconds(0.95f);
    EXPECT_EQ(c.calls, 0);
    world.stepSeconds(0.1f);
    EXPECT_EQ(c.calls, 1);
    // A call runs on the first frame at or after its due time, so it may be up to one frame late.
    EXPECT_NEAR(c.calledAt, 1.0f, 1.0f / 60.0f + 1e-4f);
    EXPECT_FALSE(c.isInvoking("Settarget"));

    c.invoke("Settarget", 0.5f);
    c.cancelInvoke("Settarget");
    world.stepSeconds(1.0f);
    EXPECT_EQ(c.calls, 1);
}

TEST(CallsByName, RepeatingInvokeAndPauseDelaysScaledCalls) {
    EngineWorld world;
    auto& c = world.create("ui").addComponent<Caller>();
    c.invokeRepeating("fire", 0.5f, 0.5f);
    // Calls fall due at 0.5, 1.0, 1.5 and 2.0 s; the extra 0.01 s keeps rounding from losing the
    // fourth.
    world.stepSeconds(2.01f);
    EXPECT_EQ(c.fired, 4);
    world.engine().setTimeScale(0.0f);
    world.stepSeconds(5.0f);
    EXPECT_EQ(c.fired, 4);
    world.engine().setTimeScale(1.0f);
    // The next call was due at 2.5 s of game time. The five paused seconds neither triggered it
    // nor built up a backlog.
    world.stepSeconds(0.5f);
    EXPECT_EQ(c.fired, 5);
}

TEST(CallsByName, InvokeRunsWhileInactiveAndDiesWithTheObject) {
    EngineWorld world;
    auto& o = world.create("ui");
    auto& c = o.addComponent<Caller>();
    c.invoke("Settarget", 0.2f);
    // Deactivating an object leaves its pending calls in place; destroying it removes them.
    o.setActive(false);
    world.stepSeconds(0.5f);
    EXPECT_EQ(c.calls, 1);

    auto& doomed = world.create("doomed").addComponent<Caller>();
    doomed.invoke("fire", 0.2f);
    world.engine().destroy(doomed.object());
    world.stepSeconds(0.5f);  // would crash or misfire if the call outlived its object
    SUCCEED();
}

TEST(CallsByName, UnknownNameIsALoggedErrorNotACall) {
    EngineWorld world;
    auto& c = world.create("ui").addComponent<Caller>();
    c.invoke("Nosuchmethod", 0.1f);
    // The name is refused when invoke is called, so nothing is left pending.
    EXPECT_FALSE(c.isInvoking("Nosuchmethod"));
    EXPECT_TRUE(engine::Log::contains("Nosuchmethod"));
}

TEST(CallsByName, SendMessageReachesEveryComponentAndUpwardsReachesAncestors) {
    EngineWorld world;
    auto& root = world.create("root");
    auto& mid = world.create("mid", &root);
    auto& leaf = world.create("leaf", &mid);
    auto& rootCaller = root.addComponent<Caller>();
    auto& leafCaller = leaf.addComponent<Caller>();
    auto& leafOther = leaf.addComponent<Other>();

    engine::sendMessage(leaf, "fire");
    EXPECT_EQ(leafCaller.fired, 1);
    EXPECT_EQ(leafOther.fired, 1);
    EXPECT_EQ(rootCaller.fired, 0);

    // The climb begins with the leaf itself, and passes through "mid", which has no component, on
    // its way to the root.
    engine::sendMessageUpwards(leaf, "fire");
    EXPECT_EQ(leafCaller.fired, 2);
    EXPECT_EQ(rootCaller.fired, 1);

    engine::sendMessage(mid, "fire");  // nobody there: fine
    engine::sendMessage(leaf, "CheckHealth", 35);
    EXPECT_EQ(leafCaller.lastDamage, 35);
}

TEST(CallsByName, AnArgumentOfTheWrongTypeIsLoggedOncePerMethod) {
    struct Case {
        engine::MessageArg arg;
        int damage;
        bool logged;
    };
    const Case cases[] = {
        {35, 35, false},
        {2.9f, 2, false},  // numbers convert
        {true, 1, false},
        {std::string("35"), 0, true},  // text to a number does not: the default, logged
        {engine::MessageArg{}, 0, true},
    };
    for (const Case& k : cases) {
        EngineWorld world;  // a new run: each case may log afresh
        auto& o = world.create("dino");
        auto& c = o.addComponent<Caller>();
        // A value no case expects, so a call that passed the default 0 can be told from no call at
        // all.
        c.lastDamage = -1;
        // Sent three times, since a bad argument must still make the call each time but log just
        // once.
        for (int i = 0; i < 3; ++i) engine::sendMessage(o, "CheckHealth", k.arg);
        EXPECT_EQ(c.lastDamage, k.damage) << "argument kind " << k.arg.index();
        EXPECT_EQ(logLinesWith("Caller.CheckHealth takes an int"), k.logged ? 1 : 0)
            << "argument kind " << k.arg.index();
    }
}

TEST(CallsByName, AMessageNoComponentHasIsLoggedOncePerName) {
    EngineWorld world;
    auto& o = world.create("dino");
    o.addComponent<Caller>();
    auto& bare = world.create("rock");
    // The unknown name is sent six times in total, by both routes, yet may produce one line.
    for (int i = 0; i < 3; ++i) {
        engine::sendMessage(o, "Applydamagetoplayr");
        engine::sendMessageUpwards(o, "Applydamagetoplayr");
        engine::sendMessage(bare, "fire");  // a known name with no receiver here: fine
    }
    EXPECT_EQ(logLinesWith("'Applydamagetoplayr'"), 1);
    EXPECT_EQ(logLinesWith("'fire'"), 0);
}

}  // namespace
