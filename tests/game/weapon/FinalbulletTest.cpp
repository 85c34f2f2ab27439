/*
 * Flies the mission's last bullet through a simulated scene and checks its speed, slow motion,
 * what it strikes, the camera swing and the result panel that follows. The fixture builds a
 * mission, waits out the intro and leaves the bullet rig inactive. A test then records the target
 * in static fields, in place of a real shot, and calls `Enablefinalbulletnow`. From there the
 * world is stepped until `Lookcharacternow` reports the end of the flight, and the result panel is
 * due four seconds later.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Hitbox.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "player/CameraControllesAssaults.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "support/World.h"
#include "weapon/Finalbullet.h"

namespace {

/// A mission past its intro with the player at the origin looking down -Z, the bullet rig in
/// the player's view, and whatever a test puts ahead of the gun.
class FinalBullet : public ::testing::Test {
  protected:
    FinalBullet() {
        services::Prefs::install(store);
        UIcontrol::Levelselected = 2;
        world.build([&] {
            c = &world.create("Levelcontroller").addComponent<UIcontrol>();
            UIcontrol::LevelInfo d;
            d.Totaltarget = 1;
            d.Leveltimervalue = 100;
            c->Totallevelsinfo.assign(30, d);
            c->LevelRewardvalues.assign(31, 100);
            c->Allcontrols = &world.create("Allcontrols");
            c->Mapset = &world.create("Mapset");
            c->Levelcompleteset = &world.create("Levelcompleteset");
            c->Levelcompleteset->setActive(false);
            c->Leveltimertext = &world.create("Timer").addComponent<engine::Text>();

            auto& body = world.create("Player");
            body.tag = "Player";
            body.setLayer(31);
            auto& eye = world.create("Eye", &body);
            eye.transform().localPosition = {0.0f, 1.6f, 0.0f};
            view = &eye.addComponent<engine::Camera>();
            eye.addComponent<CameraControllesAssaults>();
            weapon = &world.create("Weaponcamera", &eye).addComponent<engine::Camera>();
            player = &body.addComponent<playercontroller>();
            player->mycamera = &eye.transform();
            player->Weaponcamera = &weapon->transform();

            // The rig hangs from the eye, so the bullet starts at eye height, half a metre ahead
            // of the player.
            auto& rig = world.create("Finalset", &eye);
            auto& bullet = world.create("Bullet", &rig);
            bullet.transform().localPosition = {0.0f, 0.0f, -0.5f};
            auto& rb = bullet.addComponent<engine::RigidBody>();
            // Kinematic, so gravity and contacts do not move the body; the flight does.
            rb.setIsKinematic(true);
            auto& trigger = bullet.addComponent<engine::SphereCollider>();
            trigger.radius = 0.06f;
            // A trigger reports what it overlaps without being pushed back by it.
            trigger.isTrigger = true;
            fb = &bullet.addComponent<Finalbullet>();
            fb->Bulletobj = &rb;
            fb->Maincamera = view;
            fb->Weaponcamera = weapon;
            fb->Bullettransform = &world.create("Model", &bullet).transform();
            // A child of the bullet, so the chase camera is carried along until something detaches
            // it.
            auto& chase = world.create("Chase", &bullet);
            chase.transform().localPosition = {0.1f, 0.05f, 0.4f};
            fb->Followcamera = &chase.addComponent<engine::Camera>();
            player->Finalset = &rig;
            // Switched off once the wiring is done, so the bullet waits for
            // `Enablefinalbulletnow`.
            rig.setActive(false);
        });
        world.stepSeconds(5.5f);  // the intro is over and the player's cameras are on
    }
    ~FinalBullet() override { services::Prefs::install(nullptr); }

    /// A box collider of `size` at `at` (eye height is 1.6) tagged `tag`.
    engine::SceneObject& box(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                             const std::string& tag = "Untagged",
                             engine::SceneObject* parent = nullptr) {
        // `at` is a world position even when a parent is given, because `setPosition` is used and
        // not `localPosition`.
        auto& o = world.create(name, parent);
        o.tag = tag;
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().size = size;
        return o;
    }

    /// A dinosaur standing `z` metres ahead (`x` to the side) whose body box (`size` metres)
    /// the winning shot hit.
    AIbehaviour& dinosaur(float z, float x = 0.0f, float size = 2.0f) {
        // The player looks down -Z, so a dinosaur ahead needs a negative `z`, as in
        // `dinosaur(-20.0f)`.
        auto& root = world.create("Dino");
        root.transform().setPosition({x, 0.0f, z});
        auto& ai = root.addComponent<AIbehaviour>();
        auto& body = box("Body", {x, 1.6f, z}, glm::vec3(size), "Hitbox", &root);
        body.addComponent<Hitbox>()._AIplayerbehaivour = &ai;
        // One frame lets the new components start before the target is recorded.
        world.step();
        // The position is the root's, on the ground, while the object hit is the body box at eye
        // height. The two differ by 1.6 in height.
        Finalbullet::Finalcharacterpos = root.transform().position();
        Finalbullet::Hitobj = &body;
        return ai;
    }

    /// Steps until the bullet has struck something; returns the real seconds that took.
    float flyUntilImpact(float limit = 30.0f) {
        // The loop also ends at `limit`, and a bullet that meets nothing raises the same flag.
        // Callers should therefore check `Lookcharacternow`, and `Characterobj` for what was
        // struck.
        float t = 0.0f;
        while (!fb->Lookcharacternow && t < limit) {
            world.step();
            t += testing_support::World::kFrameTime;
        }
        return t;
    }

    bool resultShown() const { return c->Levelcompleteset->activeSelf(); }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    UIcontrol* c = nullptr;
    playercontroller* player = nullptr;
    engine::Camera* view = nullptr;
    engine::Camera* weapon = nullptr;
    Finalbullet* fb = nullptr;
};

TEST(FinalBulletSpeed, UpperSpeedIsFiveUpToFiftyUnitsThenAnEighthOfTheDistance) {
    struct Case {
        float distance, upper;
    } cases[] = {{10.0f, 5.0f}, {49.0f, 5.0f}, {50.0f, 6.25f}, {80.0f, 10.0f}};
    // At 50 the eighth already applies: 50 / 8 = 6.25, while 49 still gives 5. The speed thus
    // jumps at that point.
    for (const Case& k : cases) EXPECT_FLOAT_EQ(Finalbullet::Upperspeed(k.distance), k.upper);
}

struct Flight {
    float distance;
    float seconds;  // long enough to reach the upper speed, short of the flight's bound
};

class FinalBulletFlight : public FinalBullet, public ::testing::WithParamInterface<Flight> {};

TEST_P(FinalBulletFlight, BulletAcceleratesToTheUpperSpeedOfItsTarget) {
    // Nothing stands in the way: only the flight itself is measured.
    Finalbullet::Finalcharacterpos = {0.0f, 0.0f, -GetParam().distance};
    player->Enablefinalbulletnow();
    // These are real seconds and outlast the two slowed ones at the start, so the measurement
    // below is made at full time.
    world.stepSeconds(GetParam().seconds);
    // A bullet that has already landed would make the speed readings meaningless.
    ASSERT_FALSE(fb->Lookcharacternow);
    float upper = Finalbullet::Upperspeed(GetParam().distance);
    EXPECT_FLOAT_EQ(fb->speed, upper);
    float z = fb->transform().position().z;
    // Flying down -Z makes z smaller, so the old value minus the new one is the distance covered.
    // An upper speed of 5 gives 12.5 units per second, and 10 gives 25.
    world.step();
    // At full time the bullet covers speed x 2.5 units per second.
    EXPECT_NEAR(z - fb->transform().position().z, upper * 2.5f * world.kFrameTime, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Targets, FinalBulletFlight,
                         ::testing::Values(Flight{10.0f, 4.5f}, Flight{80.0f, 6.0f}));

TEST_F(FinalBullet, EntryFreezesTheHuntInSlowMotionOnceAndHidesThePlayersView) {
    player->Enablefinalbulletnow();
    world.step();
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(weapon->enabled());
    EXPECT_TRUE(fb->Followcamera->isActiveAndEnabled());
    // The controls are shrunk to nothing and not deactivated, unlike the map, so testing their
    // active state would not show that they are hidden.
    EXPECT_EQ(c->Allcontrols->transform().localScale, glm::vec3(0.0f));
    EXPECT_FALSE(c->Mapset->activeSelf());
    EXPECT_TRUE(UIcontrol::Dontrunupdatenow);
    EXPECT_FLOAT_EQ(world.engine().timeScale(), Finalbullet::kSlowmotion);

    float left = c->Leveltimervalue;
    world.stepSeconds(1.0f);
    // Comes one second into the slow motion. Had it started the effect again, time would still be
    // slowed at the check 1.1 s later.
    player->Enablefinalbulletnow();  // a second call changes nothing
    EXPECT_FLOAT_EQ(world.engine().timeScale(), Finalbullet::kSlowmotion);
    // 0.3 s of slowed time is 2 s of real time.
    world.stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(world.engine().timeScale(), 1.0f);
    world.stepSeconds(2.0f);
    // The mission clock stays frozen even after time is back to normal speed, and the player's
    // camera stays off.
    EXPECT_FLOAT_EQ(c->Leveltimervalue, left);
    EXPECT_FALSE(view->enabled());
}

TEST_F(FinalBullet, HitBoxImpactPlaysTheDeathSwingsTheCameraAndShowsTheResultFourSecondsLater) {
    dinosaur(-20.0f);
    // Read before the flight, since the count must drop by one at the impact and not when the
    // result appears.
    int alive = UIcontrol::Noofdinosalive;
    player->Enablefinalbulletnow();
    flyUntilImpact();
    ASSERT_TRUE(fb->Lookcharacternow);
    EXPECT_EQ(UIcontrol::Noofdinosalive, alive - 1) << "the death plays at the impact";
    // The collider struck belongs to the child "Body", but the object recorded is the dinosaur's
    // root.
    EXPECT_EQ(fb->Characterobj->name, "Dino");
    EXPECT_FALSE(fb->Bullettransform->object().activeSelf());

    world.stepSeconds(0.2f);
    engine::Transform& cam = fb->Followcamera->transform();
    EXPECT_EQ(cam.parent(), nullptr) << "the swing detaches the chase camera";
    // Five units above the recorded ground position: (0, 0, -20) becomes (0, 5, -20).
    EXPECT_EQ(fb->desiredpos, glm::vec3(0.0f, 5.0f, -20.0f));
    float before = glm::distance(cam.position(), fb->desiredpos);
    world.stepSeconds(3.0f);
    EXPECT_LT(glm::distance(cam.position(), fb->desiredpos), before);
    EXPECT_FALSE(resultShown());
    // Brings the time since impact from 3.2 s to 4.2 s, across the four-second mark.
    world.stepSeconds(1.0f);
    EXPECT_TRUE(resultShown());
}

// The box reaches from 0.35 to 0.65 to the side. A bullet 0.06 in radius flying straight along the
// gun's line would miss it, so it has to turn towards the target from the start.
TEST_F(FinalBullet, BulletSetsOffAtASmallHitBoxCloseByThatItsMuzzleDoesNotPointAt) {
    // 30 cm across, 3 m ahead and 50 cm to the side of the gun's line.
    dinosaur(-3.0f, 0.5f, 0.3f);
    player->Enablefinalbulletnow();
    float flight = flyUntilImpact(10.0f);
    ASSERT_TRUE(fb->Lookcharacternow);
    EXPECT_LT(flight, 3.0f) << "straight there, not round again";
    EXPECT_EQ(fb->Characterobj->name, "Dino");
}

TEST_F(FinalBullet, TreeInTheWayStopsTheBulletWithoutADeathAndTheMissionStillCompletes) {
    AIbehaviour& dino = dinosaur(-30.0f);
    // Stands between the player and the dinosaur and is not tagged "Hitbox", so it ends the flight
    // without counting as a hit on the target.
    box("Tree", {0.0f, 1.6f, -12.0f}, {1.0f, 6.0f, 1.0f});
    int alive = UIcontrol::Noofdinosalive;
    player->Enablefinalbulletnow();
    flyUntilImpact();
    ASSERT_TRUE(fb->Lookcharacternow);
    EXPECT_EQ(fb->Characterobj->name, "Tree");
    EXPECT_EQ(UIcontrol::Noofdinosalive, alive);
    // The chase camera is still attached to its parent, because the swing belongs to a dinosaur's
    // death.
    EXPECT_NE(fb->Followcamera->transform().parent(), nullptr) << "no swing";
    world.stepSeconds(3.9f);
    EXPECT_FALSE(resultShown());
    world.stepSeconds(0.2f);
    EXPECT_TRUE(resultShown());
    (void)dino;
}

TEST_F(FinalBullet, BulletThatMeetsNothingLandsWhereItIsAndTheMissionStillCompletes) {
    // Entered by key, with no hit recorded: the bullet flies straight into the open.
    Finalbullet::Finalcharacterpos = {0.0f, 0.0f, -10.0f};
    // Cleared explicitly because the field is static and could still hold an object from earlier.
    Finalbullet::Hitobj = nullptr;
    player->Enablefinalbulletnow();
    float flight = flyUntilImpact();
    ASSERT_TRUE(fb->Lookcharacternow);
    // It passes 10 units within about 3.5 s and may then fly 3 s more.
    EXPECT_GT(flight, 5.0f);
    // 3.5 s to pass the target distance and 3 s beyond it make about 6.5 s, so the range from 5 to
    // 7 s shows that the extra flight took place and was cut off.
    EXPECT_LT(flight, 7.0f);
    EXPECT_EQ(fb->Characterobj, nullptr);
    // The four-second wait runs from the landing even though nothing was struck, so the mission
    // cannot hang on a miss.
    world.stepSeconds(4.1f);
    EXPECT_TRUE(resultShown());
}

}  // namespace
