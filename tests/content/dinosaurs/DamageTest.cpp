/*
 * Follows damage from a hit on a body part through health and death to the mission's counters and
 * its result. Most tests strike a Hitbox or call CheckHealth directly, then read the animal, the
 * static counters in UIcontrol, the fixture's player and the log. Results that come after a delay
 * are checked by stepping the world to either side of the moment. The mission's target count and
 * organ decide which kills count, so they are given to the Hunt before any animal is spawned.
 */
#include <gtest/gtest.h>

#include "content/dinosaurs/DinoFixture.h"
#include "dinosaurs/CheckMapobject.h"
#include "dinosaurs/Flyingdino.h"
#include "dinosaurs/Hitbox.h"
#include "dinosaurs/Rescueanimal.h"
#include "dinosaurs/Rescueanimalhitbox.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/render/MeshRenderer.h"
#include "weapon/Poolmanager.h"

namespace {

using dinotest::Hunt;
using S = AIbehaviour::AIstate;
using T = CreateAI::AItype;
using B = CreateAI::Behaviourtype;
using D = CreateAI::AIcatogery;
using P = Hitbox::Bodypart;
using Organ = UIcontrol::LevelInfo::Bodyparttarget;

// Sets just the number of kills to reach and the organ that counts; the other fields keep their
// defaults. Organ::Other stands for a mission without a special organ.
UIcontrol::LevelInfo mission(int target, Organ organ = Organ::Other) {
    UIcontrol::LevelInfo d;
    d.Totaltarget = target;
    d.Levelbodyparttarget = organ;
    return d;
}

/// An oviraptor to protect, standing at `at` in the hunt.
Rescueanimal* protectedOviraptor(Hunt& h, const glm::vec3& at) {
    // The callback fills this in, so the build has to run it before returning for the pointer to
    // be of use.
    Rescueanimal* animal = nullptr;
    h.world.build([&] {
        auto& o = content::buildRescueAnimal(h.world.scene(), nullptr,
                                             content::speciesTables().species[7]);
        o.transform().localPosition = at;
        animal = o.getComponent<Rescueanimal>();
    });
    return animal;
}

// Inactive boxes are searched too, which matters here because organ and body boxes are switched on
// and off by the mission. Null means the animal has no such part.
Hitbox* box(engine::SceneObject& dino, P part) {
    for (Hitbox* h : dino.getComponentsInChildren<Hitbox>(true))
        if (h->Thisbodypart == part) return h;
    return nullptr;
}

TEST(DinosaurDamage, ThreeWeakPointHitsOfThirtyFourKillTheLastStaysShown) {
    Hunt h(1, {mission(5, Organ::Weakpoint)});
    auto& dino = h.spawn(T::Steg, 60.0f, 0.0f);
    h.world.step();
    AIbehaviour& ai = Hunt::ai(dino);
    ASSERT_EQ(ai.AllWeakpoints.size(), 3u);
    EXPECT_TRUE(ai.AllWeakpoints[0]->activeSelf());
    // While weak points are the target the ordinary body box is off, so a shot at the body cannot
    // wear the animal down.
    EXPECT_FALSE(box(dino, P::Otherpart)->object().activeInHierarchy());
    // Only two weak points: the second takes the third hit.
    ai.AllWeakpoints.pop_back();
    // A weak point takes 34 whatever damage is passed in, here 1: the health goes from 100 to 66,
    // 32 and then -2. The hit also moves the display to the next point, so the loop has to look
    // for the shown one again each time.
    for (int expected : {66, 32}) {
        Hitbox* shown = nullptr;
        for (auto* o : ai.AllWeakpoints)
            if (o->activeSelf()) shown = o->getComponent<Hitbox>();
        ASSERT_NE(shown, nullptr);
        shown->Assigndamage(1);
        EXPECT_EQ(ai.Health, expected);
    }
    // No point is left to move on to, so the last one stays on; otherwise the animal could not be
    // finished off.
    EXPECT_TRUE(ai.AllWeakpoints[1]->activeSelf());
    ai.AllWeakpoints[1]->getComponent<Hitbox>()->Assigndamage(1);
    EXPECT_EQ(ai.Health, -2);
    EXPECT_TRUE(ai.IsDead);
    // The counter goes up with the kill, not with each of the three hits.
    EXPECT_EQ(UIcontrol::Noofweakpointshots, 1);
}

TEST(DinosaurDamage, BrainMissionFailsWhenANonTargetBrainKillOvershoots) {
    Hunt h(1, {mission(1, Organ::Brain)});
    // The last argument makes this animal a non-target: its brain kill raises the brain counter
    // but not the number of kills.
    auto& stray = h.spawn(T::Tric, 60.0f, 0.0f, B::Idle, D::None, false);
    auto& target = h.spawn(T::Tric, -60.0f, 0.0f);
    h.world.step();
    box(stray, P::Brain)->Assigndamage(10);
    EXPECT_EQ(UIcontrol::NoofBrainshots, 1);
    EXPECT_EQ(UIcontrol::Noofdinoskilled, 0);
    box(target, P::Brain)->Assigndamage(10);
    EXPECT_EQ(UIcontrol::Noofdinoskilled, 1);
    // The second brain kill brings the kills to the target of 1 but the brain shots to 2. The
    // mismatch loses the mission, and no final bullet is played.
    EXPECT_TRUE(engine::Log::contains("Show level fail"));
    EXPECT_EQ(h.player->finalBullets, 0);
}

TEST(DinosaurDamage, KillsCountByTheMissionsOrganAndTheLastCallsTheFinalBullet) {
    Hunt h(1, {mission(2, Organ::Heart)});
    auto& a = h.spawn(T::Rex, 60.0f, 0.0f);
    auto& b = h.spawn(T::Rex, -60.0f, 0.0f);
    auto& c = h.spawn(T::Rex, 0.0f, 80.0f);
    h.world.step();
    box(a, P::Otherpart)->Assigndamage(100);  // a body kill does not count here
    EXPECT_EQ(UIcontrol::Noofdinoskilled, 0);
    box(b, P::Heart)->Assigndamage(1);
    // The first heart kill leaves the count one short of the target of 2, so the final bullet has
    // to wait for the next.
    EXPECT_EQ(UIcontrol::Noofdinoskilled, 1);
    EXPECT_EQ(h.player->finalBullets, 0);
    EXPECT_EQ(Hunt::ai(b).Healthbartransform->object().activeSelf(), false);
    box(c, P::Heart)->Assigndamage(1);
    EXPECT_EQ(h.player->finalBullets, 1);
    // Death switches off the agent and the map marker's component, so the body neither walks on
    // nor keeps updating its marker.
    EXPECT_FALSE(Hunt::ai(c)._Agent->enabled());
    EXPECT_FALSE(c.getComponent<CheckMapobject>()->enabled());
}

TEST(DinosaurDamage, TheAllDeadCheckRunsFourAndAHalfSecondsAfterTheLastDeath) {
    // The target of 3 cannot be met by the single animal, so its death does not win the mission
    // and the delayed check has something to report.
    Hunt h(1, {mission(3)});
    auto& a = h.spawn(T::Para, 60.0f, 0.0f);
    h.world.step();
    EXPECT_EQ(UIcontrol::Noofdinosalive, 1);
    box(a, P::Otherpart)->Assigndamage(100);
    EXPECT_EQ(UIcontrol::Noofdinosalive, 0);
    // The steps reach 4.4 s and then 4.6 s after the death, one on each side of the check.
    h.world.stepSeconds(4.4f);
    EXPECT_FALSE(engine::Log::contains("every creature of the mission is dead"));
    h.world.stepSeconds(0.2f);
    EXPECT_TRUE(engine::Log::contains("every creature of the mission is dead"));
}

TEST(DinosaurDamage, AFlyingKillThatMeetsTheTargetWinsEvenWhenTheLastGroundDeathComesFirst) {
    Hunt h(1, {mission(1)});
    auto& grazer = h.spawn(T::Para, 60.0f, 0.0f, CreateAI::Behaviourtype::Idle,
                           CreateAI::AIcatogery::None, false);
    auto& bird = h.spawn(T::Ptera, 40.0f, 0.0f);
    h.world.stepSeconds(0.5f);
    box(grazer, P::Otherpart)->Assigndamage(1000);  // its all-dead check falls due at 4.5 s
    h.world.stepSeconds(1.0f);
    bird.getComponent<Flyingdino>()->CheckHealth(1000);  // the result follows 4 s later
    // The grazer dies at 0.5 s and its check falls due at 5.0 s; the bird dies at 1.5 s and its
    // result comes at 5.5 s. This step ends at 5.3 s, between the two, when the check has passed
    // but the win has not been shown yet.
    h.world.stepSeconds(3.8f);
    EXPECT_FALSE(engine::Log::contains("Show level fail"));
    EXPECT_FALSE(engine::Log::contains("every creature of the mission is dead"));
}

TEST(Flyers, TheFirstHitFleesAtRunSpeedAndAFlyingKillCompletesWithoutTheFinalBullet) {
    Hunt h(1, {mission(1)});
    auto& bird = h.spawn(T::Ptera, 40.0f, 0.0f);
    h.world.stepSeconds(0.5f);
    auto& f = *bird.getComponent<Flyingdino>();
    EXPECT_GE(bird.transform().localScale.x, 0.65f);
    EXPECT_LE(bird.transform().localScale.x, 0.9f);
    f.CheckHealth(40);
    h.world.stepSeconds(0.4f);
    EXPECT_EQ(f.Currentdinostate, Flyingdino::dinotstate::Flyaway);
    EXPECT_FLOAT_EQ(f.dinoagent->speed, 8.0f);
    // The animator may still be blending after 0.4 s, so Run counts either as the current state or
    // as the next one.
    EXPECT_TRUE(f.Flyingdinoanim->getCurrentStateInfo().isName("Run") ||
                f.Flyingdinoanim->getNextStateInfo().isName("Run"));
    // Set by hand so that the kill has something to switch off; the 60 then adds to the earlier 40
    // to use up the full 100.
    UIcontrol::Enableshoot = true;
    f.CheckHealth(60);
    EXPECT_TRUE(f.Isdead);
    EXPECT_EQ(UIcontrol::Noofdinoskilled, 1);
    EXPECT_FALSE(UIcontrol::Enableshoot);
    EXPECT_EQ(h.player->finalBullets, 0);
    // With the agent off nothing holds the bird at its height, which lets the fall below happen.
    EXPECT_FALSE(f.dinoagent->enabled());
    float y = bird.transform().position().y;
    h.world.stepSeconds(1.0f);
    EXPECT_LT(bird.transform().position().y, y - 1.0f);  // falls out of the sky
}

TEST(ProtectedAnimal, DiesAfterTwentyStrikesAndItsAttackersTurnOnThePlayer) {
    Hunt h(1, {mission(2)});
    Rescueanimal* animal = protectedOviraptor(h, {70.0f, 0.0f, 0.0f});
    h.prepare = [&](CreateAI& c) { c.Targetanimal = &animal->transform(); };
    auto& rex = h.spawn(T::Rex, 90.0f, 0.0f, B::Move, D::Carnivals);
    auto& rap = h.spawn(T::Rap, 50.0f, 0.0f, B::Move, D::Carnivals);
    h.world.step();
    AIbehaviour& r = Hunt::ai(rex);
    EXPECT_EQ(r._CurrentAIstate, S::Movetowardstarget);
    EXPECT_EQ(animal->AllAIplayers.size(), 2u);
    box(rap, P::Otherpart)->Assigndamage(200);  // one attacker already dead
    // Remembered before the animal falls, to show that the turn to the player passes over an
    // attacker that is already dead.
    const S rapState = Hunt::ai(rap)._CurrentAIstate;
    // One strike takes 5, so 19 of them bring the health from 100 down to 5 and the twentieth
    // kills.
    for (int i = 0; i < 19; ++i) r.ApplydamagetoTargetanimal();
    EXPECT_EQ(animal->Health, 5);
    EXPECT_FALSE(animal->IsDead);
    r.ApplydamagetoTargetanimal();
    EXPECT_TRUE(animal->IsDead);
    EXPECT_EQ(r.Targetobj, nullptr);
    EXPECT_EQ(r._CurrentAIstate, S::Run);
    EXPECT_EQ(Hunt::ai(rap)._CurrentAIstate, rapState);  // the dead one is left alone
    EXPECT_TRUE(Hunt::ai(rap).IsDead);
    animal->CheckHealth(10);
    EXPECT_EQ(animal->Health, 0);  // a dead animal takes no more
    // A player's stray shot goes through the invisible box.
    auto* hit = animal->object().getComponentInChildren<Rescueanimalhitbox>(true);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().tag, "Rescueanimal");
}

