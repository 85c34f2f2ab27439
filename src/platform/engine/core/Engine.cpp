/*
 * Drives the game loop: each step() advances the clocks, then runs input, starts, fixed steps,
 * updates, calls by name, routines, late updates and rendering in a fixed order. Callbacks may
 * create, stop or destroy things at any point, so the loops here walk by index or over snapshots,
 * and removal is split in two: an entry is nulled or flagged at once and erased when its loop has
 * ended. Objects follow the same idea, with destroy() marking and queueing them and
 * flushDestroys() freeing them between phases. Waking goes through wakeComponent(), which enters a
 * behaviour in the lists that step() walks, and forget() takes it out of them again.
 */
#include "platform/engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine() {
    if (current_) Log::error("Engine: a second engine replaces the running one");
    current_ = this;
    scenes_.reset(new SceneManager());
}

// Scenes go before systems because leaving objects still call into systems through
// onActiveChanged() and objectDestroyed().
Engine::~Engine() {
    // Objects leave before the systems they registered with.
    scenes_->unloadActive();
    // destroyNow() detaches the root it is given, so taking the last one each time shortens the
    // list until it is empty.
    Scene& kept = *scenes_->persistent_;
    while (!kept.roots_.empty()) destroyNow(*kept.roots_.back());
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    freeDeadRoutines();
    scenes_.reset();
    orderedSystems_.clear();
    // A system's slot empties before it goes, so one that asks for another while it is
    // destroyed finds only live ones.
    for (auto& slot : systems_) {
        std::unique_ptr<EngineSystem> dying = std::move(slot);
    }
    systems_.clear();
    // A second engine may have taken over current_ in its constructor; that one must stay
    // registered when this one goes.
    if (current_ == this) current_ = nullptr;
}

// Precondition: exists() is true, since the pointer is dereferenced without a check.
Engine& Engine::current() {
    return *current_;
}
bool Engine::exists() {
    return current_ != nullptr;
}

void Engine::setFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused as well. A step of zero would keep
    // runFixedSteps() from advancing and would divide by zero in fixedStepFraction().
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::error("setFixedDeltaTime: step must be a finite number above 0");
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Engine::setTimeScale(float scale) {
    if (!(scale > 0.0f)) {
        timeScale_ = 0.0f;  // negative and NaN pause
        return;
    }
    if (scale > kMaxTimeScale) {
        Log::warning("setTimeScale: " + std::to_string(scale) + " is above the largest scale, " +
                     std::to_string(kMaxTimeScale) + "; using that");
        scale = kMaxTimeScale;
    }
    timeScale_ = scale;
}

// Numbers count up from 0 and are shared by the whole process, not held per engine, so a slot
// means the same index in systems_ whichever engine is running.
std::size_t Engine::newSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

void Engine::addSystem(std::size_t slot, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    // Systems can arrive in any slot order. Adding slot 3 to an empty table makes four entries, of
    // which 0 to 2 stay null until their systems come.
    if (slot >= systems_.size()) systems_.resize(slot + 1);
    systems_[slot] = std::move(system);
    orderedSystems_.push_back(raw);
    // Stable, so systems with equal order() run in the order they were added: with orders 0 and 10
    // present, a new 0 lands between them.
    std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

Engine::SystemList::SystemList(const Engine& engine) : engine_(engine) {
    // A copy: a system may be created while the others run (a trigger wakes an audio source).
    auto& buffers = engine.snapshotBuffers_;
    // Snapshots nest when a system's call takes another one, so each depth has its own buffer,
    // reused from frame to frame. The buffers are held by pointer, so list_ stays valid when the
    // outer vector grows. They must be released in reverse order of creation, as scoped objects
    // are, because the destructor only lowers the count.
    if (engine.snapshotsInUse_ == buffers.size())
        buffers.push_back(std::make_unique<std::vector<EngineSystem*>>());
    list_ = buffers[engine.snapshotsInUse_++].get();
    *list_ = engine.orderedSystems_;
}

Engine::SystemList::~SystemList() {
    --engine_.snapshotsInUse_;
}

std::vector<Scene*> Engine::liveScenes() const {
    return {&scenes_->activeScene(), &scenes_->persistentScene()};
}

// Searches depth first, a parent before its children, and the active scene before the persistent
// one. An inactive object ends the search of its whole branch.
SceneObject* Engine::find(std::string_view name) const {
    // An inactive namesake earlier in the tree must not hide an active one.
    std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& o) -> SceneObject* {
        if (!o.activeInHierarchy()) return nullptr;
        if (o.name == name) return &o;
        for (auto& c : o.children())
            if (auto* f = search(*c)) return f;
        return nullptr;
    };
    for (Scene* s : liveScenes())
        for (auto& r : s->roots())
            if (auto* f = search(*r)) return f;
    return nullptr;
}

