/*
 * Runs every tween as a record, from its creation to its end. The start calls fill in a record and
 * hand it to add(), which starts it at once or leaves it waiting for its delay; update() then
 * counts delays down, writes eased values and ends or loops runs. A tween that ends, is cancelled
 * or is replaced is only marked dead, and compact() erases it once no update is walking the list.
 * Records refer to objects by address, so objectDestroyed() must be called while the object still
 * exists.
 */
#include "platform/engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/AlphaTarget.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {
// Frame times are sums of floats: a tween of 0.5 s at 60 frames a second ends on frame 30,
// not 31, despite rounding.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

TweenSystem::~TweenSystem() = default;

// The record sits on the heap behind its unique_ptr, so `r` stays valid when the list grows.
// Without a delay the tween starts inside this call and replaces an older one at once, not on the
// next frame.
TweenSystem::Record& TweenSystem::add(std::unique_ptr<Record> record) {
    record->id = nextId_++;
    record->delayLeft = std::max(0.0f, record->options.delay);
    Record& r = *record;
    records_.push_back(std::move(record));
    if (r.delayLeft <= 0.0f) start(r);
    return r;
}

TweenId TweenSystem::startVector(SceneObject& object, Property property, const glm::vec3& target,
                                 bool fromMode, const TweenOptions& options) {
    if (object.destroyed()) return 0;
    auto r = std::make_unique<Record>();
    r->object = &object;
    r->property = property;
    r->options = options;
    r->fromMode = fromMode;
    // `to` has to be read before the object is moved, or the tween would run from `target` to
    // `target`. The write uses the same space that current() reads, so start() picks `target` up
    // as the start value.
    if (fromMode) {
        // Back to where it is now, starting from `target` at once.
        r->to = current(*r);
        r->from = target;
        Transform& t = object.transform();
        if (property == Property::Scale)
            t.localScale = target;
        else if (options.isLocal)
            t.localPosition = target;
        else
            t.setPosition(target);
    } else {
        r->to = target;
    }
    return add(std::move(r)).id;
}

TweenId TweenSystem::startAlpha(SceneObject& object, float alpha, bool fromMode,
                                const TweenOptions& options) {
    if (object.destroyed()) return 0;
    auto r = std::make_unique<Record>();
    r->object = &object;
    r->property = Property::Alpha;
    r->options = options;
    r->fromMode = fromMode;
    r->alphaGoal = alpha;
    if (fromMode) {
        r->alphas = alphaTargets(object, options.includeChildren);
        for (AlphaChannel& c : r->alphas) {
            // Each target remembers its own alpha: graphics at 1.0 and 0.4 fade back to 1.0 and
            // 0.4, not to a common value.
            c.to = c.target->alpha();
            c.target->setAlpha(alpha);
        }
    }
    return add(std::move(r)).id;
}

TweenId TweenSystem::startValue(SceneObject* owner, float from, float to,
                                const TweenOptions& options, std::function<void(float)> apply) {
    if (owner && owner->destroyed()) return 0;
    auto r = std::make_unique<Record>();
    r->object = owner;
    r->property = Property::Value;
    r->options = options;
    // A plain number travels in a vector so that all kinds share the fields; applyAt() and
    // applyEnd() read x alone.
    r->from = glm::vec3(from);
    r->to = glm::vec3(to);
    r->apply = std::move(apply);
    return add(std::move(r)).id;
}

std::vector<TweenSystem::AlphaChannel> TweenSystem::alphaTargets(SceneObject& object,
                                                                 bool includeChildren) const {
    std::vector<AlphaChannel> out;
    auto collect = [&out](SceneObject& o) {
        for (const auto& c : o.components())
            if (auto* a = dynamic_cast<AlphaTarget*>(c.get())) out.push_back({a, &o, 0.0f, 0.0f});
    };
    // A std::function, because the lambda calls itself. An inactive child is skipped with its
    // whole subtree; the root is taken without that check.
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        collect(o);
        for (const auto& child : o.children())
            if (child->activeSelf()) walk(*child);
    };
    if (includeChildren)
        walk(object);
    else
        collect(object);
    return out;
}

