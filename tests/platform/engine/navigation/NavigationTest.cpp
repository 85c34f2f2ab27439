/*
 * Bakes navigation meshes from generated terrain, boxes and triangles, then walks agents over them
 * in a stepped engine and measures where they go. The fixture's tests share one mesh, baked once
 * for the suite and handed to each test's own engine in SetUp, so a test must not change it. An
 * agent gets its route from setDestination and moves only as the world steps; walk() does the
 * stepping until the agent rests. The water and body size tests bake meshes of their own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/HeightField.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshObstacle.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "support/EngineWorld.h"

using engine::NavigationSystem;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshBuildInput;
using engine::NavMeshBuildSettings;
using testing_support::EngineWorld;

namespace {

// A 200 m hilly square with one long wall-like box across the middle, turned 30 degrees.
constexpr float kSize = 200.0f;
// The height is left at 0 here. scene() sets it to the ground under the centre, and insideBox()
// does not look at it.
const glm::vec3 kBoxCenterXZ(100.0f, 0.0f, 100.0f);
// Half sizes: the box is 24 m long, 12 m high and 4 m thick.
const glm::vec3 kBoxHalf(12.0f, 6.0f, 2.0f);
const glm::quat kBoxTurn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));

// Heights stay within 2.5 + 1.5 = 4 m of zero. The slope is at most 0.175 along x and 0.29 along
// z, together below 19 degrees, so the ground is gentle and the box is what turns agents aside.
float hills(float x, float z) {
    return 2.5f * std::sin(x * 0.07f) * std::cos(z * 0.05f) + 1.5f * std::sin(z * 0.11f + 1.0f);
}

engine::HeightField terrain() {
    engine::HeightField f;
    f.columns = f.rows = 129;
    f.sizeX = f.sizeZ = kSize;
    // 129 samples a side make 128 cells of 200 / 128 = 1.5625 m, stored row by row. The sizes are
    // set before the loop because the cell sizes it reads depend on them.
    f.heights.resize(129 * 129);
    for (int r = 0; r < 129; ++r)
        for (int c = 0; c < 129; ++c) f.heights[r * 129 + c] = hills(c * f.cellX(), r * f.cellZ());
    return f;
}

NavMeshBuildInput scene() {
    NavMeshBuildInput input;
    input.addHeightField(terrain(), glm::vec3(0.0f));
    glm::vec3 c = kBoxCenterXZ;
    // Centred on the ground, the box reaches 6 m down and 6 m up. The ground changes by less than
    // 4.2 m out to its corners, so no gap opens beneath it and no end is buried.
    c.y = hills(c.x, c.z);
    input.addBox(c, kBoxHalf, kBoxTurn);
    return input;
}

/// Ground height of the test terrain, from the same grid the mesh was baked from.
float ground(float x, float z) {
    // Built on the first call and kept. Between grid points it differs from hills(), so checks
    // against the mesh must use this and not the formula.
    static const engine::HeightField f = terrain();
    return f.heightAt(x, z);
}

glm::vec3 onGround(float x, float z) {
    return {x, ground(x, z), z};
}

// Turns the point back into the box's own axes and compares it with the half sizes. The turn is
// about the vertical and y is not tested, so a point at any height above or below the box counts
// as inside.
bool insideBox(const glm::vec3& p) {
    glm::vec3 local = glm::inverse(kBoxTurn) * (p - kBoxCenterXZ);
    return std::abs(local.x) < kBoxHalf.x && std::abs(local.z) < kBoxHalf.z;
}

// Leaves height out, because an agent stands on the mesh's approximation of the ground and may
// differ a little in y from the exact point.
float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class Navigation : public ::testing::Test {
  protected:
    // Baking once for the suite saves a bake per test. The mesh is static, so anything that
    // altered it would reach the tests that run later.
    static void SetUpTestSuite() {
        mesh_ = std::make_shared<NavMesh>();
        ASSERT_TRUE(mesh_->build(scene(), NavMeshBuildSettings{}).ok);
    }
    static void TearDownTestSuite() { mesh_.reset(); }

    void SetUp() override { nav().setNavMesh(mesh_); }

    NavigationSystem& nav() { return world.engine().system<NavigationSystem>(); }

    // Creates the agent with its position and speed set in the build callback. If a mesh is set,
    // the agent is on it when this returns, with no step needed.
    NavMeshAgent& spawn(const glm::vec3& at, float speed = 6.0f) {
        NavMeshAgent* agent = nullptr;
        world.build([&] {
            auto& o = world.create("Agent");
            o.transform().localPosition = at;
            agent = &o.addComponent<NavMeshAgent>();
            agent->speed = speed;
        });
        return *agent;
    }

    /// Steps until the agent comes to rest, at most `seconds`.
    void walk(NavMeshAgent& agent, float seconds, const std::function<void()>& eachFrame = {}) {
        // The world steps 60 frames a second by default, so 30 seconds is at most 1800 steps.
        // Running out of time is not reported, so callers must check the final position
        // themselves.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            world.step();
            if (eachFrame) eachFrame();
            // The first step is exempt because an agent that has only just got its path may still
            // have zero velocity, and the walk would end before it began. The callback runs before
            // this test, so it also sees the frame of arrival.
            if (i > 0 && glm::length(agent.velocity()) == 0.0f) return;  // arrived
        }
    }

    static std::shared_ptr<NavMesh> mesh_;
    EngineWorld world;
};
std::shared_ptr<NavMesh> Navigation::mesh_;

TEST_F(Navigation, AgentWalksAroundTheBoxToTheFarSide) {
    // Start and goal lie 22 m either side of the box's centre on the same x, so the straight line
    // runs through the middle of the box.
    const glm::vec3 start = onGround(100, 78), goal = onGround(100, 122);
    NavMeshAgent& agent = spawn(start);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.setDestination(goal));
    // The path is ready as soon as setDestination returns, before any step.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_LT(flatDistance(agent.destination(), goal), 0.05f);

    // The box lies across the straight line, so the walk is longer than the 44 m gap.
    const float initial = agent.remainingDistance();
    EXPECT_GT(initial, 50.0f);
    EXPECT_LT(initial, 80.0f);

    float lastRemaining = initial;
    bool facedMotion = false;
    walk(agent, 30.0f, [&] {
        const glm::vec3 p = agent.transform().position();
        // An ASSERT inside a lambda leaves only the lambda, so the walk goes on after a failure
        // and may report it again on later frames.
        ASSERT_FALSE(insideBox(p)) << "entered the box at " << p.x << ", " << p.z;
        EXPECT_NEAR(p.y, ground(p.x, p.z), 0.6f);
        const float left = agent.remainingDistance();
        EXPECT_LE(left, lastRemaining + 0.5f);  // avoidance may wobble, never backtrack
        lastRemaining = left;
        glm::vec3 v = agent.velocity();
        v.y = 0;
        // The threshold keeps a near-zero vector out of normalize and skips starts and sharp
        // turns. A dot product above 0.95 means within about 18 degrees, and a single such frame
        // is enough.
        if (glm::length(v) > 3.0f) {
            glm::vec3 f = agent.transform().forward();
            f.y = 0;
            facedMotion = facedMotion || glm::dot(glm::normalize(f), glm::normalize(v)) > 0.95f;
        }
    });
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
    EXPECT_EQ(glm::length(agent.velocity()), 0.0f);
    // The path is kept after arrival, so hasPath does not tell whether an agent is still walking.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_TRUE(facedMotion);
}

TEST_F(Navigation, RemainingDistanceIsTheWalkLeftAlongTheWayAndAfterANewDestination) {
    // Measured against a fresh path from where the agent stands, every frame of a walk around
    // the box, and in the very frame the destination changes (the crowd's corners from that
    // frame's step lead to the old one).
    const glm::vec3 goal = onGround(100, 122), other = onGround(60, 60);
    NavMeshAgent& agent = spawn(onGround(100, 78));
    ASSERT_TRUE(agent.setDestination(goal));
    // Plans a new path from the agent's present position and adds up its legs. Fewer than two
    // corners give 0.
    auto walkLeft = [&](const glm::vec3& to) {
        const auto corners = mesh_->findPath(agent.transform().position(), to);
        float d = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i)
            d += glm::distance(corners[i - 1], corners[i]);
        return d;
    };
    int frame = 0;
    walk(agent, 30.0f, [&] {
        // ++frame must stay the first operand: behind the others it would be skipped whenever one
        // of them is false, and the count would drift from the real frame.
        if (++frame % 10 == 0 && !agent.pathPending() && agent.remainingDistance() > 0.0f) {
            EXPECT_NEAR(agent.remainingDistance(), walkLeft(agent.destination()), 0.5f)
                << "frame " << frame;
        }
        // After 200 frames, about 3.3 s at 6 m/s, the agent has covered at most 20 m of a walk
        // longer than 44 m, so the change comes while it is still on its way.
        if (frame == 200) {
            ASSERT_TRUE(agent.setDestination(other));
            EXPECT_NEAR(agent.remainingDistance(), walkLeft(agent.destination()), 0.5f);
        }
    });
    // If the walk had ended by frame 200, the new destination would never have been set and the
    // check inside the callback would not have run.
    ASSERT_GT(frame, 200);
    EXPECT_LT(flatDistance(agent.transform().position(), other), 0.1f);
}

TEST_F(Navigation, ArrivalHonoursStoppingDistanceAndBraking) {
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    };
    for (const Case c :
         {Case{0.0f, true}, Case{0.0f, false}, Case{4.0f, true}, Case{4.0f, false}}) {
        SCOPED_TRACE("stoppingDistance " + std::to_string(c.stoppingDistance) + " autoBraking " +
                     std::to_string(c.autoBraking));
        // The goal is about 31.6 m away with no box between, some 4 s at 8 m/s, so 15 s leaves
        // ample time to settle.
        const glm::vec3 start = onGround(30, 30), goal = onGround(60, 40);
        NavMeshAgent& agent = spawn(start, 8.0f);
        agent.stoppingDistance = c.stoppingDistance;
        agent.autoBraking = c.autoBraking;
        ASSERT_TRUE(agent.setDestination(goal));
        walk(agent, 15.0f);
        const float left = flatDistance(agent.transform().position(), goal);
        // With a stopping distance of 4 the agent must rest between 3.5 and 4.1 m from the goal.
        // With 0 the lower bound is negative and only the upper one counts.
        EXPECT_LE(left, c.stoppingDistance + 0.1f);
        EXPECT_GE(left, c.stoppingDistance - 0.5f);
        EXPECT_NEAR(agent.remainingDistance(), left, 0.1f);
        EXPECT_EQ(glm::length(agent.velocity()), 0.0f);
        const glm::vec3 rest = agent.transform().position();
        // The comparison after this second is exact, so an agent at rest must not be nudged at
        // all.
        world.stepSeconds(1.0f);
        EXPECT_EQ(agent.transform().position(), rest) << "drifted after arriving";
        // Every case uses the same start and goal, so an agent left active would stand where the
        // next one has to arrive.
        agent.object().setActive(false);
    }
}

TEST_F(Navigation, WalkLongerThanOneSteeringCorridorIsMeasuredWholeAndFinished) {
    // Eleven walls with gaps at alternate ends make a 1.9 km zigzag over small tiles: more
    // polygons than one steering corridor holds, so the path is extended on the way.
    engine::HeightField flat;
    flat.columns = flat.rows = 33;
    flat.sizeX = flat.sizeZ = kSize;
    flat.heights.assign(33 * 33, 0.0f);
    NavMeshBuildInput input;
    input.addHeightField(flat, glm::vec3(0.0f));
    // Odd walls cover x from 0 to 184 and leave a gap at the far end; even ones cover 16 to 200
    // and leave it at the near end. Each wall crossed therefore costs a walk over almost the full
    // width.
    for (int i = 1; i < 12; ++i)
        input.addBox(glm::vec3(i % 2 ? 92.0f : 108.0f, 0.0f, i * 16.0f), glm::vec3(92, 3, 1));
    NavMeshBuildSettings settings;
    settings.tileSize = 16;
    auto maze = std::make_shared<NavMesh>();
    ASSERT_TRUE(maze->build(input, settings).ok);
    nav().setNavMesh(maze);

    const glm::vec3 start(100, 0, 5), goal(100, 0, 195);
    const auto corners = maze->findPath(start, goal);
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    // The straight distance is 190 m, so this guards the set-up: a wall that failed to block would
    // give a far shorter route and the test would prove nothing.
    ASSERT_GT(length, 1800.0f);

    NavMeshAgent& agent = spawn(start, 12.0f);
    // High acceleration keeps the turns at the gaps tight. At 12 m/s 1.9 km takes about 160 s, so
    // the 250 s limit leaves room for slowing down.
    agent.acceleration = 60.0f;
    ASSERT_TRUE(agent.setDestination(goal));
    // The whole route counts from the start, not just the part held in the first corridor. The
    // allowance is one percent, about 19 m.
    EXPECT_NEAR(agent.remainingDistance(), length, 0.01f * length);
    float last = agent.remainingDistance();
    walk(agent, 250.0f, [&] {
        const float left = agent.remainingDistance();
        // Each extension re-plans from where the agent is; Detour's polygon search is not
        // exactly shortest, so the new route may be a few metres longer. Never more.
        EXPECT_LE(left, last + 5.0f);
        last = left;
    });
    EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(Navigation, StoppedAgentStandsStillAndKeepsItsPath) {
    const glm::vec3 goal = onGround(160, 40);
    NavMeshAgent& agent = spawn(onGround(40, 40));
    ASSERT_TRUE(agent.setDestination(goal));
    world.stepSeconds(1.0f);
    agent.setStopped(true);
    // Taken right after the stop with no step between. The position must still match it exactly
    // two seconds later, so a stopped agent does not slide to a halt.
    const glm::vec3 held = agent.transform().position();
    const float left = agent.remainingDistance();
    world.stepSeconds(2.0f);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_EQ(glm::length(agent.velocity()), 0.0f);
    EXPECT_TRUE(agent.isStopped());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), left, 0.01f);

    // The path was kept, so the agent walks on without a new setDestination.
    agent.setStopped(false);
    walk(agent, 30.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
}

TEST_F(Navigation, DisabledAgentKeepsItsPlaceAndRejoinsWhereItWasPut) {
    struct Case {
        const char* how;
        void (*set)(NavMeshAgent&, bool);
    };
    const Case cases[] = {
        {"component disabled", [](NavMeshAgent& a, bool on) { a.setEnabled(on); }},
        {"object inactive", [](NavMeshAgent& a, bool on) { a.object().setActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const glm::vec3 goal = onGround(40, 170);
        NavMeshAgent& agent = spawn(onGround(40, 40));
        ASSERT_TRUE(agent.setDestination(goal));
        world.stepSeconds(1.0f);
        c.set(agent, false);
        const glm::vec3 held = agent.transform().position();
        world.stepSeconds(2.0f);
        EXPECT_EQ(agent.transform().position(), held);
        // A disabled agent is off the mesh, though it still remembers its destination.
        EXPECT_FALSE(agent.isOnNavMesh());
        EXPECT_EQ(glm::length(agent.velocity()), 0.0f);

        // Moved off the surface while disabled: re-enabling snaps it down onto the mesh.
        agent.transform().localPosition = held + glm::vec3(4.0f, 5.0f, 0.0f);
        // No step follows, so the agent has to join the mesh within this call, at the place its
        // transform now gives.
        c.set(agent, true);
        EXPECT_TRUE(agent.isOnNavMesh());
        const glm::vec3 snapped = agent.transform().position();
        // The 4 m sideways are kept and the 5 m of height are dropped: joining moves the agent
        // down and not back to where it was disabled.
        EXPECT_LT(flatDistance(snapped, held + glm::vec3(4, 0, 0)), 0.05f);
        EXPECT_NEAR(snapped.y, ground(snapped.x, snapped.z), 0.6f);

        walk(agent, 30.0f);
        EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f)
            << "did not carry on to its destination";
        // Takes this agent out of the way, since the next case starts and ends at the same points.
        agent.object().setActive(false);
    }
}

TEST_F(Navigation, PausedEngineMovesNoAgent) {
    NavMeshAgent& agent = spawn(onGround(40, 40));
    ASSERT_TRUE(agent.setDestination(onGround(160, 60)));
    world.stepSeconds(0.5f);
    world.engine().setTimeScale(0.0f);
    const glm::vec3 held = agent.transform().position();
    world.stepSeconds(2.0f);
    // Frames still run at time scale 0, but no time passes for the agents, so the position must be
    // exactly the same.
    EXPECT_EQ(agent.transform().position(), held);
    world.engine().setTimeScale(1.0f);
    world.stepSeconds(0.5f);
    // At 6 m/s half a second allows up to 3 m; more than 1 m shows that the walk resumes on its
    // old path.
    EXPECT_GT(glm::distance(agent.transform().position(), held), 1.0f);
}

TEST_F(Navigation, SceneUnloadTakesItsAgentsAndObstaclesAndTheNextSceneWalks) {
    NavMeshAgent& old = spawn(onGround(40, 40));
    ASSERT_TRUE(old.setDestination(onGround(160, 60)));
    world.build([&] { world.create("Rock").addComponent<engine::NavMeshObstacle>(); });
    world.stepSeconds(0.3f);
    NavMeshAgent* fresh = nullptr;
    auto& scenes = world.engine().scenes();
    const int next = scenes.add("Next", [&](engine::Scene& scene) {
        auto& o = scene.createObject("Agent");
        o.transform().localPosition = onGround(50, 50);
        fresh = &o.addComponent<NavMeshAgent>();
    });
    // The scene's callback runs inside this call and sets fresh, so fresh may be read only
    // afterwards. The old agent goes with its scene, and its reference must not be used from here
    // on.
    scenes.loadNow(next);
    ASSERT_NE(fresh, nullptr);
    // One agent, not two: the old scene's agent has left the navigation system as well as the
    // world.
    EXPECT_EQ(nav().agentCount(), 1);
    ASSERT_TRUE(fresh->setDestination(onGround(70, 50)));
    walk(*fresh, 10.0f);
    EXPECT_LT(flatDistance(fresh->transform().position(), onGround(70, 50)), 0.1f);
}

TEST_F(Navigation, AgentsWaitingForAMeshJoinWhenItIsSet) {
    // Drops the mesh that SetUp installed, so the agent is created with nothing to stand on.
    nav().clear();
    NavMeshAgent& agent = spawn(onGround(50, 50));
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination(onGround(70, 50)));  // remembered for when it joins
    world.stepSeconds(0.5f);
    // Without a mesh the agent is not even snapped to the ground, hence the exact comparison.
    EXPECT_EQ(agent.transform().position(), onGround(50, 50));

    // Setting the mesh places waiting agents at once, without a step, and the destination refused
    // earlier then takes effect.
    nav().setNavMesh(mesh_);
    EXPECT_TRUE(agent.isOnNavMesh());
    walk(agent, 10.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), onGround(70, 50)), 0.1f);
}

TEST_F(Navigation, FlyerRidesBaseOffsetAboveTheMesh) {
    NavMeshAgent& agent = spawn(onGround(30, 150));
    // The offset lifts the body and not the path: the route and the goal stay on the ground below,
    // so arrival is judged by flat distance. It takes effect although it is set after the agent
    // has joined.
    agent.baseOffset = 12.0f;
    const glm::vec3 goal = onGround(70, 150);
    ASSERT_TRUE(agent.setDestination(goal));
    walk(agent, 15.0f, [&] {
        const glm::vec3 p = agent.transform().position();
        EXPECT_NEAR(p.y, ground(p.x, p.z) + 12.0f, 0.6f);
    });
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
}

TEST_F(Navigation, WarpPlacesOnTheMeshAndRefusesFarPoints) {
    NavMeshAgent& agent = spawn(onGround(40, 40));
    ASSERT_TRUE(agent.setDestination(onGround(160, 160)));
    // The point lies far outside the 200 m terrain. A refused warp changes nothing, so the agent
    // still has its path.
    EXPECT_FALSE(agent.warp(glm::vec3(500, 0, 500)));
    EXPECT_TRUE(agent.hasPath());

    ASSERT_TRUE(agent.warp(onGround(150, 30) + glm::vec3(0, 2, 0)));
    EXPECT_LT(flatDistance(agent.transform().position(), onGround(150, 30)), 0.05f);
    EXPECT_NEAR(agent.transform().position().y, ground(150, 30), 0.6f);
    // A warp that succeeds drops the path. Otherwise the agent would set off from its new place
    // towards (160, 160) during the second stepped below.
    EXPECT_FALSE(agent.hasPath());
    world.stepSeconds(1.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), onGround(150, 30)), 0.05f);
}

TEST_F(Navigation, AgentsSteerAroundAnObstacleOnlyWhileItIsEnabled) {
    engine::NavMeshObstacle* obstacle = nullptr;
    world.build([&] {
        auto& o = world.create("Rock");
        o.transform().localPosition = onGround(100, 170);
        obstacle = &o.addComponent<engine::NavMeshObstacle>();
        obstacle->shape = engine::NavMeshObstacle::Shape::Cylinder;
        obstacle->radius = 2.0f;
    });
    // Sends a new agent along a line through the rock's centre, 15 m from either side, and returns
    // how near it came. It returns a value, so it must use EXPECT: the ASSERT macros need a
    // function returning void.
    auto closestPass = [&] {
        NavMeshAgent& agent = spawn(onGround(85, 170), 4.0f);
        EXPECT_TRUE(agent.setDestination(onGround(115, 170)));
        float closest = 1e9f;
        walk(agent, 20.0f, [&] {
            closest =
                std::min(closest, flatDistance(agent.transform().position(), onGround(100, 170)));
        });
        EXPECT_LT(flatDistance(agent.transform().position(), onGround(115, 170)), 0.1f);
        // Keeps the first pass's agent from standing at the goal during the second pass.
        agent.object().setActive(false);
        return closest;
    };
    // The bound is 2 + 0.25 = 2.25 m from the centre, so the agent has to clear the rock's 2 m
    // radius with some room left.
    EXPECT_GT(closestPass(), 2.0f + 0.5f * 0.5f);
    obstacle->setEnabled(false);
    // With the obstacle off the agent goes almost straight through the centre, which shows that
    // the first pass was turned aside by the rock and not by the ground.
    EXPECT_LT(closestPass(), 0.5f);
}

TEST_F(Navigation, SamplePositionFindsTheNearestMeshPointWithinReach) {
    struct Case {
        const char* what;
        glm::vec3 point;
        float maxDistance;
        int areaMask;
        bool found;
    };
    // The ground under the middle of the box. The nearest open ground is more than 2 m away, past
    // the box's half thickness, so this case gets a reach of 20 m.
    const glm::vec3 boxFloor = onGround(kBoxCenterXZ.x, kBoxCenterXZ.z);
    const Case cases[] = {
        {"just above the ground", onGround(50, 50) + glm::vec3(0, 1, 0), 5.0f, NavMesh::kAllAreas,
         true},
        {"walkable areas only", onGround(50, 50) + glm::vec3(0, 1, 0), 5.0f, NavMesh::kWalkableMask,
         true},
        {"an area nothing is baked with", onGround(50, 50), 5.0f, 1 << 3, false},
        {"far above the ground", onGround(50, 50) + glm::vec3(0, 100, 0), 5.0f, NavMesh::kAllAreas,
         false},
        {"outside the terrain", glm::vec3(-50, 0, -50), 5.0f, NavMesh::kAllAreas, false},
        {"inside the box", boxFloor, 20.0f, NavMesh::kAllAreas, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = nav().samplePosition(c.point, c.maxDistance, c.areaMask);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit) continue;
        EXPECT_LE(glm::distance(*hit, c.point), c.maxDistance);
        EXPECT_FALSE(insideBox(*hit)) << "snapped into the box's sealed inside";
        // A point in the open must be answered straight below itself. One inside the box has to be
        // moved sideways, so for it only the reach and the box are checked.
        if (!insideBox(c.point)) {
            EXPECT_LT(flatDistance(*hit, c.point), 0.05f);
            EXPECT_NEAR(hit->y, ground(hit->x, hit->z), 0.6f);
        }
    }
}

TEST_F(Navigation, CacheRoundTripGivesTheSameMeshAndRejectsStaleFiles) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("navmesh-test-" + std::to_string(::getpid()) + ".bin"))
                                 .string();
    ASSERT_TRUE(mesh_->saveCache(path));

    const NavMeshBuildInput input = scene();
    const NavMeshBuildSettings settings;
    // The hash comes from the input and settings alone, without baking, which is what lets a cache
    // file be judged before any work is done.
    ASSERT_EQ(NavMesh::contentHash(input, settings), mesh_->hash());

    NavMesh loaded;
    // One more than the right hash plays the part of a stale file. The failed load leaves the mesh
    // invalid but usable for the next try.
    EXPECT_FALSE(loaded.loadCache(path, mesh_->hash() + 1));
    EXPECT_FALSE(loaded.valid());
    ASSERT_TRUE(loaded.loadCache(path, mesh_->hash()));
    EXPECT_EQ(loaded.tileCount(), mesh_->tileCount());
    EXPECT_EQ(loaded.polygonCount(), mesh_->polygonCount());
    EXPECT_EQ(loaded.settings().cellSize, settings.cellSize);

    const auto original = mesh_->findPath(onGround(100, 78), onGround(100, 122));
    const auto reloaded = loaded.findPath(onGround(100, 78), onGround(100, 122));
    // More than two corners means that the route bends, so the comparison below covers turning
    // points and not just the two ends.
    ASSERT_GT(original.size(), 2u);
    ASSERT_EQ(reloaded.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) EXPECT_EQ(reloaded[i], original[i]);

    // Any change to geometry or settings gives another hash, so an old file is never used.
    NavMeshBuildInput moved = scene();
    moved.addBox(onGround(20, 20), glm::vec3(1.0f));
    NavMeshBuildSettings finer;
    finer.cellSize = 0.4f;
    EXPECT_NE(NavMesh::contentHash(moved, settings), mesh_->hash());
    EXPECT_NE(NavMesh::contentHash(input, finer), mesh_->hash());
    NavMeshBuildSettings moreThreads;
    moreThreads.threads = 3;
    // The thread count does not enter the hash, so machines that bake with different counts can
    // use the same file.
    EXPECT_EQ(NavMesh::contentHash(input, moreThreads), mesh_->hash());
    NavMeshBuildSettings sized;
    sized.widerAgentCount = 1;
    sized.widerAgents[0] = {2.0f, 3.0f};
    EXPECT_NE(NavMesh::contentHash(input, sized), mesh_->hash());
    NavMeshBuildSettings wider = sized;
    wider.widerAgents[0].radius = 2.5f;
    // The number of wider classes is the same here and one radius differs, so the sizes themselves
    // must enter the hash, not just their count.
    EXPECT_NE(NavMesh::contentHash(input, wider), NavMesh::contentHash(input, sized));

    // buildCached loads a matching file and rebuilds (rewriting it) on a stale one.
    NavMesh cached;
    auto report = cached.buildCached(input, settings, path);
    EXPECT_TRUE(report.ok && report.fromCache) << report.message;
    NavMesh rebuilt;
    report = rebuilt.buildCached(input, finer, path);
    EXPECT_TRUE(report.ok && !report.fromCache) << report.message;
    // Runs after the rebuild, so a load under the finer settings' hash can succeed only if
    // buildCached wrote the file anew.
    EXPECT_TRUE(NavMesh().loadCache(path, NavMesh::contentHash(input, finer)));
    std::remove(path.c_str());
}

// A 1.8 m deep pond in a 100 m flat: what is deeper than 0.5 m is no ground, the wet rim is.
TEST(NavigationWater, DeepWaterIsNoGroundAndPathsGoRoundIt) {
    constexpr float kSide = 100.0f, kDepth = 1.8f, kRadius = 12.0f, kDeep = 0.5f;
    const glm::vec2 centre(50.0f, 50.0f);
    // The bed falls in a straight line from the rim to the centre: 0 at 12 m, -0.9 at 6 m and -1.8
    // in the middle. The land around it is level at 0.1.
    auto bowl = [&](float x, float z) {  // the water's surface is at 0
        float d = glm::distance(glm::vec2(x, z), centre);
        return d < kRadius ? -kDepth * (1.0f - d / kRadius) : 0.1f;
    };
    engine::HeightField f;
    f.columns = f.rows = 101;
    f.sizeX = f.sizeZ = kSide;
    f.heights.resize(101 * 101);
    for (int r = 0; r < 101; ++r)
        for (int c = 0; c < 101; ++c) f.heights[r * 101 + c] = bowl(float(c), float(r));
    NavMeshBuildInput dry;
    dry.addHeightField(f, glm::vec3(0.0f));
    NavMeshBuildInput wet = dry;
    std::vector<glm::vec2> disc;
    for (int i = 0; i < 12; ++i) {
        float a = glm::radians(30.0f * float(i));
        // The corners lie 13 m out, so even the middles of the twelve sides are 13 * cos 15 =
        // 12.56 m from the centre, and the polygon covers the whole 12 m pond.
        disc.push_back(centre + (kRadius + 1.0f) * glm::vec2(std::cos(a), std::sin(a)));
    }
    // Ground within the outline and between these two heights is taken out. The top is at -0.5, so
    // the shallow rim stays walkable although it lies inside the outline.
    wet.addUnwalkableVolume(disc, -10.0f, -kDeep);
    EXPECT_NE(NavMesh::contentHash(wet, {}), NavMesh::contentHash(dry, {}));

    NavMesh mesh;
    ASSERT_TRUE(mesh.build(wet, {}).ok);
    // 12 * (1 - 0.5 / 1.8) = 8.67 m from the centre. The bottom probed next is that far from any
    // ground, well beyond its 2 m reach.
    const float deepEdge = kRadius * (1.0f - kDeep / kDepth);  // 0.5 m deep there
    const glm::vec3 bottom(centre.x, -kDepth, centre.y);
    EXPECT_FALSE(mesh.samplePosition(bottom, 2.0f).has_value());
    const glm::vec3 wading(centre.x + kRadius - 1.0f, bowl(centre.x + kRadius - 1.0f, centre.y),
                           centre.y);  // 0.15 m deep
    EXPECT_TRUE(mesh.samplePosition(wading, 1.0f).has_value());
    // Both points lie on a line through the pond's centre, so the shortest way would cross the
    // deepest water.
    const glm::vec3 west(20.0f, 0.1f, 50.0f), east(80.0f, 0.1f, 50.0f);
    const auto path = mesh.findPath(west, east);
    ASSERT_GE(path.size(), 2u);
    EXPECT_LT(glm::distance(path.back(), east), 0.5f);
    for (std::size_t i = 1; i < path.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            // The points between corners are tested too, since a leg could cut across deep water
            // while both its ends are on land.
            glm::vec3 p = glm::mix(path[i - 1], path[i], t);
            // Within a voxel of the edge: the ground is cut cell by cell.
            EXPECT_GT(glm::distance(glm::vec2(p.x, p.z), centre), deepEdge - 0.5f) << i;
        }
    EXPECT_GT(path.size(), 2u);  // turned aside, not straight through
    // Without the volume the bottom is ground like any other.
    NavMesh plain;
    ASSERT_TRUE(plain.build(dry, {}).ok);
    EXPECT_TRUE(plain.samplePosition(bottom, 2.0f).has_value());

    NavMeshBuildInput broken;
    // An outline of two points encloses nothing, and the next volume has its bottom above its top.
    // Both are dropped when added, so neither reaches a bake.
    broken.addUnwalkableVolume(std::span<const glm::vec2>(disc.data(), 2), -1.0f, 0.0f);
    broken.addUnwalkableVolume(disc, 0.0f, -1.0f);
    EXPECT_TRUE(broken.unwalkableVolumes().empty());
    EXPECT_TRUE(engine::Log::contains("is no volume; skipped"));
}

TEST_F(Navigation, BuildRejectsUnusableInputWithoutCrashing) {
    NavMesh mesh;
    auto report = mesh.build(NavMeshBuildInput{}, NavMeshBuildSettings{});
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(mesh.valid());
    // Empty input is reported through the result and the log, and the mesh stays invalid.
    EXPECT_TRUE(engine::Log::contains("NavMesh::build: no geometry"));

    NavMeshBuildSettings broken;
    broken.cellSize = 0.0f;
    EXPECT_FALSE(mesh.build(scene(), broken).ok);
    NavMeshBuildSettings shrinking;  // classes must grow, or "fits class n" would not nest
    shrinking.widerAgentCount = 2;
    // The radius falls from 2.0 to 1.5 while the height grows, so one shrinking measure is enough
    // for the settings to be refused.
    shrinking.widerAgents = {{{2.0f, 3.0f}, {1.5f, 4.0f}}};
    EXPECT_FALSE(mesh.build(scene(), shrinking).ok);
    // After failed builds the mesh can still be queried: it answers with an empty path and no
    // point.
    EXPECT_TRUE(mesh.findPath(onGround(10, 10), onGround(20, 20)).empty());
    EXPECT_FALSE(mesh.samplePosition(onGround(10, 10), 5.0f).has_value());

    nav().setNavMesh(std::make_shared<NavMesh>());  // an empty mesh is refused, not crashed on
    // The mesh that SetUp installed is gone as well: refusing the empty one leaves the system with
    // none.
    EXPECT_EQ(nav().navMesh(), nullptr);
}

}  // namespace

// A flat yard cut in two by a wall with one 3 m gap, baked for four body sizes: the two that
// fit through it cross, the two that do not stay on their side without clipping the wall.
TEST(NavigationSizes, OneMeshKeepsEachSizeToTheGroundItFits) {
    NavMeshBuildInput input;
    const std::vector<glm::vec3> v = {{0, 0, 0}, {60, 0, 0}, {60, 0, 60}, {0, 0, 60}};
    // The corners are ordered so that both triangles face up. Recast takes only upward faces as
    // walkable ground, so the reverse order would leave no yard.
    const std::vector<std::uint32_t> tris = {0, 2, 1, 0, 3, 2};
    input.addTriangles(v, tris);
    // Each wall is 28.5 m long, 6 m high and 1 m thick. Together they span the yard's 60 m except
    // for the gap, so there is no way round the ends.
    const glm::vec3 wallHalf(14.25f, 3.0f, 0.5f);
    const glm::vec3 wallA(14.25f, 3.0f, 30.0f), wallB(45.75f, 3.0f, 30.0f);  // gap x 28.5..31.5
    input.addBox(wallA, wallHalf);
    input.addBox(wallB, wallHalf);
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.4f;
    settings.agentHeight = 1.0f;
    settings.widerAgentCount = 3;
    // Each pair is a radius and a height. Class 0 is agentRadius above and class n is entry n - 1
    // here. The classes are 0.8, 2, 4 and 7 m wide, so the 3 m gap admits the first two.
    settings.widerAgents = {{{1.0f, 2.0f}, {2.0f, 4.0f}, {3.5f, 7.0f}}};
    auto mesh = std::make_shared<NavMesh>();
    ASSERT_TRUE(mesh->build(input, settings).ok);
    EXPECT_FLOAT_EQ(mesh->agentRadius(2), 2.0f);

    // The gap's middle is ground for the two smaller classes only.
    const glm::vec3 gap(30.0f, 0.0f, 30.0f);
    // The gap's middle is 1.5 m from each wall, enough for radius 0.4 or 1 but not for 2 or 3.5.
    // The short reach of 0.3 m keeps the query from finding ground in front of the wall instead.
    EXPECT_TRUE(mesh->samplePosition(gap, 0.3f, NavMesh::kAllAreas, 0).has_value());
    EXPECT_TRUE(mesh->samplePosition(gap, 0.3f, NavMesh::kAllAreas, 1).has_value());
    EXPECT_FALSE(mesh->samplePosition(gap, 0.3f, NavMesh::kAllAreas, 2).has_value());
    EXPECT_FALSE(mesh->samplePosition(gap, 0.3f, NavMesh::kAllAreas, 3).has_value());
    // A type the mesh was not baked for walks as the widest class.
    EXPECT_FALSE(mesh->samplePosition(gap, 0.3f, NavMesh::kAllAreas, 7).has_value());

    EngineWorld world;
    auto& nav = world.engine().system<NavigationSystem>();
    nav.setNavMesh(mesh);
    struct Case {
        int type;
        float bodyRadius;
        float startX;
        bool crosses;
    };
    // Each heads straight across from where it starts; the big ones start away from the gap
    // so that, stopped short, they do not stand in the small ones' way.
    const Case cases[] = {{0, 0.3f, 24.0f, true},
                          {1, 0.9f, 36.0f, true},
                          {2, 1.9f, 10.0f, false},
                          {3, 3.0f, 50.0f, false}};
    std::vector<NavMeshAgent*> agents;
    world.build([&] {
        for (const Case& c : cases) {
            auto& o = world.create("Agent" + std::to_string(c.type));
            o.transform().localPosition = {c.startX, 0.0f, 20.0f};
            auto& a = o.addComponent<NavMeshAgent>();
            a.agentType = c.type;
            // Each body is a little smaller than the radius its class was baked with, for example
            // 1.9 against 2, so it fits the ground its class is given.
            a.radius = c.bodyRadius;
            a.speed = 6.0f;
            agents.push_back(&a);
        }
    });
    // The call succeeds for all four, even for the two whose goal lies beyond a wall they cannot
    // pass; their route leads to the nearest point they can reach.
    for (std::size_t i = 0; i < agents.size(); ++i)
        ASSERT_TRUE(agents[i]->setDestination({cases[i].startX, 0.0f, 40.0f}));
    // How close each body's centre comes to either wall, in the yard's plane.
    auto toWall = [&](const glm::vec3& p) {
        float d = 1e9f;
        for (const glm::vec3& w : {wallA, wallB}) {
            // Distance to a rectangle: an axis on which the point lies within the wall's extent
            // adds 0. At (24, 20) wall A gives dx = 0 and dz = 10 - 0.5 = 9.5. A point inside a
            // wall gives 0.
            const float dx = std::max(std::abs(p.x - w.x) - wallHalf.x, 0.0f);
            const float dz = std::max(std::abs(p.z - w.z) - wallHalf.z, 0.0f);
            d = std::min(d, std::sqrt(dx * dx + dz * dz));
        }
        return d;
    };
    std::vector<float> closest(agents.size(), 1e9f);
    // Twelve seconds. The way through the gap is under 25 m, about 4 s at 6 m/s, so there is time
    // to spare for agents that get in each other's way.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        world.step();
        for (std::size_t i = 0; i < agents.size(); ++i)
            closest[i] = std::min(closest[i], toWall(agents[i]->transform().position()));
    }
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("agent type " + std::to_string(c.type));
        const glm::vec3 at = agents[i]->transform().position();
        if (c.crosses) {
            EXPECT_GT(at.z, 38.0f);
        } else {
            // Stopped at the nearest point it can reach, on its own side.
            EXPECT_LT(at.z, 30.0f);
            // The agent has stopped, but the distance to its goal does not read 0, so callers can
            // tell a walk cut short from an arrival.
            EXPECT_GT(agents[i]->remainingDistance(), 0.0f);
        }
        // Never nearer the wall than its class keeps clear, less one cell of voxel rounding.
        EXPECT_GE(closest[i], mesh->agentRadius(c.type) - settings.cellSize) << closest[i];
    }
}
