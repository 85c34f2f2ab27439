#include "platform/engine/core/StaticState.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

bool StaticState::add(const char*, std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void StaticState::resetAll() {
    for (auto& r : resets()) r();
}

}  // namespace engine
