#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

/// Releases its animals (usually spawn points) one by one: the first 6 s after the container
/// becomes active, each further one 2 s later, in array order, each once.
class Wavescript : public engine::Behaviour {
    PRIMAL_COMPONENT(Wavescript)
  public:
    static void bindMethods(engine::MethodTable& t);

    std::vector<engine::Ref<engine::SceneObject>> Allanimals;
    int count = 0;

    void Enablenow();

    void awake() override;
    void onEnable() override;
    void remapReferences(const engine::CloneMap& map) override;
};
