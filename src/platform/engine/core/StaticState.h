#pragma once
#include <functional>

namespace engine {

/// Registry of the resets of class-level state, so a process can return to the state of a new
/// application run (tests do this between cases).
class StaticState {
  public:
    /// Registers a reset; returns true so it can initialise a static registrar.
    static bool add(const char* owner, std::function<void()> reset);
    static void resetAll();
};

}  // namespace engine

#define PRIMAL_CONCAT_INNER(a, b) a##b
#define PRIMAL_CONCAT(a, b) PRIMAL_CONCAT_INNER(a, b)
/// Registers a block that resets class-level fields; use once per class in its source file.
#define PRIMAL_STATIC_RESET(Owner, ...)                             \
    static const bool PRIMAL_CONCAT(primalStaticReset_, __LINE__) = \
        ::engine::StaticState::add(#Owner, [] { __VA_ARGS__; })
