/*
 * Fires a ray at tagged boxes and checks what a hit does: the damage its owner takes, the pooled
 * effects shown and the static records of the shot. The fixture sets up the effect pool, crosshair
 * and ray origin; a test adds its targets, steps the world, then calls fire(). The results are
 * read straight after fire(), without another step, so the hit has to be handled within that call.
 * Tags, layers, names and components on the target decide the outcome, which is why target()
 * leaves them to the test.
 */
#include <gtest/gtest.h>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Flyingdino.h"
#include "dinosaurs/Hitbox.h"
#include "dinosaurs/Rescueanimal.h"
#include "dinosaurs/Rescueanimalhitbox.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/UIcontrol.h"
#include "support/World.h"
#include "weapon/DestroyAfter.h"
#include "weapon/Finalbullet.h"
#include "weapon/Poolmanager.h"
#include "weapon/RayCastFire_Assault.h"
#include "weapon/raycastfire.h"

namespace {

/// A ray origin looking down -Z at whatever a test puts 10 m ahead, with the scene's effect
/// pool (blood at entry 0, terrain dust at entry 2) and a crosshair to tint.
class Shots : public ::testing::Test {
  protected:
    Shots() {
        world.build([&] {
            auto& poolObject = world.create("Effectpool");
            pool = &poolObject.addComponent<Poolmanager>();
            // The order here gives the entry numbers used with activeIn(): blood 0, smoke 1, dust
            // 2.
            for (const char* name : {"Blood", "Smoke", "Dust"}) {
                auto& effect = world.create(name, &poolObject);
                effect.addComponent<DestroyAfter>();
                effect.setActive(false);
                Poolmanager::TypeofBullets entry;
                entry.Objecttoinstantiate = &effect;
                pool->Allbulletobjects.push_back(entry);
            }
            auto& cross = world.create("Crosshair");
            crosshair = &cross.addComponent<engine::UiImage>();
            auto& origin = world.create("Rayfirer");
            // Same height as the boxes from target(), so an unturned ray meets them squarely.
            origin.transform().localPosition = {0.0f, 1.0f, 0.0f};
            resolver = &origin.addComponent<raycastfire>();
            resolver->Crosshairimg = crosshair;
        });
    }

    /// A 2 m box 10 m ahead (or `x` metres to the side) with `tag` and `name`.
    engine::SceneObject& target(const std::string& tag, const std::string& name = "Box",
                                engine::SceneObject* parent = nullptr, float x = 0.0f) {
        auto& o = world.create(name, parent);
        o.tag = tag;
        o.transform().setPosition({x, 1.0f, -10.0f});
        // Centred at z = -10 and 2 m deep, the box has its near face at z = -9, the depth that the
        // effect positions are checked against.
        o.addComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
        return o;
    }

    // Sent as a message to the object, so a second resolver added to the ray origin receives the
    // same shot.
    void fire() { engine::sendMessage(resolver->object(), "fire"); }

    // Counts the copies of one entry that are showing. Hidden copies stay in the pool and are not
    // counted, so this can be lower than the pool's size.
    int activeIn(int entry) const {
        int n = 0;
        for (engine::SceneObject* o :
             pool->Allbulletobjects[static_cast<std::size_t>(entry)].Objectpool)
            n += o->activeSelf() ? 1 : 0;
        return n;
    }

