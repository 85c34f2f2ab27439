#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

/// The scene's effect pool: impact effects are copied from templates up to a cap and then
/// recycled, so firing makes no new objects once the pool is warm.
class Poolmanager : public engine::Behaviour {
    PRIMAL_COMPONENT(Poolmanager)
  public:
    struct TypeofBullets {
        engine::Ref<engine::SceneObject> Objecttoinstantiate;      // the effect to copy
        int Maximumvalue = 10;                                     // most copies ever made
        std::vector<engine::Ref<engine::SceneObject>> Objectpool;  // the copies made so far
    };

    static Poolmanager* Obj;

    std::vector<TypeofBullets> Allbulletobjects;  // 0 creature hit, 2 terrain impact

    /// A fresh copy while the entry is below its cap, else the first inactive copy (activated);
    /// nullptr when every copy is still showing or the entry does not exist.
    engine::SceneObject* GetPoolobject(int indexvalue);

    void awake() override;
    void onDestroy() override;
};
