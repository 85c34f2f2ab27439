#pragma once
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
}

/// Picks the selected mission's root out of a theme scene: every mission root is inactive in
/// the scene and named with a five-character prefix and the mission number ("Missn7").
class LevelsHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(LevelsHandler)
  public:
    static LevelsHandler* Obj;

    std::vector<engine::SceneObject*> Alllevels;
    int Themeindex = 0;  // this theme's ambience in UIcontrol::Themeambiences
    engine::Ref<engine::SceneObject> Level1players;

    /// Length of the name prefix before the mission number.
    static constexpr int kPrefixLength = 5;
    /// The mission number in a root's name, or -1 when the name does not carry one.
    static int Missionnumberof(const engine::SceneObject& root);

    void awake() override;
    void onDestroy() override;
};
