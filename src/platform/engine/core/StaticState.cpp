/*
 * Keeps two independent lists of reset callbacks, one per run and one per scene, and replays each
 * in registration order.
 */
#include "platform/engine/core/StaticState.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first call, so a registrar in another source file can add to it during static
    // initialisation.
    static std::vector<std::function<void()>> r;
    return r;
}
std::vector<std::function<void()>>& sceneResets() {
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

bool SceneState::add(const char*, std::function<void()> reset) {
    sceneResets().push_back(std::move(reset));
    return true;
}

void SceneState::resetAll() {
    for (auto& r : sceneResets()) r();
}

}  // namespace engine
