#include <gtest/gtest.h>

#include "support/EngineWorld.h"

using engine::Behaviour;
using testing_support::EngineWorld;

namespace {

class Caller : public Behaviour {
    PRIMAL_COMPONENT(Caller)
  public:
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
    world.stepSeconds(0.95f);
    EXPECT_EQ(c.calls, 0);
    world.stepSeconds(0.1f);
    EXPECT_EQ(c.calls, 1);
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
    world.stepSeconds(2.01f);
    EXPECT_EQ(c.fired, 4);
    world.engine().setTimeScale(0.0f);
    world.stepSeconds(5.0f);
    EXPECT_EQ(c.fired, 4);
    world.engine().setTimeScale(1.0f);
    world.stepSeconds(0.5f);
    EXPECT_EQ(c.fired, 5);
}

TEST(CallsByName, InvokeRunsWhileInactiveAndDiesWithTheObject) {
    EngineWorld world;
    auto& o = world.create("ui");
    auto& c = o.addComponent<Caller>();
    c.invoke("Settarget", 0.2f);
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

    engine::sendMessageUpwards(leaf, "fire");
    EXPECT_EQ(leafCaller.fired, 2);
    EXPECT_EQ(rootCaller.fired, 1);

    engine::sendMessage(mid, "fire");  // nobody there: fine
    engine::sendMessage(leaf, "CheckHealth", 35);
    EXPECT_EQ(leafCaller.lastDamage, 35);
}

}  // namespace