// The fall loses the mission, and the player sees it: every attacker charges the stand, a
// late one sent at the fallen animal included, and the fail page waits for the first strike.
TEST(ProtectedAnimal, AfterTheFallTheAttackersChargeAndTheMissionEndsAtTheirFirstStrike) {
    Hunt h(1, {mission(2)});
    Rescueanimal* animal = protectedOviraptor(h, {60.0f, 0.0f, 0.0f});
    h.prepare = [&](CreateAI& c) { c.Targetanimal = &animal->transform(); };
    AIbehaviour& first = Hunt::ai(h.spawn(T::Rap, 55.0f, 5.0f, B::Move, D::Carnivals));
    h.world.step();
    animal->CheckHealth(1000);
    ASSERT_TRUE(animal->IsDead);
    // The prepare hook is still set, so this one is spawned with the fallen animal as its target
    // and has to drop it by itself.
    AIbehaviour& late = Hunt::ai(h.spawn(T::Dilo, 65.0f, -5.0f, B::Move, D::Carnivals));
    // A known value, so that any ticking shows up in the comparison below.
    h.control->Leveltimervalue = 1.0f;
    h.world.stepSeconds(Rescueanimal::kFirstlook + 0.5f);
    // The first look has passed, but living attackers hold the end back until one of them strikes.
    EXPECT_FALSE(h.control->Levelfinishedstatus);
    // Meanwhile the clock stands and nothing offers a continue: the mission is lost.
    EXPECT_EQ(h.control->Leveltimervalue, 1.0f);
    h.control->ShowResuemPage();
    EXPECT_FALSE(UIcontrol::Isresumepageopened);
    for (AIbehaviour* a : {&first, &late}) {
        EXPECT_EQ(a->Targetobj, nullptr);
        EXPECT_EQ(a->_CurrentAIstate, S::Run);
    }
    for (int i = 0; i < 60 * 12 && !h.control->Levelfinishedstatus; ++i) h.world.step();
    EXPECT_TRUE(h.control->Levelfinishedstatus);
    EXPECT_GT(h.player->damage, 0);
    // A strike does 10 damage, so dividing the player's damage by 10 must give the strikes of both
    // attackers together.
    EXPECT_EQ(first.Strikeslanded + late.Strikeslanded, h.player->damage / 10);
}