    testing_support::World world;
    Poolmanager* pool = nullptr;
    raycastfire* resolver = nullptr;
    engine::UiImage* crosshair = nullptr;
};

TEST_F(Shots, HeadShotCountsOnceRenamesTheColliderAndRecordsTheFinalBullet) {
    AIbehaviour* dino = nullptr;
    engine::SceneObject* head = nullptr;
    world.build([&] {
        auto& root = world.create("Anky");
        // The body stands 2 m behind its head box, so the recorded position shows whether it came
        // from the body or from the collider.
        root.transform().localPosition = {0.0f, 0.0f, -12.0f};
        dino = &root.addComponent<AIbehaviour>();
        // With its behaviour switched off the dinosaur does nothing by itself, and its health
        // changes only through the shots.
        dino->setEnabled(false);
        dino->Health = 1000;
        head = &target("Head", "Head", &root);
        head->addComponent<Hitbox>()._AIplayerbehaivour = dino;
        auto& banner = world.create("Headshotobj");
        banner.setActive(false);
        auto& c = world.create("Levelcontroller").addComponent<UIcontrol>();
        c.Headshotobj = &banner;
    });
    world.step();
    EXPECT_EQ(resolver->Damagevalue, 10);  // no player body: the default damage

    fire();
    // An exact count, so the static counter has to stand at zero when this test begins.
    EXPECT_EQ(UIcontrol::Noofheadshots, 1);
    EXPECT_EQ(head->name, "Headshot");
    EXPECT_TRUE(UIcontrol::Obj->Headshotobj->activeSelf());
    EXPECT_EQ(Finalbullet::Hitobj, head);
    EXPECT_FLOAT_EQ(Finalbullet::Finalcharacterpos.z, -12.0f);
    EXPECT_EQ(dino->Health, 990);
    EXPECT_EQ(activeIn(0), 1);  // one blood effect

    // A second shot at the same head still costs 10 health, but is not counted as another head
    // shot.
    fire();
    EXPECT_EQ(UIcontrol::Noofheadshots, 1);
    EXPECT_EQ(dino->Health, 980);
}

TEST_F(Shots, OrganHitBoxPassesAHundredTimesTheGunsDamage) {
    AIbehaviour* dino = nullptr;
    world.build([&] {
        auto& root = world.create("Trex");
        dino = &root.addComponent<AIbehaviour>();
        dino->setEnabled(false);
        dino->Health = 10000;
        auto& box = target("Hitbox", "Brain", &root).addComponent<Hitbox>();
        box._AIplayerbehaivour = dino;
        box.Thisbodypart = Hitbox::Bodypart::Brain;
    });
    world.step();
    // Set after the first step, once the resolver has settled on its default damage.
    resolver->Damagevalue = 40;
    fire();
    // 40 times 100 is 4000, taken from 10000.
    EXPECT_EQ(dino->Health, 6000);
}

TEST_F(Shots, TheAnimalToProtectAlwaysLosesTen) {
    Rescueanimal* animal = nullptr;
    world.build([&] {
        auto& root = world.create("Calf");
        animal = &root.addComponent<Rescueanimal>();
        animal->setEnabled(false);
        target("Rescueanimal", "Body", &root).addComponent<Rescueanimalhitbox>()._Rescueanimalref =
            animal;
    });
    world.step();
    int before = animal->Health;
    // Far above ten, so a loss of exactly ten shows that the gun's damage plays no part.
    resolver->Damagevalue = 200;
    fire();
    EXPECT_EQ(animal->Health, before - 10);
}

TEST_F(Shots, TerrainShotsTakeTwoPooledEffectsAndThePoolStopsAtTen) {
    world.build([&] { target("Untagged", "Rock"); });
    world.step();
    for (int i = 0; i < 5; ++i) fire();
    // A reference to the pool's own list, so the later checks see it as it is at that moment.
    const auto& dust = pool->Allbulletobjects[2].Objectpool;
    // Five shots with two effects each fill the pool exactly to its limit of ten.
    EXPECT_EQ(dust.size(), 10u);
    EXPECT_EQ(activeIn(2), 10);
    EXPECT_EQ(activeIn(0), 0);

    fire();  // every copy still showing: nothing more is made or shown
    EXPECT_EQ(dust.size(), 10u);
    EXPECT_TRUE(raycastfire::IsShooting);  // the rest of the shot still ran

    world.stepSeconds(0.3f);  // the effects hide themselves
    EXPECT_EQ(activeIn(2), 0);
    fire();
    EXPECT_EQ(dust.size(), 10u);
    EXPECT_EQ(activeIn(2), 2);
    EXPECT_NEAR(dust[0]->transform().position().z, -9.0f, 1e-3f);  // on the near face
}

TEST_F(Shots, LayersThirtyOneAndTenTakeNoTerrainMarks) {
    world.build([&] {
        target("Untagged", "Player").setLayer(31);
        // Moved straight behind the first box, with its near face at z = -19, so the depth of the
        // hit tells which of the two was struck.
        target("Untagged", "Wall", nullptr, 0.0f).transform().setPosition({0.0f, 1.0f, -20.0f});
    });
    world.step();
    fire();  // through the layer-31 box to the wall behind it
    EXPECT_EQ(activeIn(2), 2);
    EXPECT_NEAR(resolver->hit->point.z, -19.0f, 1e-3f);

    world.scene().findObject("Wall")->setLayer(10);
    // Lets the two marks of the first shot hide, so that a count of zero speaks for the second
    // shot alone.
    world.stepSeconds(0.3f);
    fire();
    EXPECT_EQ(activeIn(2), 0);
}

TEST_F(Shots, ALayerTenColliderHandsTheShotToItsOwnerByNameAndShowsBloodWhereItStruck) {
    Flyingdino* flyer = nullptr;
    world.build([&] {
        auto& root = world.create("Ptero");
        flyer = &root.addComponent<Flyingdino>();
        flyer->setEnabled(false);
        flyer->Health = 100;
        // The tag says nothing about a flyer here, so the layer alone has to lead the shot to its
        // owner.
        target("Untagged", "Wing", &root).setLayer(10);
    });
    world.step();
    resolver->Damagevalue = 30;
    fire();
    EXPECT_EQ(flyer->Health, 70);
    ASSERT_EQ(activeIn(0), 1);
    // The blood sits on the near face of the wing box, not at its centre.
    EXPECT_NEAR(pool->Allbulletobjects[0].Objectpool[0]->transform().position().z, -9.0f, 1e-3f);
    EXPECT_FALSE(engine::Log::contains("CheckHealth"));  // no call-by-name complaint
}

TEST_F(Shots, CrosshairTurnsRedOverAFlyerAndWhiteOverTerrain) {
    world.build([&] {
        target("Flyingdino", "Ptero", nullptr, 0.0f);
        target("Untagged", "Hill", nullptr, 30.0f);
    });
    world.step(2);
    EXPECT_EQ(crosshair->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The hill lies 30 m to the side and 10 m ahead, an angle of atan(30 / 10), about 71.6
    // degrees. A negative turn about Y swings -Z towards +X.
    resolver->transform().setLocalEulerAngles({0.0f, -71.5f, 0.0f});  // towards the hill
    world.step(2);
    EXPECT_EQ(crosshair->color, glm::vec4(1.0f));
    resolver->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});  // empty sky
    world.step(2);
    EXPECT_EQ(crosshair->color, glm::vec4(1.0f));
}

