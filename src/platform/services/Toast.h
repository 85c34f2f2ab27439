#pragma once
#include <memory>
#include <string>

namespace services {

/// A short message shown over the game for a moment, like a phone's system toast.
class Toast {
  public:
    static constexpr double kDurationSeconds = 2.5;

    virtual ~Toast() = default;
    /// Shows `message` for about 2.5 s of real time; a newer message replaces an older one.
    virtual void show(const std::string& message) = 0;
    /// Forgets a showing message (a new run starts); StaticState::resetAll() calls it.
    virtual void reset() {}

    /// Makes `toast` the current one (nullptr: back to the desktop one).
    static void install(std::shared_ptr<Toast> toast);
    /// The current toast service; the desktop overlay unless another was installed.
    static Toast& current();
};

}  // namespace services