// ---- frame ----

template <class F>
void Engine::forEachBehaviour(F&& f, std::uint8_t pass) {
    // Behaviours woken during the pass join the next one.
    std::size_t count = behaviours_.size();
    // The list may grow while f runs, but entries do not move: forget() leaves a null in place,
    // and compactBehaviours() closes the gaps at the end of the frame. A pass of 0 skips the
    // filter and reaches every started, active behaviour.
    for (std::size_t i = 0; i < count; ++i) {
        if (pass && !(behaviourPasses_[i] & pass)) continue;  // not even looked at
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) f(*b);
    }
}

void Engine::step(float unscaledDelta) {
    // With the arguments in this order a NaN delta also becomes 0, as the comparison inside
    // std::max is then false.
    unscaledDelta = std::max(0.0f, unscaledDelta);
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    // The cap applies before the scale. With a maximum of 0.1 and a scale of 2, a frame of 0.5 s
    // adds 0.2 to time_ but the full 0.5 to unscaledTime_.
    deltaTime_ = std::min(unscaledDelta, maximumDeltaTime) * timeScale_;
    time_ += deltaTime_;

    // Input, then the UI's pointer events: a press acts before behaviours run this frame.
    for (auto* s : systemsSnapshot()) s->beginFrame(unscaledDelta);
    flushDestroys();

    auto runStarts = [this] {
        // start() may wake more behaviours; they start in this pass too.
        for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
            Behaviour* b = pendingStart_[i];
            // A behaviour that is inactive or disabled keeps its place in the list, so start()
            // comes in the first later pass that finds it active.
            if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
            // Set before the call, because forEachBehaviour() skips behaviours that have not
            // started, and a nested pass must not start this one twice.
            b->started_ = true;
            pendingStart_[i] = nullptr;
            b->start();
        }
        std::erase_if(pendingStart_, [](Behaviour* b) { return !b || b->started_; });
        flushDestroys();
    };
    // Start runs before the first fixed step a behaviour sees, and again for behaviours
    // created during the fixed steps.
    runStarts();
    runFixedSteps();
    runStarts();
    for (auto* s : systemsSnapshot()) s->afterFixedSteps();
    flushDestroys();

    forEachBehaviour([](Behaviour& b) { b.update(); }, Behaviour::kUpdatePass);
    flushDestroys();
    for (auto* s : systemsSnapshot()) s->update(deltaTime_);
    flushDestroys();

    runInvokes();
    runRoutines();
    for (std::size_t i = 0; i < delayedDestroy_.size();) {
        // time_ is scaled, so these delays stand still while the time scale is 0. The entry is
        // erased before destroy() and i stays put, as the next entry has moved into its place.
        if (delayedDestroy_[i].due <= time_ + 1e-9) {
            SceneObject* o = delayedDestroy_[i].object;
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
            destroy(*o);
        } else {
            ++i;
        }
    }
    flushDestroys();

    // Comes after updates and routines and before lateUpdate(), so lateUpdate() sees what
    // animate() did this frame.
    for (auto* s : systemsSnapshot()) s->animate(deltaTime_);
    flushDestroys();

    forEachBehaviour([](Behaviour& b) { b.lateUpdate(); }, Behaviour::kLateUpdatePass);
    flushDestroys();

    for (auto* s : systemsSnapshot()) s->render();

    // Takes the unscaled delta, so it keeps advancing while the game is paused by a time scale of
    // 0.
    scenes_->tick(unscaledDelta);
    // No pass over behaviours_ is running here; moving entries during one would make it skip
    // behaviours.
    compactBehaviours();
}