TEST(ProtectedAnimal, WithNoAttackerLeftTheMissionEndsAtTheFirstLook) {
    Hunt h(1, {mission(2)});
    Rescueanimal* animal = protectedOviraptor(h, {60.0f, 0.0f, 0.0f});
    h.world.step();
    animal->CheckHealth(1000);
    h.world.stepSeconds(Rescueanimal::kFirstlook + 0.1f);
    // Nobody is left to deliver the strike that would end the mission, so it ends as soon as the
    // first look is over.
    EXPECT_TRUE(h.control->Levelfinishedstatus);
}

TEST(ProtectedAnimal, EachWoundBleedsFromTheEffectPoolWhileACopyIsFree) {
    Hunt h(1, {mission(2)});
    Rescueanimal* animal = nullptr;
    Poolmanager* pool = nullptr;
    h.world.build([&] {
        auto& blood = h.world.create("Blood");
        blood.setActive(false);
        pool = &h.world.create("Pool").addComponent<Poolmanager>();
        Poolmanager::TypeofBullets entry;
        entry.Objecttoinstantiate = &blood;
        // Two copies are enough for two wounds and leave the third without one. The entry is added
        // during the build, so the pool finds it when it starts.
        entry.Maximumvalue = 2;
        pool->Allbulletobjects.push_back(entry);
        auto& o = content::buildRescueAnimal(h.world.scene(), nullptr,
                                             content::speciesTables().species[7]);
        o.transform().localPosition = {40.0f, 0.0f, 12.0f};
        animal = o.getComponent<Rescueanimal>();
    });
    h.world.step();
    animal->CheckHealth(5);   // a strike
    animal->CheckHealth(10);  // a stray shot
    // A reference and not a copy, so the size check after the third wound would see the pool grow.
    const auto& copies = pool->Allbulletobjects[0].Objectpool;
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& c : copies) {
        EXPECT_TRUE(c->activeSelf());
        EXPECT_EQ(c->transform().position(), animal->transform().position());
    }
    // Both copies still showing: the next wound draws none, and still hurts.
    animal->CheckHealth(5);
    EXPECT_EQ(copies.size(), 2u);
    // The three wounds add up to 5 + 10 + 5 = 20, including the one that drew no blood.
    EXPECT_EQ(animal->Health, 80);
}

