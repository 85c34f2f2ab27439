/*
 * Plays short hunts in a simulated world and checks which state the dinosaurs' behaviour moves to
 * and when. A test builds a Hunt for a mission, spawns animals at chosen distances, steps time and
 * reads the AI's public fields. Timed rules are checked just before and just after their moment,
 * while waits of unknown length are loops with a frame limit, so that a stuck animal fails the
 * test instead of hanging it. Anything an animal needs at its creation has to be set up before
 * spawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/dinosaurs/DinoFixture.h"
#include "dinosaurs/CheckDinosalertonshoot.h"
#include "dinosaurs/Hitbox.h"
#include "dinosaurs/Wavescript.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/UiImage.h"

namespace {

using dinotest::Hunt;
using S = AIbehaviour::AIstate;
using T = CreateAI::AItype;
using B = CreateAI::Behaviourtype;
using D = CreateAI::AIcatogery;

// Passing true includes boxes that are switched off. The first box of that part wins, and null
// comes back when the animal has none; the caller here uses the result unchecked, so the part must
// exist.
Hitbox* box(engine::SceneObject& dino, Hitbox::Bodypart part) {
    for (Hitbox* h : dino.getComponentsInChildren<Hitbox>(true))
        if (h->Thisbodypart == part) return h;
    return nullptr;
}

TEST(DinosaurBehaviour, WaitsForTheIntroExceptOnTheFirstMission) {
    for (int mission : {1, 2}) {
        Hunt h(mission, {{}, {}});
        auto& dino = h.spawn(T::Para, 80.0f, 0.0f);
        h.world.step();
        AIbehaviour& ai = Hunt::ai(dino);
        EXPECT_EQ(ai.IsIntrofinished, mission == 1) << mission;
        EXPECT_EQ(ai.Healthbartransform->object().activeSelf(), mission == 1) << mission;
        EXPECT_FLOAT_EQ(ai.Alertrange, mission == 1 ? 20.0f : 50.0f);
        // The intro holds mission 2 back for about five seconds, so by now both missions must have
        // it behind them.
        h.world.stepSeconds(5.1f);
        EXPECT_TRUE(ai.IsIntrofinished) << mission;
    }
}

TEST(DinosaurBehaviour, IdlesThreeToFiveSecondsThenWalksAwayAndBackHome) {
    Hunt h(1);
    auto& dino = h.spawn(T::Tric, 90.0f, 0.0f);
    AIbehaviour& ai = Hunt::ai(dino);
    h.world.stepSeconds(2.9f);
    EXPECT_EQ(ai._CurrentAIstate, S::Idle);
    // Together with the 2.9 s above this makes 5.1 s, just past the longest idle, so the walk must
    // have begun.
    h.world.stepSeconds(2.2f);
    ASSERT_EQ(ai._CurrentAIstate, S::Walk);
    h.world.step(2);
    glm::vec3 home = ai.Initialpos, away = ai._Agent->destination();
    EXPECT_TRUE(ai.Randomlocation);
    EXPECT_GT(glm::length(away - home), 1.0f);
    // Arriving near the random point idles, and the next walk heads home.
    for (int i = 0; i < 60 * 90 && ai._CurrentAIstate == S::Walk; ++i) h.world.step();
    EXPECT_EQ(ai._CurrentAIstate, S::Idle);
    // The limit of 360 frames is six seconds at sixty frames a second, again more than the longest
    // idle.
    for (int i = 0; i < 60 * 6 && ai._CurrentAIstate != S::Walk; ++i) h.world.step();
    h.world.step(2);
    EXPECT_LT(glm::length(ai._Agent->destination() - home), 1.0f);
    EXPECT_FALSE(ai.Randomlocation);
}

TEST(DinosaurBehaviour, AFailedMeshSampleKeepsTheDinosaurWhereItIs) {
    Hunt h(1);
    auto& dino = h.spawn(T::Tric, 60.0f, 20.0f);
    h.world.step();
    // With the navigation data gone no sample can succeed, and the fallback is the animal's own
    // position rather than some default point.
    h.world.engine().system<engine::NavigationSystem>().clear();
    glm::vec3 p = Hunt::ai(dino).RandomNavmeshLocation(50.0f);
    EXPECT_LT(glm::length(p - dino.transform().position()), 0.01f);
}

TEST(DinosaurBehaviour, CarnivoreChasesAttacksInRangeAndRunsAgainWhenThePlayerLeaves) {
    Hunt h(1);
    auto& dino = h.spawn(T::Rap, 15.0f, 0.0f, B::Move, D::Carnivals);
    AIbehaviour& ai = Hunt::ai(dino);
    h.world.step(3);
    EXPECT_TRUE(ai.IsAlert);  // within 20 m on the first mission
    EXPECT_EQ(ai._CurrentAIstate, S::Run);
    for (int i = 0; i < 600 && ai._CurrentAIstate != S::Attak; ++i) h.world.step();
    ASSERT_EQ(ai._CurrentAIstate, S::Attak);
    // The player stands at the origin, so the animal's distance from the origin is its distance
    // from the player.
    EXPECT_LE(glm::length(dino.transform().position()), ai.Attackrange + 0.1f);
    // Strikes land on the player through the attack animation's events.
    h.world.stepSeconds(2.5f);
    EXPECT_GE(h.player->damage, 10);
    h.player->transform().localPosition = {-60.0f, 0.0f, 0.0f};
    h.world.step();
    EXPECT_EQ(ai._CurrentAIstate, S::Run);
    // The agent has to be released as well as the state changed, or the animal would run on the
    // spot.
    EXPECT_FALSE(ai._Agent->isStopped());
}

// A player out of its reach (here in the air over the mesh, as on a stand too narrow for the
// body) is attacked from where the path ends; the strikes land once the player comes in range.
// Right under the stand, or behind a rock at its foot, the player could not look at it, so it
// waits further out, in plain view and no steeper below the eye than the look reaches.
TEST(DinosaurBehaviour, ACarnivoreThatCannotReachThePlayerWaitsInPlainView) {
    for (bool rock : {false, true}) {
        Hunt h(1);
        h.player->transform().localPosition = {0.0f, 6.0f, 0.0f};
        if (rock)
            h.world.build([&] {
                auto& r = h.world.create("Rock");
                r.transform().localPosition = {9.0f, 2.0f, 0.0f};
                // The box spans x from 8 to 10, y from 0 to 4 and z from -15 to 15, so it stands
                // between the player and the animal's starting point at x = 15.
                r.addComponent<engine::BoxCollider>().size = {2.0f, 4.0f, 30.0f};
            });
        auto& dino = h.spawn(T::Rap, 15.0f, 0.0f, B::Move, D::Carnivals);
        AIbehaviour& ai = Hunt::ai(dino);
        for (int i = 0; i < 1200 && ai._CurrentAIstate != S::Attak; ++i) h.world.step();
        ASSERT_EQ(ai._CurrentAIstate, S::Attak) << rock;
        const glm::vec3 eye{0.0f, 7.6f, 0.0f};
        const glm::vec3 at = dino.transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
        const glm::vec3 to = at - eye;
        const float across = glm::length(glm::vec2(to.x, to.z));
        // This keeps the animal less than 35 degrees below the eye. On flat ground its aim point
        // is 7.6 - 0.5 = 7.1 m lower, so it has to wait more than about 10.1 m away.
        EXPECT_LT(-to.y, across * std::tan(glm::radians(35.0f))) << rock;
        EXPECT_LT(across, 40.0f) << rock;
        auto hit = engine::Physics::raycast(eye, glm::normalize(to), glm::length(to));
        // The ray may well end on the dinosaur itself; only a hit on the rock means that the view
        // is blocked.
        EXPECT_FALSE(hit && hit->object->name == "Rock") << rock;
        h.world.stepSeconds(3.0f);
        EXPECT_EQ(ai._CurrentAIstate, S::Attak) << rock;  // no running back and forth
        EXPECT_EQ(h.player->damage, 0) << rock;
        h.player->transform().localPosition = {1.0f, 0.0f, 0.0f};
        h.world.stepSeconds(8.0f);
        EXPECT_GE(h.player->damage, 10) << rock;
    }
}

TEST(DinosaurBehaviour, HerbivoreHitOnceFleesForGood) {
    Hunt h(1);
    auto& dino = h.spawn(T::Para, 70.0f, 0.0f);
    AIbehaviour& ai = Hunt::ai(dino);
    h.world.step();
    box(dino, Hitbox::Bodypart::Otherpart)->Assigndamage(10);
    EXPECT_EQ(ai.Health, 90);
    EXPECT_EQ(ai._CurrentAIstate, S::Runaway);
    // Looking once a second catches a flight that stops for a while and starts again, which a
    // single check at the end would miss.
    for (int second = 0; second < 40; ++second) {
        h.world.stepSeconds(1.0f);
        ASSERT_EQ(ai._CurrentAIstate, S::Runaway) << second;
    }
    EXPECT_GT(glm::length(dino.transform().position() - ai.Initialpos), 20.0f);
}

TEST(DinosaurBehaviour, RunsTheReachPointPathInChildOrderThenIdles) {
    Hunt h(1);
    engine::SceneObject* goal = nullptr;
    h.world.build([&] {
        goal = &h.world.create("Reachpoint");
        goal->transform().localPosition = {100.0f, 0.0f, 60.0f};
        const glm::vec3 points[] = {{60, 0, 20}, {60, 0, 60}, {100, 0, 60}};
        // The children are the path, walked in the order they are created here; the last one lies
        // at the goal itself.
        for (int i = 0; i < 3; ++i)
            h.world.create("W" + std::to_string(i), goal).transform().setPosition(points[i]);
    });
    // The hook has to be in place before spawn, which lets it change the CreateAI.
    h.prepare = [&](CreateAI& c) { c.Reachpoint = &goal->transform(); };
    auto& dino = h.spawn(T::Rap, 60.0f, -20.0f, B::Move, D::Carnivals);
    AIbehaviour& ai = Hunt::ai(dino);
    h.world.stepSeconds(2.1f);
    ASSERT_EQ(ai._CurrentAIstate, S::Runtowardsreachpoint);
    EXPECT_FALSE(ai.IsAlert);  // a runner ignores the player
    std::vector<int> seen;
    for (int i = 0; i < 60 * 40 && ai._CurrentAIstate == S::Runtowardsreachpoint; ++i) {
        h.world.step();
        // Notes pathcount only when it changes, so the list shows the order of the points and not
        // the frames spent on each.
        if (seen.empty() || seen.back() != ai.pathcount) seen.push_back(ai.pathcount);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ai._CurrentAIstate, S::Idle);
}

TEST(DinosaurBehaviour, TwoAlertsInOneFrameAlertOnce) {
    Hunt h(1);
    auto& dino = h.spawn(T::Rex, 60.0f, 0.0f, B::Idle, D::Carnivals);
    AIbehaviour& ai = Hunt::ai(dino);
    h.world.step();
    ai.CheckDinoalert();
    EXPECT_EQ(ai._CurrentAIstate, S::Run);
    // Writing another state by hand makes a second alert visible: if it were acted on, it would
    // put Run back.
    ai._CurrentAIstate = S::Attak;  // whatever the first alert led to stays
    ai.CheckDinoalert();
    EXPECT_EQ(ai._CurrentAIstate, S::Attak);
}

TEST(DinosaurBehaviour, AShotIsHeardWithinTwentyFiveMetres) {
    for (float d : {24.9f, 25.0f}) {
        Hunt h(2, {{}, {}});
        // The animal stands d metres from the noise but more than 100 m from the player, well
        // beyond the alert range of 50 m on this mission, so only the noise can alert it.
        auto& dino = h.spawn(T::Tric, 80.0f + d, 0.0f);
        engine::SceneObject* noise = nullptr;
        h.world.build([&] {
            noise = &h.world.create("Impact");
            noise->transform().localPosition = {80.0f, 0.0f, 0.0f};
            noise->setActive(false);
            noise->addComponent<CheckDinosalertonshoot>();
        });
        h.world.step();
        noise->setActive(true);
        h.world.stepSeconds(0.1f);
        EXPECT_FALSE(Hunt::ai(dino).IsAlert);
        h.world.stepSeconds(0.1f);
        // The limit is strict: 24.9 m hears the shot and exactly 25 m does not. The answer comes
        // between 0.1 and 0.2 s after the noise is switched on.
        EXPECT_EQ(Hunt::ai(dino).IsAlert, d < 25.0f) << d;
    }
}

TEST(DinosaurBehaviour, AWaveReleasesItsSpawnPointsAtSixEightAndTenSeconds) {
    Hunt h(1);
    std::vector<engine::SceneObject*> points;
    engine::SceneObject* container = nullptr;
    h.world.build([&] {
        container = &h.world.create("Wave");
        // The container stays off while it is being filled, so the wave starts with its list
        // complete.
        container->setActive(false);
        auto& w = container->addComponent<Wavescript>();
        for (int i = 0; i < 3; ++i)
            points.push_back(&h.world.create("P" + std::to_string(i), container));
        w.Allanimals.assign(points.begin(), points.end());
    });
    container->setActive(true);
    auto active = [&] {
        int n = 0;
        for (auto* p : points) n += p->activeSelf();
        return n;
    };
    EXPECT_EQ(active(), 0);
    for (auto [t, n] :
         {std::pair{5.9f, 0}, {6.1f, 1}, {7.9f, 1}, {8.1f, 2}, {9.9f, 2}, {10.1f, 3}}) {
        // Steps to an absolute engine time rather than by fixed amounts, so that rounding to whole
        // frames does not add up over the six checks.
        h.world.stepSeconds(t - h.world.engine().time());
        EXPECT_EQ(active(), n) << t;
    }
}

}  // namespace
