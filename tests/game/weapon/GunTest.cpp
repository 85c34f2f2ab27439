/*
 * Runs the two gun components on a built rig and checks firing rate, reloads, aiming and casing
 * reuse from the outside. Each test calls make() for the rig, then changes static switches on
 * UIcontrol or sends mouse input and steps the world; the guns react during those steps. Shots are
 * seen as "fire" messages arriving at the counter on the ray origin. The switches are static and
 * not tied to the fixture's lifetime, so a test that turns one on also turns it off again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/UiImage.h"
#include "player/Zoomcontrol.h"
#include "shell/UIcontrol.h"
#include "support/World.h"
#include "weapon/GenericShooter_Assault.h"
#include "weapon/genericShooter.h"

namespace {

/// Counts the "fire" messages that reach the ray origin.
class Shotcounter : public engine::Behaviour {
    PRIMAL_COMPONENT(Shotcounter)
  public:
    static void bindMethods(engine::MethodTable& t) { PRIMAL_BIND(t, Shotcounter, fire); }
    // Keeps the time of each shot, not just a count, so that tests can measure the gaps between
    // shots.
    void fire() { times.push_back(engine::Time::time()); }
    std::vector<float> times;
};

/// A gun on a bare rig: a view camera, a ray origin that counts shots, a mesh and hands to hide
/// while aiming, a scope overlay and a casing template; no clip animations.
class Guns : public ::testing::Test {
  protected:
    // Builds the rig around one gun of the given type with `clip` rounds loaded and `reserve`
    // rounds spare. The gun lives in `world`, so the reference is good only as long as the fixture
    // is.
    template <class Shooter>
    Shooter& make(float delay, int clip, int reserve) {
        Shooter* gun = nullptr;
        world.build([&] {
            auto& hud = world.create("Levelcontroller");
            control = &hud.addComponent<UIcontrol>();
            control->Sniperscope = &world.create("Sniperscope").addComponent<engine::UiImage>();
            auto& eye = world.create("Eye");
            view = &eye.addComponent<engine::Camera>();
            // The hip view; the aiming tests measure the narrowing from this angle and expect the
            // view to return to it.
            view->fieldOfView = 65.0f;
            auto& origin = world.create("Rayfirer");
            shots = &origin.addComponent<Shotcounter>();
            auto& o = world.create("Gun");
            gun = &o.addComponent<Shooter>();
            auto& mesh = world.create("Mesh", &o);
            mesh.addComponent<engine::MeshRenderer>(engine::MeshBuilder::box(glm::vec3(0.1f)),
                                                    nullptr);
            auto& hands = world.create("Hands", &o);
            hands.addComponent<engine::MeshRenderer>(engine::MeshBuilder::box(glm::vec3(0.1f)),
                                                     nullptr);
            gun->Hands = &hands;
            auto& shell = world.create("Shell");
            shell.addComponent<engine::BoxCollider>().size = glm::vec3(0.02f);
            shell.addComponent<engine::RigidBody>();
            shell.setActive(false);
            gun->Cam = view;
            gun->rayfirer = &origin.transform();
            gun->GunMesh = &mesh;
            gun->shell = &shell;
            gun->shellPos = &o.transform();
            // With no wait between a shot and its casing, the casing list can be checked right
            // after firing.
            gun->shellejectdelay = 0.0f;
            gun->DelayForShoot = delay;
            // Magazine size and loaded rounds start equal, so the gun begins full.
            gun->ammoToReload = gun->currentammo = clip;
            gun->ammo = reserve;
            auto& sounds = world.create("Sounds", &o);
            gun->myAudioSource = &sounds.addComponent<engine::AudioSource>();
            gun->emptySound = engine::AudioSynth::uiClick("Empty");
        });
        world.step();
        return *gun;
    }

    // Holds the trigger through the static switch for the given time. Releasing it at the end lets
    // a test call this again for a separate burst.
    void holdFire(float seconds) {
        UIcontrol::Enableshoot = true;
        world.stepSeconds(seconds);
        UIcontrol::Enableshoot = false;
    }

    testing_support::World world;
    UIcontrol* control = nullptr;
    engine::Camera* view = nullptr;
    Shotcounter* shots = nullptr;
};

TEST_F(Guns, SniperHeldFiresOnceEveryDelay) {
    make<genericShooter>(1.2f, 20, 100);
    holdFire(3.0f);
    // With a delay of 1.2 s the shots fall at about 0, 1.2 and 2.4 s; a fourth would need 3.6 s,
    // past the 3 s hold.
    ASSERT_EQ(shots->times.size(), 3u);
    EXPECT_NEAR(shots->times[1] - shots->times[0], 1.2f, 0.02f);
    EXPECT_NEAR(shots->times[2] - shots->times[0], 2.4f, 0.02f);
}

TEST_F(Guns, ReloadsMoveWhatTheReserveHasUntilTheGunIsDry) {
    auto& gun = make<genericShooter>(0.1f, 5, 12);
    struct Load {
        int current, reserve, magazine;
    };
    std::vector<Load> seen;
    UIcontrol::Enableshoot = true;
    // Stepped frame by frame so that no change of the reserve slips by between two looks at the
    // gun.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        world.step();
        Load now{gun.currentammo, gun.ammo, gun.ammoToReload};
        // The first entry is the starting load; after that an entry is added only when the reserve
        // changes, so each one marks a reload.
        if (seen.empty() || seen.back().reserve != now.reserve) seen.push_back(now);
    }
    UIcontrol::Enableshoot = false;
    // Each reload moves the magazine's worth; the last one only what was left, which also
    // becomes the magazine size.
    ASSERT_EQ(seen.size(), 4u);
    // From 12 spare rounds the reloads take 5, 5 and then the 2 that are left: 12, 7, 2, 0.
    // Together with the 5 loaded at the start that makes the 17 shots expected below.
    EXPECT_EQ(seen[1].reserve, 7);
    EXPECT_EQ(seen[2].reserve, 2);
    EXPECT_EQ(seen[3].reserve, 0);
    EXPECT_EQ(seen[3].magazine, 2);
    EXPECT_EQ(shots->times.size(), 17u);
    EXPECT_EQ(gun.currentammo, 0);
    EXPECT_FALSE(gun.canfire);

    // Dry: the primary fire clicks and nothing is fired.
    int clicks = gun.myAudioSource->oneShotCount();
    // Press and release fall in separate frames, which gives the gun one frame in which the button
    // is down.
    world.input().mouseDown();
    world.step();
    world.input().mouseUp();
    world.step();
    EXPECT_EQ(gun.myAudioSource->oneShotCount(), clicks + 1);
    EXPECT_EQ(shots->times.size(), 17u);
}

TEST_F(Guns, AimingEasesTheViewAndHidesTheGunAfterAShortDelay) {
    auto& gun = make<genericShooter>(1.0f, 5, 10);
    auto* mesh = gun.GunMesh->getComponent<engine::MeshRenderer>();
    UIcontrol::Enablezoom = true;
    world.step();
    // After a single frame the view must lie strictly between the hip angle and the aimed angle of
    // 45 degrees.
    EXPECT_LT(view->fieldOfView, 65.0f);
    EXPECT_GT(view->fieldOfView, 45.0f);  // eased, not snapped
    EXPECT_TRUE(mesh->enabled());
    world.stepSeconds(0.1f);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_TRUE(control->Sniperscope->object().activeSelf());
    world.stepSeconds(2.0f);
    EXPECT_NEAR(view->fieldOfView, 45.0f, 0.5f);

    UIcontrol::Enablezoom = false;
    world.stepSeconds(0.1f);
    EXPECT_TRUE(mesh->enabled());
    EXPECT_FALSE(control->Sniperscope->object().activeSelf());
}

TEST_F(Guns, TheZoomSliderNarrowsTheAimedViewFromTheGunsOwnToTwoAndAHalfTimesIt) {
    make<genericShooter>(1.0f, 5, 10);
    struct Case {
        float slider, magnification;  // over the gun's own 45 degrees
    };
    UIcontrol::Enablezoom = true;
    for (Case k : {Case{0.2f, 1.0f}, Case{0.5f, 1.75f}, Case{0.8f, 2.5f}, Case{1.0f, 2.5f}}) {
        Zoomcontrol::Zoomvalue = k.slider;
        // Gives the easing time to settle, so that the end angle is compared and not a point on
        // the way.
        world.stepSeconds(2.5f);
        // Magnification divides the tangent of the half angle, not the angle. At 1.75 times,
        // tan(22.5) = 0.414 becomes 0.237, a half angle of 13.3 and a view of about 26.6 degrees;
        // at 2.5 times it is about 18.8. Slider 0.5 lies halfway between 0.2 and 0.8, hence 1.75,
        // and 1.0 gives no more than 0.8 does.
        const float expected =
            glm::degrees(2.0f * std::atan(std::tan(glm::radians(22.5f)) / k.magnification));
        EXPECT_NEAR(view->fieldOfView, expected, 0.3f) << k.slider;
    }
    UIcontrol::Enablezoom = false;
    world.stepSeconds(2.5f);
    EXPECT_NEAR(view->fieldOfView, 65.0f, 0.3f);  // the hip view ignores the slider
}

TEST_F(Guns, AnAssaultRifleAimsByTheCrosshairWithoutAScopePicture) {
    auto& gun = make<GenericShooter_Assault>(0.1f, 30, 60);
    auto* hands = gun.Hands->getComponent<engine::MeshRenderer>();
    // make() leaves the crosshair unset, so it is added here before zoom is switched.
    world.build(
        [&] { control->Crosshair = &world.create("Crosshair").addComponent<engine::UiImage>(); });
    world.step();
    control->CheckZoomstatus();  // zoom on hides the crosshair
    EXPECT_FALSE(control->Crosshair->object().activeSelf());
    world.stepSeconds(0.1f);
    EXPECT_FALSE(gun.GunMesh->getComponent<engine::MeshRenderer>()->enabled());
    // Hands left without their gun filled the bottom of the narrowed view.
    EXPECT_FALSE(hands->enabled());
    EXPECT_FALSE(control->Sniperscope->object().activeSelf());
    // The crosshair that was hidden when zoom went on is expected back, since this gun has no
    // scope picture to aim by.
    EXPECT_TRUE(control->Crosshair->object().activeSelf());
    // Nor do casings fly from the hidden gun across the narrowed view.
    holdFire(0.5f);
    // Makes sure that shots were fired; otherwise the empty casing list would prove nothing.
    EXPECT_GT(shots->times.size(), 2u);
    EXPECT_TRUE(gun.Bulletshells.empty());
    // The second call switches zoom off again, which brings the hands back.
    control->CheckZoomstatus();
    world.stepSeconds(0.1f);
    EXPECT_TRUE(hands->enabled());
}

TEST_F(Guns, AssaultRifleFiresAboutTenASecondAndReloadsInOnePointThreeFive) {
    auto& gun = make<GenericShooter_Assault>(0.1f, 30, 60);
    holdFire(2.0f);
    // A 0.1 s delay fits at most 21 shots into 2 s, counting both ends. The lower bound leaves
    // room for gaps that stretch to a whole frame.
    EXPECT_GE(shots->times.size(), 16u);
    EXPECT_LE(shots->times.size(), 21u);

    holdFire(2.0f);  // empties the magazine; the reload starts with the last bullet
    ASSERT_TRUE(gun.isreloading);
    // The reload begins with the last bullet, so the time of that shot is its start.
    float started = shots->times.back();
    while (gun.isreloading) world.step();
    EXPECT_NEAR(engine::Time::time() - started, 1.35f, 0.05f);
    EXPECT_EQ(gun.currentammo, 30);
    EXPECT_EQ(gun.ammo, 30);
}

TEST_F(Guns, TheEleventhCasingInFlightIsNotShownAndAHiddenOneIsReused) {
    // Forty rounds outlast both bursts, so no reload interrupts the firing, and the reserve can be
    // empty.
    auto& gun = make<GenericShooter_Assault>(0.1f, 40, 0);
    holdFire(1.4f);  // about a dozen shots
    ASSERT_GT(shots->times.size(), 10u);
    ASSERT_EQ(gun.Bulletshells.size(), 10u);
    for (engine::SceneObject* s : gun.Bulletshells) EXPECT_TRUE(s->activeSelf());

    // Frees one of the ten casings; the next shots must show this one again and leave the list at
    // ten.
    gun.Bulletshells[3]->setActive(false);
    holdFire(0.2f);
    EXPECT_EQ(gun.Bulletshells.size(), 10u);
    EXPECT_TRUE(gun.Bulletshells[3]->activeSelf());
}

}  // namespace
