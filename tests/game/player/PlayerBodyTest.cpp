/*
 * Checks how the player moves, jumps, takes damage and changes footsteps, in a small world built
 * by the fixture. Half a second passes before a case begins, so the player is already standing on
 * the floor. A case then holds an input and steps the world, or calls the player directly, and
 * reads the outcome from the player, the HUD controller or the log. Zoom, crouch and jump reach
 * the player through static flags of UIcontrol, which stay set until a case clears them.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/ui/UiImage.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

/// The player on a wide flat floor, with a level controller holding a health bar and a blood
/// overlay; moved by the keyboard axes (there is no joystick).
class PlayerBody : public ::testing::Test {
  protected:
    PlayerBody() {
        world.build([&] {
            auto& floor = world.create("Floor");
            // The slab is 1 thick and centred at -0.5, so its top lies at y = 0, the level that
            // heights are measured from.
            floor.transform().localPosition = {0.0f, -0.5f, 0.0f};
            floor.addComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
            auto& hud = world.create("Levelcontroller");
            control = &hud.addComponent<UIcontrol>();
            control->Healthvalue = &world.create("Healthvalue").addComponent<engine::UiImage>();
            control->Hiteffect = &world.create("Hiteffect").addComponent<engine::UiImage>();
            control->Hiteffect->object().setActive(false);
            control->Bloodlevel1 = engine::Image::make(1, 1, "1");
            control->Bloodlevel2 = engine::Image::make(1, 1, "2");
            control->Bloodlevel3 = engine::Image::make(1, 1, "3");
            auto& o = world.create("Player");
            o.transform().localPosition = {0.0f, 0.05f, 0.0f};
            auto& capsule = o.addComponent<engine::CharacterController>();
            // Centred at 0.9 with a height of 1.8, the capsule has its foot at the object's
            // origin; the start at y = 0.05 is just above the floor.
            capsule.center = {0.0f, 0.9f, 0.0f};
            capsule.height = 1.8f;
            capsule.radius = 0.4f;
            eye = &world.create("Eye", &o);
            eye->transform().localPosition = {0.0f, 1.6f, 0.0f};
            player = &o.addComponent<playercontroller>();
            player->mycamera = &eye->transform();
        });
        world.stepSeconds(0.5f);  // settles on the floor
    }

    glm::vec3 at() const { return player->transform().position(); }

    /// Metres walked in `seconds` with the "Vertical" axis held forward.
    glm::vec3 walk(float seconds) {
        glm::vec3 from = at();
        world.input().setAxis("Vertical", 1.0f);
        world.stepSeconds(seconds);
        world.input().clearAxis("Vertical");
        world.step();
        return at() - from;
    }

    testing_support::World world;
    UIcontrol* control = nullptr;
    playercontroller* player = nullptr;
    engine::SceneObject* eye = nullptr;
};

TEST_F(PlayerBody, WalksAlongTheViewsHeadingWhateverItsPitch) {
    // Looking 90 degrees to the right and steeply down.
    eye->transform().setLocalEulerAngles({-60.0f, -90.0f, 0.0f});
    // A yaw of -90 turns the view from -z to +x. If the pitch of 60 counted, the step along the
    // ground would shrink by cos 60 = 0.5, to about 4 m instead of 8, and miss the 7 m below.
    glm::vec3 d = walk(1.0f);
    EXPECT_GT(d.x, 7.0f);
    EXPECT_NEAR(d.z, 0.0f, 0.2f);
    EXPECT_NEAR(d.y, 0.0f, 0.1f);
}

TEST_F(PlayerBody, RunsAtEightAndWalksAtFourWhileZoomedOrCrouched) {
    EXPECT_NEAR(glm::length(walk(1.0f)), 8.0f, 0.4f);
    UIcontrol::Enablezoom = true;
    EXPECT_NEAR(glm::length(walk(1.0f)), 4.0f, 0.3f);
    // Zoom goes off before crouch comes on, so that the second slow walk is due to crouching
    // alone.
    UIcontrol::Enablezoom = false;
    UIcontrol::CheckCrouch = true;
    EXPECT_NEAR(glm::length(walk(1.0f)), 4.0f, 0.3f);
}

TEST_F(PlayerBody, HeldJumpJumpsAtMostOncePerIntervalAfterLanding) {
    player->jumpHeight = 4.0f;
    UIcontrol::CheckJump = true;
    int jumps = 0;
    bool air = false;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        world.step();
        // Only the frame that first passes 0.15 counts as a jump, so one flight is counted once
        // and small movements at floor level are not.
        bool up = at().y > 0.15f;
        if (up && !air) ++jumps;
        air = up;
    }
    UIcontrol::CheckJump = false;
    // A hop of about 0.4 s then 1.5 s on the ground each time: three in five seconds.
    EXPECT_GE(jumps, 2);
    EXPECT_LE(jumps, 3);
}

TEST_F(PlayerBody, TenHitsKillAndTheFifthDeathFailsTheMission) {
    for (int death = 1; death <= 5; ++death) {
        // Nine hits of 10 leave 10 of the 100 hit points, so it is the tenth that kills.
        for (int hit = 0; hit < 9; ++hit) player->DamagePlayer(10.0f);
        EXPECT_FALSE(player->IsDead);
        player->DamagePlayer(10.0f);
        EXPECT_TRUE(player->IsDead);
        EXPECT_EQ(control->Resumecount, death);
        EXPECT_TRUE(engine::Log::contains(death < 5 ? "Show resume page" : "Show level fail"))
            << death;
        // Without this, the message of an earlier death could satisfy the check for a later one.
        engine::Log::clear();
        // The continue page revives the player.
        player->IsDead = false;
        player->hitpoints = 100.0f;
    }
}

TEST_F(PlayerBody, DamageFillsTheHealthBarAndPicksTheBloodLevel) {
    // Damage adds up from row to row: 100 falls to 70, 40 and 20, which gives the fills 0.7, 0.4
    // and 0.2.
    struct Step {
        float damage;
        float fill;
        const char* blood;
    } steps[] = {{30.0f, 0.7f, "1"}, {30.0f, 0.4f, "2"}, {20.0f, 0.2f, "3"}};
    for (const Step& s : steps) {
        player->DamagePlayer(s.damage);
        EXPECT_NEAR(control->Healthvalue->fillAmount(), s.fill, 1e-5f);
        EXPECT_EQ(control->Hiteffect->sprite->name, s.blood);
        EXPECT_TRUE(control->Hiteffect->object().activeSelf());
    }
}

TEST_F(PlayerBody, DamageIsIgnoredInFinalBulletMode) {
    player->Enablefinalbulletnow();
    player->DamagePlayer(50.0f);
    EXPECT_FLOAT_EQ(player->hitpoints, 100.0f);
}

TEST_F(PlayerBody, WaterSwitchesTheFootstepsOnTheFirstContactEachWay) {
    // Null clips are enough because only the list lengths are compared: 1 means the normal set, 2
    // the water set.
    player->Normalfootsounds = {nullptr};
    player->Waterfootsounds = {nullptr, nullptr};
    EXPECT_TRUE(player->OnGround);  // it has stood on the floor
    player->Groundcontact("Water");
    EXPECT_EQ(player->footSounds.size(), 2u);
    player->Groundcontact("Water");
    EXPECT_EQ(player->footSounds.size(), 2u);
    player->Groundcontact("Rock");
    EXPECT_EQ(player->footSounds.size(), 1u);
}

}  // namespace