TEST(XrayLook, AnOrganMissionSwapsWhichBoxesCanBeHit) {
    Hunt h(1, {mission(1, Organ::Lungs)});
    auto& dino = h.spawn(T::Tric, 60.0f, 0.0f);
    h.world.step();
    AIbehaviour& ai = Hunt::ai(dino);
    // Body and target organ are never open to hits together, and the heart stays closed in both
    // looks because this mission asks for the lungs. The first body part's material has to change
    // along with the boxes.
    auto check = [&](bool xray) {
        EXPECT_EQ(box(dino, P::Otherpart)->object().activeSelf(), !xray);
        EXPECT_EQ(box(dino, P::Lungs)->object().activeSelf(), xray);
        EXPECT_FALSE(box(dino, P::Heart)->object().activeSelf());
        EXPECT_EQ(ai.Allbodyparts[0]->sharedMaterials()[0],
                  xray ? ai.Xraymaterail[0] : ai.Defaultmaterial[0]);
    };
    check(false);
    h.control->ChangeallAItoxraymode();
    check(true);
    h.control->ChangeallAItonormalmode();
    // Going back must restore both the boxes and the material, so the look can be switched any
    // number of times.
    check(false);
}

TEST(MapMarker, FarTargetsArePinnedOnTheRimNearOnesShowWhereTheyAre) {
    glm::vec3 camera(0.0f, 6.0f, 0.0f);
    glm::vec3 far = CheckMapobject::Markerposition({100.0f, 3.0f, 0.0f}, camera);
    EXPECT_NEAR(glm::length(glm::vec3(far.x, 6.0f, far.z) - camera), 0.0f + 6.0f, 60.0f);
    // The marker lies on the ground at height 0, so the camera's 6 m count towards the distance:
    // sqrt(100 * 100 + 36) is about 100.18. Shortening that to 58 scales x to 100 * 58 / 100.18,
    // about 57.9.
    float expected = std::sqrt(58.0f * 58.0f * 100.0f * 100.0f / (100.0f * 100.0f + 36.0f));
    EXPECT_NEAR(far.x, expected, 0.01f);
    EXPECT_NEAR(far.z, 0.0f, 1e-4f);
    EXPECT_EQ(far.y, 0.0f);
    glm::vec3 near = CheckMapobject::Markerposition({0.0f, 2.0f, -30.0f}, camera);
    // Here the distance is sqrt(900 + 36), about 30.6 and under 58, so the marker keeps the
    // target's own x and z.
    EXPECT_NEAR(near.z, -30.0f, 1e-4f);
    EXPECT_NEAR(near.x, 0.0f, 1e-4f);
}

}  // namespace
