/*
 * Turns the mission's lists of dinosaurs and flyers into aim points, each with its distance, turn,
 * health and visibility, and ranks them. candidates() drops what is dead, inactive or not worth a
 * shot, takes the aim point from the boxes that boxesOf() caches, and casts a ray to see whether
 * it is exposed. best() then picks the lowest score, and onTheMark() tests the real view
 * direction. Both ray tests share lands(), so the mission's rule about which part may be hit is
 * kept in one place.
 */
#include "tools/autoplay/Quarry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Flyingdino.h"
#include "dinosaurs/Hitbox.h"
#include "dinosaurs/Rescueanimal.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "shell/UIcontrol.h"
#include "tools/autoplay/Aim.h"
#include "weapon/raycastfire.h"

namespace tools {
namespace {

using Part = Hitbox::Bodypart;

constexpr float kThreatRange = 40.0f;  // metres: a carnivore this close is coming for the player

bool organMission() {
    return UIcontrol::Brainshot || UIcontrol::Heartshot || UIcontrol::Lungshot;
}
// Otherpart also stands for "no special part asked for", and the callers test for it in that
// sense. If several flags are set, the first in this order wins.
Part requiredPart() {
    return UIcontrol::Brainshot       ? Part::Brain
           : UIcontrol::Heartshot     ? Part::Heart
           : UIcontrol::Lungshot      ? Part::Lungs
           : UIcontrol::Weakpointshot ? Part::Weakpoint
                                      : Part::Otherpart;
}
bool lensOn() {
    return UIcontrol::Obj && UIcontrol::Obj->Resetxrayfill;
}
// Uses the weapon's own mask when there is a weapon, so that the tests here stop at the layers it
// is set to hit.
std::uint32_t shotMask() {
    return raycastfire::_instance ? raycastfire::_instance->layerMask
                                  : engine::LayerMask::allBut(raycastfire::kIgnoredLayer);
}

/// The animal to protect this dinosaur is sent against, while that animal lives.
const Rescueanimal* preyOf(const AIbehaviour& d) {
    engine::SceneObject* t = d.Targetobj.get();
    const Rescueanimal* animal = t ? t->getComponent<Rescueanimal>() : nullptr;
    return animal && !animal->IsDead ? animal : nullptr;
}

/// The first thing a shot from `origin` along `direction` meets belongs to `q` and is a part
/// that does what the mission needs.
bool lands(const Quarry& q, const engine::RaycastHit& hit) {
    if (!hit.object) return false;
    // Any part of a flyer will do; the hitbox rules below are for dinosaurs.
    if (q.flyer) return hit.object->getComponentInParent<Flyingdino>() == q.flyer;
    Hitbox* box = hit.object->getComponent<Hitbox>();
    if (!box || hit.object->getComponentInParent<AIbehaviour>() != q.dino) return false;
    Part need = requiredPart();
    if (!q.target) return box->Thisbodypart == Part::Otherpart;  // never an organ kill
    // In a plain mission every hitbox of a target counts, organs included.
    if (need == Part::Otherpart) return true;
    return box->Thisbodypart == need;
}

}  // namespace

// Entries are keyed by address, and one whose owner is not this dinosaur is built afresh. The
// organ is picked from the mission flags at that moment, so entries must be cleared before the
// flags change.
QuarryPicker::Boxes& QuarryPicker::boxesOf(AIbehaviour& dino) {
    Boxes& b = boxes_[&dino];
    if (b.owner.get() == &dino) return b;
    b = Boxes{};
    b.owner = &dino;
    Part organ = organMission() ? requiredPart() : Part::Otherpart;
    // Starts below zero so that a box without a BoxCollider, counted as volume 0, is still taken
    // when there is nothing bigger.
    float biggest = -1.0f;
    for (Hitbox* box : dino.object().getComponentsInChildren<Hitbox>(true)) {
        if (box->Thisbodypart == Part::Weakpoint) continue;
        if (organ != Part::Otherpart && box->Thisbodypart == organ) b.organ = &box->transform();
        if (box->Thisbodypart != Part::Otherpart) continue;
        auto* shape = box->object().getComponent<engine::BoxCollider>();
        float volume = shape ? shape->size.x * shape->size.y * shape->size.z : 0.0f;
        if (volume > biggest) {
            biggest = volume;
            b.body = &box->transform();
        }
    }
    b.weakpoints = dino.AllWeakpoints;
    return b;
}

std::vector<Quarry> QuarryPicker::candidates(glm::vec3 eye, glm::vec3 forward) {
    std::vector<Quarry> out;
    if (!UIcontrol::Obj) return out;
    const bool organ = organMission();
    const bool weak = UIcontrol::Weakpointshot;
    const bool lens = lensOn();
    const std::uint32_t mask = shotMask();
    // Fills in distance and visible. A point within a millimetre of the eye gives no usable
    // direction and stays unseen.
    auto seen = [&](Quarry& q) {
        glm::vec3 to = q.point - eye;
        q.distance = glm::length(to);
        if (q.distance < 1e-3f) return;
        // The ray runs 3 m past the point, 23 m for one at 20 m, so a box whose surface lies a
        // little behind its point is still met.
        auto hit = engine::Physics::raycast(eye, to / q.distance, q.distance + 3.0f, mask);
        q.visible = hit && lands(q, *hit);
        // For a dinosaur this second chance holds only while it is not ready. With the lens off, a
        // body in front of the organ counts as seen; with the organ ready, the same body hides it.
        if (!q.visible && hit && hit->object) {
            // Any part of the animal in the way still shows where it is.
            q.visible =
                q.flyer ? hit->object->getComponentInParent<Flyingdino>() == q.flyer
                        : hit->object->getComponentInParent<AIbehaviour>() == q.dino && !q.ready;
        }
    };

    for (engine::Behaviour* member : UIcontrol::Obj->AllAIbehaviours) {
        auto* dino = dynamic_cast<AIbehaviour*>(member);
        if (!dino || dino->IsDead || !dino->object().activeInHierarchy()) continue;
        Boxes& b = boxesOf(*dino);
        Quarry q;
        q.dino = dino;
        q.target = dino->Considerastarget;
        glm::vec3 at = dino->transform().position();
        bool carnivore = dino->_CurrentAItype == AIbehaviour::AIType::Carnival;
        const Rescueanimal* prey = preyOf(*dino);
        if (prey) q.toAnimal = glm::length(at - prey->transform().position());
        // A carnivore sent against the protected animal is a threat at any distance; other kinds
        // never are.
        q.threat = carnivore && (glm::length(at - eye) < kThreatRange || prey);
        // Without a starting health the share stays 1, which also avoids dividing by zero.
        if (dino->Initialhealth > 0)
            q.health = std::clamp(
                static_cast<float>(dino->Health) / static_cast<float>(dino->Initialhealth), 0.0f,
                1.0f);
        if (!q.target && !q.threat) continue;
        const engine::Transform* point = nullptr;
        if (weak) {
            if (!q.target) continue;  // a weak-point kill of a non-target spoils the count
            // The last active weak point in the list is used. With none active the dinosaur is
            // dropped further down.
            for (engine::SceneObject* w : b.weakpoints)
                if (w && w->activeInHierarchy()) point = &w->transform();
            q.ready = point != nullptr;
        } else if (organ && q.target) {
            point = b.organ;
            q.ready = point && lens && point->object().activeInHierarchy();
        } else if (organ) {
            point = b.body;  // a body kill with the lens off counts for nothing either way
            q.ready = point && !lens;
        } else {
            point = b.body;
            q.ready = point != nullptr;
        }
        if (!point) continue;
        q.point = point->position();
        seen(q);
        out.push_back(q);
    }
    for (engine::Behaviour* member : UIcontrol::Obj->Allflyingdinos) {
        auto* flyer = dynamic_cast<Flyingdino*>(member);
        if (!flyer || flyer->Isdead || !flyer->object().activeInHierarchy()) continue;
        if (!flyer->Considerastarget) continue;
        Quarry q;
        q.flyer = flyer;
        q.target = true;
        engine::Collider* shape = flyer->Thiscollider.get();
        q.point = shape ? shape->transform().position() : flyer->transform().position();
        q.ready = true;
        seen(q);
        out.push_back(q);
    }
    // Cheaper first: what is in front of the view costs less turning.
    for (Quarry& q : out) {
        // The sideways difference is wrapped so that the short way round counts. Turning 30
        // degrees across and 10 up gives 40.
        glm::vec2 want = lookAngles(q.point - eye), have = lookAngles(forward);
        q.turn = std::abs(wrapDegrees(want.x - have.x)) + std::abs(want.y - have.y);
    }
    return out;
}

// The result points into `all`, so it is good only as long as that vector is, and is null when the
// vector is empty.
const Quarry* QuarryPicker::best(const std::vector<Quarry>& all, const Quarry* current) {
    // Lower is better. A healthy, visible, ready target at 40 m and 20 degrees scores 40 + 10 =
    // 50; as a threat it scores 12.5, and at half health 37.5.
    auto score = [](const Quarry& q) {
        float s = q.distance + q.turn * 0.5f;
        if (q.toAnimal >= 0.0f)
            s = q.toAnimal * 0.5f + q.turn * 0.3f;  // the one about to strike the animal first
        else if (q.threat)
            s *= 0.25f;
        s *= 0.5f + 0.5f * q.health;  // finish what is wounded
        // Added after the scaling, so being a threat or wounded does not soften it: that threat
        // unseen scores 412.5 and loses to a plain target in sight.
        if (!q.visible) s += 400.0f;
        if (!q.ready) s += 60.0f;
        return s;
    };
    const Quarry* pick = nullptr;
    float pickScore = 0.0f;
    const Quarry* kept = nullptr;
    for (const Quarry& q : all) {
        float s = score(q);
        if (!pick || s < pickScore) {
            pick = &q;
            pickScore = s;
        }
        // Matched by animal, as the entries themselves are made anew by each candidates() call.
        if (current && q.dino == current->dino && q.flyer == current->flyer) kept = &q;
    }
    // Switching costs a turn: keep the one in hand unless another is clearly better.
    if (kept && pick != kept && score(*kept) < pickScore * 1.6f + 10.0f) return kept;
    return pick;
}

bool QuarryPicker::onTheMark(const Quarry& q, glm::vec3 origin, glm::vec3 direction) {
    // Casts over the weapon's full range, and accepts no other part of the animal as candidates()
    // does for sight.
    auto hit = engine::Physics::raycast(origin, direction, raycastfire::kRange, shotMask());
    return hit && lands(q, *hit);
}

}  // namespace tools
