/*
 * Turns animator states and clip times into expected bone transforms and checks them. One group
 * builds a body, root and neck whose Animator selects states while the channels given to
 * ProceduralPose offset the bones from their rest pose; the other plays named clips on a gun
 * through ClipPlayer. Tests pick a state or clip, advance the world by frames or seconds, then
 * read local transforms. Expected values come from evaluating a sine or ramp over normalized time,
 * with a frame counting as a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ClipPlayer.h"
#include "platform/engine/animation/ProceduralPose.h"
#include "support/EngineWorld.h"

using engine::AnimatorController;
using engine::PoseChannel;
using testing_support::EngineWorld;

namespace {

using Kind = PoseChannel::Kind;
using Shape = PoseChannel::Shape;

// Signed angle of `q` about `axis`, in degrees, for rotations about that axis only.
float degreesAbout(const glm::quat& q, const glm::vec3& axis) {
    // A turn by an angle stores axis * sin(angle/2) in xyz and cos(angle/2) in w, so 90 degrees
    // gives 0.707 and 0.707, atan2 gives 45, and doubling restores 90. The axis must be unit
    // length. The sign of the quaternion matters: the negated form of a 30 degree turn reads as
    // -330.
    glm::vec3 v(q.x, q.y, q.z);
    return glm::degrees(2.0f * std::atan2(glm::dot(v, axis), q.w));
}

struct Model {
    // Declared before the references below, because members initialize in declaration order and
    // those are bound to objects this world creates.
    EngineWorld world;
    engine::SceneObject& body = world.create("Anky");
    engine::SceneObject& root = world.create("root", &body);
    engine::SceneObject& neck = world.create("neck", &root);
    engine::Animator* anim = nullptr;
    engine::ProceduralPose* pose = nullptr;

    Model() {
        root.transform().localPosition = {0.0f, 1.0f, 0.0f};
        // A rest rotation other than identity lets the tests tell a pose composed with rest from
        // one that overwrites it.
        neck.transform().localRotation = engine::Transform::fromEuler({0.0f, 20.0f, 0.0f});
        auto c = std::make_shared<AnimatorController>("Anky");
        c->addParameter("Dead", engine::AnimatorParameterType::Bool);
        c->addState("Idle", 1.0f, true);
        c->addState("Walk", 1.0f, true);
        c->addState("Die", 1.0f, false);
        c->addAnyStateTransition("Die").ifBool("Dead", true);
        // Bone paths start below the body that holds the component, hence "root/neck". Frequency
        // counts cycles per pass of the state, not per second.
        pose = &body.addComponent<engine::ProceduralPose>(std::vector<engine::StatePose>{
            {"Walk",
             {{.bone = "root/neck", .axis = {1, 0, 0}, .amplitude = 30.0f, .frequency = 1.0f},
              {.bone = "root",
               .kind = Kind::Move,
               .axis = {0, 1, 0},
               .amplitude = 0.1f,
               .frequency = 2.0f}}},
            {"Die",
             {{.bone = "root",
               .shape = Shape::Ramp,
               .axis = {0, 0, 1},
               .amplitude = 90.0f,
               .frequency = 2.0f}}},
        });
        anim = &body.addComponent<engine::Animator>(c);
    }
    // Must repeat the neck rotation set in the constructor; the tests strip it off to isolate the
    // pose's offset.
    glm::quat neckRest() const { return engine::Transform::fromEuler({0.0f, 20.0f, 0.0f}); }
};

TEST(ProceduralPose, WalkSwingsTheNeckAndBobsTheRoot) {
    Model m;
    m.anim->play("Walk", 0, 0.25f);
    // Zero speed stops time but not posing. Neck: 30 * sin(360 * 0.25) = 30 degrees; root: 0.1 *
    // sin(360 * 2 * 0.25) = 0.
    m.anim->speed = 0.0f;  // hold the quarter point
    m.world.step();
    // The pose multiplies its offset on the right of rest, so the inverse of rest on the left
    // leaves the offset alone.
    glm::quat offset = glm::inverse(m.neckRest()) * m.neck.transform().localRotation;
    EXPECT_NEAR(degreesAbout(offset, {1, 0, 0}), 30.0f, 0.01f);
    // Two bobs per loop: at a quarter the root is back at its rest height.
    EXPECT_NEAR(m.root.transform().localPosition.y, 1.0f, 1e-4f);

    // An eighth of the loop is a quarter of a bob: 0.1 * sin(90 degrees) lifts the root from 1.0
    // to 1.1.
    m.anim->play("Walk", 0, 0.125f);
    m.world.step();
    EXPECT_NEAR(m.root.transform().localPosition.y, 1.1f, 1e-4f);

    m.anim->play("Idle");
    m.world.step();
    EXPECT_NEAR(glm::dot(m.neck.transform().localRotation, m.neckRest()), 1.0f, 1e-5f)
        << "a state without channels holds the rest pose";
}

// Stands in for gameplay code that bends a bone after the pose is written. The neck pointer has to
// be set before the first frame, since lateUpdate dereferences it unchecked.
class NeckBender : public engine::Behaviour {
    PRIMAL_COMPONENT(NeckBender)
  public:
    engine::Transform* neck = nullptr;
    void lateUpdate() override {
        // Multiplies onto whatever is there, so the bend stays at 10 degrees only if the pose
        // rewrites the bone from rest each frame.
        neck->localRotation *= engine::Transform::fromEuler({0.0f, 0.0f, 10.0f});
    }
};

TEST(ProceduralPose, OffsetsAddedAfterThePoseDoNotAccumulate) {
    Model m;
    m.body.addComponent<NeckBender>().neck = &m.neck.transform();
    m.anim->play("Walk");
    m.world.step(30);
    // Thirty frames are half a loop, where the sine is zero, leaving rest plus a single bend.
    // Accumulation would instead give thirty bends, 300 degrees.
    glm::quat expected =
        m.neckRest() *
        glm::angleAxis(glm::radians(30.0f * std::sin(glm::radians(180.0f))), glm::vec3(1, 0, 0)) *
        engine::Transform::fromEuler({0.0f, 0.0f, 10.0f});
    // The absolute value accepts either sign, as q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(m.neck.transform().localRotation, expected)), 1.0f, 1e-4f);
}

TEST(ProceduralPose, DeathRollsTheBodyOntoItsSideAndHolds) {
    Model m;
    m.anim->setBool("Dead", true);
    m.world.stepSeconds(0.25f);
    // The ramp has frequency 2, so it finishes halfway through the one-second state. A quarter
    // second in, the roll should be well under way, and the wide bounds avoid fixing its exact
    // progress.
    float midway = degreesAbout(m.root.transform().localRotation, {0, 0, 1});
    EXPECT_GT(midway, 10.0f);
    EXPECT_LT(midway, 80.0f);
    // Runs far past the end of the non-looping state, so a roll that wrapped or returned to rest
    // would fail.
    m.world.stepSeconds(3.0f);
    EXPECT_NEAR(degreesAbout(m.root.transform().localRotation, {0, 0, 1}), 90.0f, 0.01f);
}

TEST(ProceduralPose, TransitionBlendsBetweenTheTwoPoses) {
    Model m;
    m.anim->play("Walk", 0, 0.25f);
    m.anim->crossFade("Idle", 1.0f, 0, 0.0f);
    m.world.step(30);  // halfway through the blend; Walk has moved on by half a loop
    // Walk keeps advancing during the fade: 0.25 + 0.5 = 0.75 of a loop, so the sine is -1 and the
    // swing -30 degrees. Idle contributes rest, so half the blend leaves -15.
    float walk = 30.0f * std::sin(2.0f * 3.14159265f * (0.25f + 0.5f));
    glm::quat offset = glm::inverse(m.neckRest()) * m.neck.transform().localRotation;
    EXPECT_NEAR(degreesAbout(offset, {1, 0, 0}), 0.5f * walk, 0.5f);
}

TEST(ProceduralPose, ALayerAddsItsPoseScaledByItsWeightOnTopOfTheOnesBelow) {
    EngineWorld world;
    engine::SceneObject& body = world.create("Anky");
    engine::SceneObject& neck = world.create("neck", &body);
    auto c = std::make_shared<AnimatorController>("Anky");
    int look = c->addLayer("Look", 0.5f);
    c->addState("Walk", 1.0f, true);
    c->addState("Turn", 1.0f, true, look);
    // Held offsets (no swing), so the expected pose is plain.
    body.addComponent<engine::ProceduralPose>(std::vector<engine::StatePose>{
        {"Walk",
         {{.bone = "neck", .axis = {1, 0, 0}, .offset = 30.0f},
          {.bone = "neck", .kind = Kind::Move, .axis = {0, 1, 0}, .offset = 0.3f}}},
        {"Turn",
         {{.bone = "neck", .axis = {0, 1, 0}, .offset = 40.0f},
          {.bone = "neck", .kind = Kind::Move, .axis = {0, 1, 0}, .offset = 0.2f}}},
    });
    auto& anim = body.addComponent<engine::Animator>(c);
    struct Case {
        float baseWeight, lookWeight;
        glm::quat rotation;
        float height;
    };
    const glm::quat pitch = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    const glm::quat yaw20 = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0));
    const glm::quat yaw40 = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0));
    // Offsets scale with layer weight before they are stacked. Weights 1 and 0.5 give 30 degrees
    // of pitch, then 40 * 0.5 = 20 of yaw, and a height of 0.3 + 0.2 * 0.5 = 0.4. The last case
    // silences the base layer, leaving the full 40 degrees and 0.2.
    for (const Case& k : {Case{1.0f, 0.5f, pitch * yaw20, 0.4f}, Case{1.0f, 0.0f, pitch, 0.3f},
                          Case{0.0f, 1.0f, yaw40, 0.2f}}) {
        anim.setLayerWeight(0, k.baseWeight);
        anim.setLayerWeight(look, k.lookWeight);
        world.step();
        EXPECT_NEAR(std::abs(glm::dot(neck.transform().localRotation, k.rotation)), 1.0f, 1e-5f)
            << "weights " << k.baseWeight << ", " << k.lookWeight;
        EXPECT_NEAR(neck.transform().localPosition.y, k.height, 1e-5f)
            << "weights " << k.baseWeight << ", " << k.lookWeight;
    }
}

TEST(ProceduralPose, MissingBoneIsLoggedOnceAndTheRestStillMoves) {
    Model m;
    // Replaces the channels Walk had in the fixture. The unresolvable bone comes first, so giving
    // up at it would leave the neck unmoved.
    m.pose->define("Walk", {{.bone = "root/tail", .amplitude = 10.0f},
                            {.bone = "root/neck", .amplitude = 30.0f}});
    m.anim->play("Walk", 0, 0.25f);
    m.world.step(3);
    int lines = 0;
    for (const auto& l : engine::Log::lines())
        if (l.find("root/tail") != std::string::npos) ++lines;
    // Three frames ran, so a report per frame would count three.
    EXPECT_EQ(lines, 1);
    glm::quat offset = glm::inverse(m.neckRest()) * m.neck.transform().localRotation;
    // Walk runs on from 0.25 to about 0.3, where the swing is still near 28.5 degrees; 20 is a
    // loose floor.
    EXPECT_GT(std::abs(degreesAbout(offset, {1, 0, 0})), 20.0f);
}

TEST(ProceduralPose, DestroyedBoneIsLeftAlone) {
    Model m;
    m.anim->play("Walk");
    // One frame poses the neck while it exists, so the later frames test a bone lost after use.
    m.world.step();
    m.world.engine().destroy(m.neck);
    m.world.step(5);  // would write through a dangling bone
    EXPECT_EQ(m.root.children().size(), 0u);
}

TEST(ProceduralPose, BoneMovedOutOfTheModelThenDestroyedIsLeftAlone) {
    Model m;
    m.anim->play("Walk");
    m.world.step();
    auto& trophy = m.world.create("Trophy");
    // Once reparented, the neck is no longer below the body, so its destruction cannot be noticed
    // by looking through the model's own hierarchy.
    m.neck.transform().setParent(&trophy.transform());
    m.world.engine().destroy(m.neck);
    m.world.step(5);  // would write through a dangling bone
    EXPECT_EQ(trophy.children().size(), 0u);
    // Six frames reach a tenth of the loop, where the bob is about 0.095, clearly off the rest
    // height.
    EXPECT_NE(m.root.transform().localPosition, glm::vec3(0.0f, 1.0f, 0.0f)) << "still walking";
}

// ---- clip player ----

struct Gun {
    EngineWorld world;
    engine::SceneObject& gun = world.create("Sniper");
    engine::SceneObject& mag = world.create("mag", &gun);
    engine::ClipPlayer& clips = gun.addComponent<engine::ClipPlayer>();
    Gun() {
        // Half a sine cycle over the clip: out to 0.05 at the middle, back to zero at the end.
        clips.addClip({.name = "fire",
                       .length = 0.5f,
                       .channels = {{.bone = "",
                                     .kind = Kind::Move,
                                     .axis = {0, 0, 1},
                                     .amplitude = 0.05f,
                                     .frequency = 0.5f}}});
        // A ramp ends at its full offset, so the mag finishes 0.2 lower rather than returning.
        clips.addClip({.name = "reload",
                       .length = 2.0f,
                       .channels = {{.bone = "mag",
                                     .kind = Kind::Move,
                                     .shape = Shape::Ramp,
                                     .axis = {0, -1, 0},
                                     .amplitude = 0.2f}}});
        clips.addClip({.name = "idle", .length = 1.0f, .wrap = engine::ClipWrap::Loop});
    }
};

TEST(ClipPlayer, OneShotPlaysThenStopsAndRewinds) {
    Gun g;
    EXPECT_FALSE(g.clips.isPlaying());
    ASSERT_TRUE(g.clips.play("fire"));
    EXPECT_TRUE(g.clips.isPlaying("fire"));
    EXPECT_TRUE(g.clips.isPlaying());
    EXPECT_FALSE(g.clips.isPlaying("reload"));
    g.world.stepSeconds(0.25f);
    EXPECT_NEAR(g.clips.time("fire"), 0.25f, 1e-3f);
    EXPECT_NEAR(g.gun.transform().localPosition.z, 0.05f, 1e-3f) << "recoil peaks halfway";
    // Totals 0.55 s, just past the 0.5 s length, so the clip ends by itself.
    g.world.stepSeconds(0.3f);
    EXPECT_FALSE(g.clips.isPlaying("fire"));
    EXPECT_EQ(g.clips.time("fire"), 0.0f);
    EXPECT_NEAR(g.gun.transform().localPosition.z, 0.0f, 1e-4f) << "the last pose shows";
}

TEST(ClipPlayer, SpeedAndStartTimeSetTheRemainingPlay) {
    Gun g;
    EXPECT_EQ(g.clips.length("reload"), 2.0f);
    // A reload cut off halfway resumes from where it stood.
    g.clips.setNormalizedTime("reload", 0.5f);
    // Starting at 1.0 s, a quarter second at double speed adds 0.5 s, giving 1.5 / 2.0 = 0.75. The
    // next 0.3 s adds 0.6 and passes the end.
    g.clips.setSpeed("reload", 2.0f);
    g.clips.play("reload");
    g.world.stepSeconds(0.25f);
    EXPECT_NEAR(g.clips.normalizedTime("reload"), 0.75f, 0.01f);
    EXPECT_TRUE(g.clips.isPlaying("reload"));
    g.world.stepSeconds(0.3f);
    EXPECT_FALSE(g.clips.isPlaying());
    // Rewinding the finished clip's time does not undo its pose.
    EXPECT_NEAR(g.mag.transform().localPosition.y, -0.2f, 1e-4f);
}

TEST(ClipPlayer, PlayStopsTheOthersAndStopRewinds) {
    Gun g;
    g.clips.play("reload");
    g.world.stepSeconds(0.5f);
    g.clips.play("fire");
    EXPECT_FALSE(g.clips.isPlaying("reload"));
    EXPECT_EQ(g.clips.time("reload"), 0.0f);
    // Play state changes at once, but the bones are checked only after a frame has applied the new
    // clip.
    g.world.step();
    EXPECT_NEAR(g.mag.transform().localPosition.y, 0.0f, 1e-5f)
        << "bones the playing clip does not move return to rest";
    g.clips.stop();
    EXPECT_FALSE(g.clips.isPlaying());
    EXPECT_EQ(g.clips.time("fire"), 0.0f);
}

TEST(ClipPlayer, LoopKeepsPlayingAndPauseFreezesIt) {
    Gun g;
    g.clips.play("idle");
    g.world.stepSeconds(2.5f);
    EXPECT_TRUE(g.clips.isPlaying("idle"));
    // Normalized time counts whole loops too: 2.5 means two passes and a half, not 0.5.
    EXPECT_NEAR(g.clips.normalizedTime("idle"), 2.5f, 0.02f);
    g.world.engine().setTimeScale(0.0f);
    g.world.stepSeconds(1.0f);
    EXPECT_NEAR(g.clips.normalizedTime("idle"), 2.5f, 0.02f);
}

TEST(ClipPlayer, MissingClipIsRefusedAndLoggedOnce) {
    Gun g;
    EXPECT_FALSE(g.clips.play("ready"));
    EXPECT_EQ(g.clips.time("ready"), 0.0f);
    EXPECT_EQ(g.clips.length("ready"), 0.0f);
    int lines = 0;
    for (const auto& l : engine::Log::lines())
        if (l.find("'ready'") != std::string::npos) ++lines;
    // Asking three times for the same unknown clip through different calls still leaves one line.
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(g.clips.isPlaying());
}

}  // namespace
