#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners fired in the order they were added (a button's onClick, a slider's
/// onValueChanged). Copies start empty: a cloned control does not call into the original's
/// receivers; wire the copy's listeners after instantiating it.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    /// Adds a listener; returns an id for removeListener.
    int addListener(Listener listener) {
        listeners_.push_back({next_, std::move(listener)});
        return next_++;
    }
    void removeListener(int id) {
        for (auto& l : listeners_)
            if (l.first == id) l.second = nullptr;
    }
    void removeAllListeners() {
        for (auto& l : listeners_) l.second = nullptr;
    }
    int listenerCount() const {
        int n = 0;
        for (auto& l : listeners_) n += l.second ? 1 : 0;
        return n;
    }
    /// Calls every listener. Listeners may add or remove listeners while it runs: removed ones
    /// are skipped, added ones wait for the next invoke.
    void invoke(Args... args) {
        ++depth_;
        std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (listeners_[i].second) {
                Listener copy = listeners_[i].second;  // the listener may remove itself
                copy(args...);
            }
        if (--depth_ == 0) std::erase_if(listeners_, [](const auto& l) { return !l.second; });
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
    int depth_ = 0;
};

}  // namespace engine