// Meant for position and scale tweens only: any property but Scale is read as a position, and the
// record must have an object.
glm::vec3 TweenSystem::current(const Record& r) const {
    const Transform& t = r.object->transform();
    if (r.property == Property::Scale) return t.localScale;
    return r.options.isLocal ? t.localPosition : t.position();
}

void TweenSystem::start(Record& r) {
    r.started = true;
    // The newest tween to start wins. One still waiting for its delay is left alone and takes over
    // when its own turn comes; value tweens are exempt, since two of them may drive different
    // things.
    if (r.object && r.property != Property::Value)
        for (auto& other : records_)
            if (other.get() != &r && !other->dead && other->started && other->object == r.object &&
                other->property == r.property)
                other->dead = true;
    switch (r.property) {
        case Property::Position:
        case Property::Scale:
            // Read now and not at creation, so a delayed tween sets off from wherever the object
            // has got to, without a jump.
            r.from = current(r);
            break;
        case Property::Alpha:
            if (r.fromMode) {
                for (AlphaChannel& c : r.alphas) c.from = c.target->alpha();
            } else {
                r.alphas = alphaTargets(*r.object, r.options.includeChildren);
                for (AlphaChannel& c : r.alphas) c.from = c.target->alpha(), c.to = r.alphaGoal;
            }
            break;
        case Property::Value:
            break;
    }
}

// `eased` may exceed 1 on overshooting curves: from 2 to 4 at 1.1 writes 4.2.
void TweenSystem::applyAt(Record& r, float eased) {
    switch (r.property) {
        case Property::Position: {
            glm::vec3 v = r.from + (r.to - r.from) * eased;
            if (r.options.isLocal)
                r.object->transform().localPosition = v;
            else
                r.object->transform().setPosition(v);
            break;
        }
        case Property::Scale:
            r.object->transform().localScale = r.from + (r.to - r.from) * eased;
            break;
        case Property::Alpha:
            for (AlphaChannel& c : r.alphas) c.target->setAlpha(c.from + (c.to - c.from) * eased);
            break;
        case Property::Value:
            if (r.apply) r.apply(r.from.x + (r.to.x - r.from.x) * eased);
            break;
    }
}

void TweenSystem::applyEnd(Record& r) {
    // The exact end value, not one eased to 0.999.
    switch (r.property) {
        case Property::Position:
            if (r.options.isLocal)
                r.object->transform().localPosition = r.to;
            else
                r.object->transform().setPosition(r.to);
            break;
        case Property::Scale:
            r.object->transform().localScale = r.to;
            break;
        case Property::Alpha:
            for (AlphaChannel& c : r.alphas) c.target->setAlpha(c.to);
            break;
        case Property::Value:
            if (r.apply) r.apply(r.to.x);
            break;
    }
}

void TweenSystem::complete(Record& r) {
    // Copied first: the callback may start tweens and grow the list.
    std::function<void()> done = r.options.onComplete;
    if (done) done();
}

// Ends a tween whose object is inactive: a loop just stops, while a single run jumps to its end
// value and reports completion, even if its delay was not over. It is marked dead first, so the
// callback already sees it as not running.
void TweenSystem::finishInactive(Record& r) {
    r.dead = true;
    if (r.options.loop != TweenLoop::None) return;
    if (!r.started) {
        // Only a waiting alphaTo lacks its targets here; the other kinds had their end values
        // stored at creation.
        if (r.property == Property::Alpha && !r.fromMode) {
            r.alphas = alphaTargets(*r.object, r.options.includeChildren);
            for (AlphaChannel& c : r.alphas) c.to = r.alphaGoal;
        }
    }
    applyEnd(r);
    complete(r);
}