// How far the clock has moved from the last fixed step towards the next. With a step of 0.02,
// fixedTime_ at 1.04 and time_ at 1.05 the result is 0.5.
float Engine::fixedStepFraction() const {
    return static_cast<float>(std::clamp((time_ - fixedTime_) / fixedDeltaTime_, 0.0, 1.0));
}

void Engine::runFixedSteps() {
    // From fixedTime_ 1.0 with a step of 0.02 and time_ 1.05, this runs steps to 1.02 and 1.04 and
    // stops, as 1.06 is still ahead; the rest carries over to the next frame. The small tolerance
    // keeps rounding from putting off a step that is due exactly now. When the backlog is dropped
    // at 0.07 behind, three whole steps (0.06) are skipped and 0.01 remains.
    for (int steps = 0; fixedTime_ + fixedDeltaTime_ <= time_ + 1e-9; ++steps) {
        if (steps == kMaxFixedStepsPerFrame) {
            // Too far behind to catch up in one frame: drop the backlog (whole steps, so the
            // phase of the steps stays) rather than stall the frame.
            fixedTime_ += std::floor((time_ + 1e-9 - fixedTime_) / fixedDeltaTime_) *
                          static_cast<double>(fixedDeltaTime_);
            break;
        }
        fixedTime_ += fixedDeltaTime_;
        inFixedStep_ = true;
        forEachBehaviour([](Behaviour& b) { b.fixedUpdate(); }, Behaviour::kFixedUpdatePass);
        for (auto* s : systemsSnapshot()) s->fixedStep(fixedDeltaTime_);
        inFixedStep_ = false;
        flushDestroys();
    }
}

void Engine::runInvokes() {
    // Kept from frame to frame for its capacity; taken while it runs, so a nested pass gets
    // a list of its own.
    std::vector<std::size_t> due = std::move(dueInvokes_);
    due.clear();
    // Collects indices, not pointers, because a called method may schedule more and make invokes_
    // reallocate. What it schedules is not in this list, so even a delay of 0 waits for a later
    // pass.
    for (std::size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= time_ + 1e-9) due.push_back(i);
    // Earliest due time first; calls due at the same time run in the order they were scheduled.
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                                  : invokes_[a].seq < invokes_[b].seq;
    });
    for (std::size_t i : due) {
        Invoke& inv = invokes_[i];
        if (inv.cancelled) continue;  // cancelled by an earlier call in this pass
        // Everything needed from inv is read and written before the call, since the call may
        // reallocate invokes_ and leave inv dangling. Updating first also lets a repeating method
        // cancel itself for good. Each entry is called once a pass: due at 1.0 with a repeat of
        // 0.1 and time_ at 1.35, it runs once, moves to 1.1 and catches up over later frames.
        Behaviour* target = inv.target;
        const MethodTable::Thunk* thunk = inv.thunk;
        if (inv.repeat > 0.0f)
            inv.due += inv.repeat;
        else
            inv.cancelled = true;
        (*thunk)(*target, {});
    }
    std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });
    dueInvokes_ = std::move(due);
}

