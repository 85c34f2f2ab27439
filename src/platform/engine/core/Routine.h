#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for before the engine resumes it.
struct RoutineWait {
    enum class Kind { Ready, ScaledTime, RealTime, NextFrame, Until, Nested } kind = Kind::Ready;
    double until = 0.0;               // ScaledTime: engine time; RealTime: unscaled time (seconds)
    std::int64_t frame = 0;           // NextFrame: resume once the frame count passes this
    std::function<bool()> predicate;  // Until
    std::coroutine_handle<> nested;   // Nested: a child routine run to its end first
};

/// A C++20 coroutine run by the engine on behalf of a behaviour, resumed after each
/// update pass once what it awaits is due. Move-only; owns its coroutine until started.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        /// Set on the outermost routine of a chain when the engine stops it; nothing in the
        /// chain is resumed after that, even when a nested routine ends in the same pass.
        bool stopped = false;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (wait.nested) wait.nested.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    /// Awaiting a routine inside another runs it to its end first.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

    /// Advances a started routine: resumes it (or its nested child) when its wait is due.
    /// Returns true while it has not finished.
    static bool tick(Handle h);

  private:
    static bool tick(Handle h, const promise_type& outermost);
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// The awaitable behind seconds(), realSeconds(), nextFrame() and until().
struct WaitFor {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

/// Waits `s` seconds of scaled time (stands still while paused).
WaitFor seconds(float s);
/// Waits `s` seconds of real time (runs on while paused).
WaitFor realSeconds(float s);
/// Waits until the next frame.
WaitFor nextFrame();
/// Waits until `predicate` returns true; checked once a frame.
WaitFor until(std::function<bool()> predicate);

}  // namespace engine
