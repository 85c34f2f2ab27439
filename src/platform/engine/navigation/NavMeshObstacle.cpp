#include "platform/engine/navigation/NavMeshObstacle.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/navigation/NavigationSystem.h"

namespace engine {

// Obstacles do not carve the mesh (that would need a tile cache and re-baking tiles at run
// time); each stands in the agent crowd as motionless circles that moving agents steer around.

NavMeshObstacle::~NavMeshObstacle() {
    if (!state_.registered || !Engine::exists()) return;
    if (auto* system = Engine::current().findSystem<NavigationSystem>())
        system->removeObstacle(*this);
}

void NavMeshObstacle::onActiveChanged(bool active) {
    auto& navigation = Engine::current().system<NavigationSystem>();
    if (active)
        navigation.addObstacle(*this);
    else
        navigation.removeObstacle(*this);
}

}  // namespace engine