void Engine::runRoutines() {
    // Routines started by a running routine are appended past count. They have already run to
    // their first wait in startRoutine(), so their first tick belongs to the next pass.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle h = routines_[i].handle;
        if (!h) continue;
        // Uses the copied handle, as the routine may start others and make routines_ reallocate.
        // If it was stopped meanwhile, its entry no longer equals h and the frame is left to
        // freeDeadRoutines(), which avoids destroying it twice.
        bool alive = Routine::tick(h);
        // The routine may have stopped itself (or its owner went) while it ran.
        if (!alive && routines_[i].handle == h) routines_[i].handle = {}, h.destroy();
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

// ---- calls by name ----

void Engine::scheduleInvoke(Behaviour& target, std::string_view name, float delay, float repeat) {
    // The name is looked up when scheduling, so an unbound one is reported here and not when the
    // call falls due. The name itself is kept for cancelInvokes() and hasInvoke().
    const MethodTable::Thunk* thunk = target.methods().find(name);
    if (!thunk) {
        Log::error(std::string("invoke: ") + target.className() + " has no method '" +
                   std::string(name) + "' bound for calls by name");
        return;
    }
    invokes_.push_back(
        {&target, std::string(name), thunk, time_ + std::max(0.0f, delay), repeat, invokeSeq_++});
}

void Engine::cancelInvokes(const Behaviour& target, std::string_view name) {
    // Only flags entries, because runInvokes() may be holding indices into this list; it erases
    // them when its pass ends.
    for (auto& i : invokes_)
        if (i.target == &target && (name.empty() || i.name == name)) i.cancelled = true;
}

bool Engine::hasInvoke(const Behaviour& target, std::string_view name) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.target == &target && (name.empty() || i.name == name)) return true;
    return false;
}

// ---- routines ----

int Engine::startRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner.object().activeInHierarchy()) {
        Log::warning(std::string("startRoutine: ") + owner.className() + " on '" + owner.name() +
                     "' is inactive; the routine does not start");
        return 0;
    }
    Routine::Handle h = routine.release();
    int id = nextRoutineId_++;
    // Listed before the first resume, so code running inside the routine can already stop it. A
    // routine that finishes without waiting is destroyed below, yet its id is still returned; 0
    // means that nothing started.
    routines_.push_back({&owner, h, id});
    std::size_t index = routines_.size() - 1;
    h.resume();
    if (h.done() && index < routines_.size() && routines_[index].handle == h) {
        routines_[index].handle = {};
        h.destroy();
    }
    return id;
}

void Engine::stopRoutine(const Behaviour& owner, int id) {
    for (auto& r : routines_)
        if (r.owner == &owner && r.id == id && r.handle) {
            // Never free a frame that may be running: it is only unlinked here, and freed
            // once no routine is on the stack.
            Routine::Handle h = r.handle;
            h.promise().stopped = true;
            r.handle = {};
            deadRoutines_.push_back(h);
        }
}

// Each handle moves from its entry to the dead list, so it has one place that will destroy it. The
// empty entry stays until runRoutines() erases it, which keeps that loop's indices valid.
void Engine::stopRoutines(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner && r.handle) {
            r.handle.promise().stopped = true;
            deadRoutines_.push_back(r.handle);
            r.handle = {};
        }
}

// ---- objects ----

void Engine::refreshParticipation(Component& c) {
    SceneObject& o = c.object();
    bool want = c.awoken_ && o.activeInHierarchy() && !o.destroyed();
    if (want && c.isBehaviour()) want = static_cast<Behaviour&>(c).enabled();
    if (want == c.participating_) return;
    c.participating_ = want;
    if (want) {
        c.onActiveChanged(true);
        if (c.isBehaviour()) static_cast<Behaviour&>(c).onEnable();
    } else {
        if (c.isBehaviour()) static_cast<Behaviour&>(c).onDisable();
        c.onActiveChanged(false);
    }
}

void Engine::wakeComponent(Component& c) {
    SceneObject& o = c.object();
    if (c.awoken_ || !o.activeInHierarchy() || o.destroyed() || !o.scene() || !o.scene()->live())
        return;
    // Set first, so a call that comes back here from onAttach() or awake() returns at once and
    // nothing is woken twice.
    c.awoken_ = true;
    c.onAttach();
    if (c.isBehaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        // Entered in the lists before awake(), so forget() can find it from then on. behaviours_
        // and behaviourPasses_ must stay parallel, with behaviourSlot_ holding the shared index.
        behaviourSlot_[&b] = behaviours_.size();
        behaviours_.push_back(&b);
        behaviourPasses_.push_back(b.passes_);
        pendingStart_.push_back(&b);
        b.awake();
    }
    // After awake(), so a behaviour that is disabled by the end of it gets no onEnable().
    refreshParticipation(c);
}

