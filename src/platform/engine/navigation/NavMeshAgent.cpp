/*
 * Passes a component's calls on to the engine's navigation system, which does the work. The
 * distance, path, velocity and on-mesh queries test `state_.registered` first and give a neutral
 * answer without it; commands go straight through, registered or not. Activation adds the agent
 * and deactivation removes it.
 */
#include "platform/engine/navigation/NavMeshAgent.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/navigation/NavigationSystem.h"

namespace engine {

namespace {
NavigationSystem& navigation() {
    return Engine::current().system<NavigationSystem>();
}
}  // namespace

// An agent can outlive the engine or the system at shutdown, so both are looked up without
// assuming they exist.
NavMeshAgent::~NavMeshAgent() {
    if (!state_.registered || !Engine::exists()) return;
    if (auto* system = Engine::current().findSystem<NavigationSystem>()) system->removeAgent(*this);
}

void NavMeshAgent::onActiveChanged(bool active) {
    if (active)
        navigation().addAgent(*this);
    else
        navigation().removeAgent(*this);
}

bool NavMeshAgent::setDestination(const glm::vec3& target) {
    return navigation().setDestination(*this, target);
}

glm::vec3 NavMeshAgent::destination() const {
    // Without a destination the ride height is taken off: an object at y 5 with baseOffset 2
    // reports y 3.
    return state_.hasDestination ? state_.destination
                                 : transform().position() - glm::vec3(0.0f, baseOffset, 0.0f);
}

void NavMeshAgent::setStopped(bool stopped) {
    navigation().setStopped(*this, stopped);
}

float NavMeshAgent::remainingDistance() const {
    return state_.registered ? navigation().remainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::hasPath() const {
    return state_.registered && navigation().hasPath(*this);
}

glm::vec3 NavMeshAgent::velocity() const {
    return state_.registered ? navigation().velocity(*this) : glm::vec3(0.0f);
}

bool NavMeshAgent::warp(const glm::vec3& position) {
    return navigation().warp(*this, position);
}

bool NavMeshAgent::isOnNavMesh() const {
    return state_.registered && navigation().isOnNavMesh(*this);
}

void NavMeshAgent::resetPath() {
    navigation().resetPath(*this);
}

}  // namespace engine
