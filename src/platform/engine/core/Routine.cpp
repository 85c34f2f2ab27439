/*
 * Drives coroutines from outside: each tick looks at the wait stored in a routine's promise and
 * resumes the routine once that wait is due. The factory functions at the end build those waits,
 * and co_await moves them into the promise. A routine awaiting another holds the child in its own
 * wait, so one tick on the outermost routine walks down the chain to the innermost.
 */
#include "platform/engine/core/Routine.h"

#include <exception>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace engine {

// Rethrows to learn the exception's type. After this returns the coroutine stands at its final
// suspend point, so it counts as done and an awaiting parent carries on as if the child had ended
// normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("------ routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::error("------ routine stopped by an unknown exception");
    }
}

void Routine::await_suspend(Handle parent) {
    Handle child = release();
    // The child's first step runs at once, inside the parent's co_await, without waiting for a
    // tick.
    child.resume();
    if (child.done()) {
        child.destroy();
        parent.promise().wait = RoutineWait{};  // resumed on the next pass
        return;
    }
    RoutineWait w;
    w.kind = RoutineWait::Kind::Nested;
    // The parent's promise now owns the child: its destructor destroys the child if the parent
    // goes first.
    w.nested = child;
    parent.promise().wait = std::move(w);
}

bool Routine::tick(Handle h) {
    return tick(h, h.promise());
}

bool Routine::tick(Handle h, const promise_type& outermost) {
    if (h.done() || outermost.stopped) return false;
    RoutineWait& w = h.promise().wait;
    const Engine& e = Engine::current();
    bool due = false;
    switch (w.kind) {
        case RoutineWait::Kind::Ready:
            due = true;
            break;
        case RoutineWait::Kind::ScaledTime:
            due = e.timeExact() >= w.until - 1e-9;
            break;
        case RoutineWait::Kind::RealTime:
            due = e.unscaledTimeExact() >= w.until - 1e-9;
            break;
        case RoutineWait::Kind::NextFrame:
            due = e.frameCount() > w.frame;
            // A wait made in frame 10 is due from frame 11.
            break;
        case RoutineWait::Kind::Until:
            due = !w.predicate || w.predicate();
            break;
        case RoutineWait::Kind::Nested: {
            auto child = Handle::from_address(w.nested.address());
            if (tick(child, outermost)) return true;
            // The child may have stopped the chain (deactivating its owner) as it ended.
            if (outermost.stopped) return false;
            child.destroy();
            // Cleared so that the promise's destructor cannot destroy the same child twice.
            w.nested = {};
            due = true;
            break;
        }
    }
    if (!due) return true;
    // Must come before resume: the routine stores its next wait in this same field while it runs.
    w = RoutineWait{};
    h.resume();
    return !h.done();
}

// The deadline is fixed by this call, not by the co_await: at time 12.0, seconds(1.5) is due at
// 13.5.
WaitFor seconds(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::ScaledTime;
    w.until = Engine::current().timeExact() + s;
    return {std::move(w)};
}

WaitFor realSeconds(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealTime;
    w.until = Engine::current().unscaledTimeExact() + s;
    return {std::move(w)};
}

WaitFor nextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    w.frame = Engine::current().frameCount();
    return {std::move(w)};
}

WaitFor until(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace engine