void Engine::wake(SceneObject& object) {
    // By index with the size read again each time, because awake() may add components to this same
    // object.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        wakeComponent(*object.components()[i]);
}

void Engine::wakeTree(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    wake(object);
    for (std::size_t i = 0; i < object.children().size(); ++i) wakeTree(*object.children()[i]);
}

// Batches nest, and only the outermost end wakes anything: at depth 2 the first call leaves 1, and
// the second reaches 0 and flushes.
void Engine::endBatch() {
    if (batchDepth_ > 0) --batchDepth_;
    if (batchDepth_ == 0) flushWakes();
}

void Engine::flushWakes() {
    while (!pendingWake_.empty()) {
        std::vector<SceneObject*> batch;
        // Swapped out so that objects queued by an awake() go into a fresh list; the outer loop
        // repeats until none are left.
        batch.swap(pendingWake_);
        for (SceneObject* o : batch)
            if (!o->destroyed()) wake(*o);
    }
}

// A delayed destroy leaves the object unmarked and fully in play until its time comes; step() then
// calls this again without a delay. An immediate one is marked now but stays in memory until the
// next flushDestroys(), so the caller may still be running inside it. Asking again for a marked
// object does nothing.
void Engine::destroy(SceneObject& object, float delaySeconds) {
    if (object.destroyed()) return;
    if (delaySeconds > 0.0f) {
        delayedDestroy_.push_back({&object, time_ + delaySeconds});
        return;
    }
    object.markDestroyed();
    pendingDestroy_.push_back(&object);
}

void Engine::flushDestroys() {
    freeDeadRoutines();
    // onDestroy may ask for more destroys; they go in this flush too, round after round.
    for (int round = 0; !pendingDestroy_.empty(); ++round) {
        if (round == kMaxDestroyRounds) {
            Log::error("------ destroys keep asking for more destroys after " +
                       std::to_string(kMaxDestroyRounds) + " rounds; " +
                       std::to_string(pendingDestroy_.size()) + " wait for the next phase");
            break;
        }
        std::vector<SceneObject*> batch;
        batch.swap(pendingDestroy_);
        std::unordered_set<SceneObject*> pending(batch.begin(), batch.end());
        for (SceneObject* o : batch) {
            // An object below another one in the batch is freed with that ancestor; destroying it
            // separately as well would touch freed memory.
            bool underAnother = false;
            for (SceneObject* p = o->parent(); p; p = p->parent())
                if (pending.count(p)) underAnother = true;
            if (!underAnother) destroyNow(*o);
        }
        freeDeadRoutines();
    }
}

void Engine::freeDeadRoutines() {
    for (auto h : deadRoutines_) h.destroy();
    deadRoutines_.clear();
}

void Engine::destroyNow(SceneObject& object) {
    // destroy() has already marked objects that come through the queue, but the engine's
    // destructor calls this directly.
    object.markDestroyed();
    // Leave the game first (onDisable everywhere), then onDestroy, then free.
    std::function<void(SceneObject&)> leave = [&](SceneObject& o) {
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            refreshParticipation(c);
            if (c.isBehaviour()) stopRoutines(static_cast<Behaviour&>(c));
        }
        for (std::size_t i = 0; i < o.children().size(); ++i) leave(*o.children()[i]);
    };
    std::function<void(SceneObject&)> destroyed = [&](SceneObject& o) {
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            // A component that was never woken had no awake(), so it gets no onDestroy() either.
            if (c.isBehaviour() && c.awoken()) static_cast<Behaviour&>(c).onDestroy();
        }
        for (std::size_t i = 0; i < o.children().size(); ++i) destroyed(*o.children()[i]);
        for (auto* s : systemsSnapshot()) s->objectDestroyed(o);
        // Drops the object from the delayed, wake and destroy queues while its address is still
        // valid, so none of them is left with a dangling pointer.
        notifyDestroyed(o);
    };
    leave(object);
    destroyed(object);

    // Ownership is moved out and the empty slot erased before the object is freed, so destructors
    // run when the sibling or root list is whole again.
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* p = object.parent()) {
        auto& siblings = p->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == &object) {
                owned = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else if (object.scene()) {
        owned = object.scene()->detachRoot(object);
    }
    owned.reset();
}