TEST_F(Shots, RecentlyFiredClockRunsOneAndAHalfSecondsOfPlayTime) {
    world.step();
    fire();
    EXPECT_TRUE(raycastfire::IsShooting);
    // 1.3 s is still inside the window of 1.5 s. The paused 2 s must not count, and the last 0.3 s
    // bring the play time to 1.6 s, just past the end.
    world.stepSeconds(1.3f);
    EXPECT_TRUE(raycastfire::IsShooting);
    world.engine().setTimeScale(0.0f);
    world.stepSeconds(2.0f);
    EXPECT_TRUE(raycastfire::IsShooting);  // paused: the clock stands
    world.engine().setTimeScale(1.0f);
    world.stepSeconds(0.3f);
    EXPECT_FALSE(raycastfire::IsShooting);
}

TEST_F(Shots, AssaultResolverTakesItsBulletShotsFromThePool) {
    world.build([&] {
        target("Untagged", "Rock");
        auto& hole = world.create("Hole", &pool->object());
        // Long enough for the marks of four shots fired without a step between them to be showing
        // together.
        hole.addComponent<DestroyAfter>().destroyAfter = 1.0f;
        hole.setActive(false);
        Poolmanager::TypeofBullets marks;
        marks.Objecttoinstantiate = &hole;
        marks.Maximumvalue = 3;
        // Becomes the fourth entry, index 3, after the three from the fixture; kMarkEntry has to
        // name this place.
        pool->Allbulletobjects.push_back(marks);
        resolver->object().addComponent<RayCastFire_Assault>().inaccuracy = 0.02f;
    });
    world.step();
    // Taken only after the entry was added, since growing the vector can move its elements and
    // leave an older reference dangling.
    const auto& made = pool->Allbulletobjects[RayCastFire_Assault::kMarkEntry].Objectpool;
    for (int i = 0; i < 4; ++i) fire();  // the fourth finds every mark still showing
    ASSERT_EQ(made.size(), 3u);
    for (engine::SceneObject* mark : made) {
        EXPECT_EQ(mark->name, "BulletShot");
        // Inaccuracy can shift a mark across the face, so only its depth is checked.
        EXPECT_NEAR(mark->transform().position().z, -9.0f, 0.05f);
    }
    world.stepSeconds(1.1f);
    fire();  // a hidden mark is used again, nothing new is made
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(activeIn(RayCastFire_Assault::kMarkEntry), 1);
}

}  // namespace
