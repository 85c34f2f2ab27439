#pragma once
#include <memory>
#include <utility>

namespace services {

/// Wraps callbacks so they do nothing once the object holding the guard has gone: for an
/// object that hands callbacks to a service that may outlive it.
class CallbackGuard {
  public:
    CallbackGuard() = default;
    // A copy guards its own holder: it starts with a token of its own.
    CallbackGuard(const CallbackGuard&) {}
    CallbackGuard& operator=(const CallbackGuard&) { return *this; }

    template <class F>
    auto operator()(F f) const {
        return [alive = std::weak_ptr<int>(token_), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace services