void TweenSystem::update(float deltaTime) {
    float unscaled = Engine::current().unscaledDeltaTime();
    // Callbacks below may cancel tweens or destroy objects. With the flag set, compact() does
    // nothing, so the indices of this loop stay valid.
    ticking_ = true;
    std::size_t count = records_.size();  // tweens started by callbacks run from next frame
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (r.dead) continue;
        if (r.object && r.object->destroyed()) {
            r.dead = true;
            continue;
        }
        if (r.object && !r.object->activeInHierarchy()) {
            finishInactive(r);
            continue;
        }
        float dt = r.options.ignoreTimeScale ? unscaled : deltaTime;
        if (!r.started) {
            r.delayLeft -= dt;
            if (r.delayLeft > kTimeEpsilon) continue;
            // With a 0.1 s delay and 0.04 s frames, delayLeft goes 0.06, 0.02, -0.02: the tween
            // starts on the third frame with 0.02 s already played, so delays do not stretch to
            // whole frames.
            dt = std::max(0.0f, -r.delayLeft);  // the part of the frame after the delay
            start(r);
        }
        r.elapsed += dt;
        float time = r.options.time;
        if (time > 0.0f && r.elapsed < time - kTimeEpsilon) {
            applyAt(r, Easing::evaluate(r.options.easing, r.elapsed / time));
            continue;
        }
        // A loop of zero length ends after one run, since the other branch divides by `time`.
        if (r.options.loop == TweenLoop::None || time <= 0.0f) {
            applyEnd(r);
            // Set before complete(), so onComplete finds the tween finished and can start the next
            // one.
            r.dead = true;
        } else {
            // A frame may pass several loops (a stall, or a loop shorter than a frame): drop
            // them all, or the leftover grows every frame and the tween sticks at its end.
            const float legs = std::max(1.0f, std::floor((r.elapsed + kTimeEpsilon) / time));
            // With time 0.5 and elapsed 1.3, legs is 2 and 0.3 s remain. The lower bound of 0
            // covers a run accepted a hair early by kTimeEpsilon.
            r.elapsed = std::max(0.0f, r.elapsed - legs * time);
            // An even number of legs ends up facing the same way, so only an odd number swaps the
            // ends.
            if (r.options.loop == TweenLoop::PingPong && std::fmod(legs, 2.0f) != 0.0f) {
                std::swap(r.from, r.to);
                for (AlphaChannel& c : r.alphas) std::swap(c.from, c.to);
            }
            // Show where the new loop has got to, not the end it passed.
            applyAt(r, Easing::evaluate(r.options.easing, r.elapsed / time));
        }
        // Called once per frame here, even when several loops were passed.
        complete(r);
    }
    ticking_ = false;
    compact();
}

void TweenSystem::compact() {
    if (ticking_) return;
    std::erase_if(records_, [](const std::unique_ptr<Record>& r) { return r->dead; });
}

void TweenSystem::objectDestroyed(SceneObject& object) {
    for (auto& r : records_) {
        if (r->object == &object) r->dead = true;
        // A fade over children may hold targets of an object other than its own. Only the
        // destroyed object's channels go; the rest keep fading.
        std::erase_if(r->alphas, [&](const AlphaChannel& c) { return c.owner == &object; });
    }
    compact();
}

void TweenSystem::cancel(const SceneObject& object) {
    for (auto& r : records_)
        if (r->object == &object) r->dead = true;
    compact();
}

void TweenSystem::cancel(TweenId id) {
    for (auto& r : records_)
        if (r->id == id) r->dead = true;
    compact();
}

bool TweenSystem::isTweening(const SceneObject& object) const {
    // Dead records stay listed until compact() runs, so a query made from a callback has to filter
    // them out.
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& r) { return !r->dead && r->object == &object; });
}

bool TweenSystem::isRunning(TweenId id) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& r) { return !r->dead && r->id == id; });
}

bool TweenSystem::anyRunning() const {
    return std::any_of(records_.begin(), records_.end(), [](const auto& r) { return !r->dead; });
}

}  // namespace engine