void Engine::notifyDestroyed(SceneObject& object) {
    std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) { return d.object == &object; });
    std::erase(pendingWake_, &object);
    std::erase(pendingDestroy_, &object);
}

// Clears each pointer the engine keeps to this behaviour: its slot, its pending start, its calls
// by name and its routines. Entries are nulled and not erased, because a loop further up the stack
// may be indexing these lists.
void Engine::forget(Behaviour& b) {
    if (auto it = behaviourSlot_.find(&b); it != behaviourSlot_.end()) {
        behaviours_[it->second] = nullptr;
        behaviourSlot_.erase(it);
    }
    std::replace(pendingStart_.begin(), pendingStart_.end(), &b, static_cast<Behaviour*>(nullptr));
    cancelInvokes(b, {});
    for (auto& i : invokes_)
        if (i.target == &b) i.target = nullptr;
    stopRoutines(b);
    for (auto& r : routines_)
        if (r.owner == &b) r.owner = nullptr;
}

void Engine::compactBehaviours() {
    // Each live behaviour has one slot entry, so equal sizes mean there are no gaps. Otherwise
    // live entries slide down in order: with a null at index 1 of three, the entry at 2 moves to 1
    // and its slot is updated to match.
    if (behaviourSlot_.size() == behaviours_.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[kept] = behaviours_[i];
        behaviourPasses_[kept] = behaviourPasses_[i];
        behaviourSlot_[behaviours_[kept]] = kept;
        ++kept;
    }
    behaviours_.resize(kept);
    behaviourPasses_.resize(kept);
}

SceneObject& Engine::instantiate(const Prefab& prefab, SceneObject* parent) {
    Scene& scene = parent ? *parent->scene() : scenes_->activeScene();
    // Holds back waking until the prefab has built everything, so no awake() sees a half-made
    // tree.
    beginBatch();
    SceneObject& made = prefab(scene, parent);
    endBatch();
    return made;
}

namespace {
// Copies one object and its components, then its children, recording each original and its copy in
// map. Only the root gets the "(Clone)" suffix, so children can still be found by their own names.
SceneObject& cloneTree(const SceneObject& src, Scene& scene, SceneObject* parent, CloneMap& map,
                       std::vector<Component*>& made, bool isRoot) {
    SceneObject& dst = scene.createObject(isRoot ? src.name + "(Clone)" : src.name, parent);
    dst.tag = src.tag;
    dst.setLayer(src.layer());
    dst.transform().localPosition = src.transform().localPosition;
    dst.transform().localRotation = src.transform().localRotation;
    dst.transform().localScale = src.transform().localScale;
    dst.setActive(src.activeSelf());
    map.add(&src, &dst);
    for (auto& c : src.components()) {
        auto copy = c->clone();
        // A component left out here is not in map either, so references to it in the copies go on
        // pointing at the original.
        if (!copy) {
            Log::warning(std::string("instantiate: ") + c->className() + " on '" + src.name +
                         "' cannot be copied and is left out");
            continue;
        }
        Component* raw = copy.get();
        map.add(c.get(), raw);
        made.push_back(raw);
        dst.addComponentOwned(std::move(copy));
    }
    for (auto& ch : src.children()) cloneTree(*ch, scene, &dst, map, made, false);
    return dst;
}
}  // namespace

SceneObject& Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    Scene& scene = parent ? *parent->scene() : scenes_->activeScene();
    beginBatch();
    CloneMap map;
    std::vector<Component*> made;
    SceneObject& copy = cloneTree(original, scene, parent, map, made, true);
    // Needs the finished map, since a component may refer to an object that is copied later in the
    // tree. It also comes before endBatch(), so awake() already sees references to the copies.
    for (Component* c : made) c->remapReferences(map);
    endBatch();
    return copy;
}

void Engine::applicationPause(bool paused) {
    forEachBehaviour([paused](Behaviour& b) { b.onApplicationPause(paused); });
}

}  // namespace engine
