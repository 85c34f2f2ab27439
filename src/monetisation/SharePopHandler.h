#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

/// The share popup offered after some missions; its close button is held back a moment.
class SharePopHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(SharePopHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static SharePopHandler* instance;

    engine::Ref<engine::SceneObject> PopUp;
    engine::Ref<engine::SceneObject> CloseBtn;
    engine::Ref<engine::Text> Desc;

    void Open();
    void ShareClick();
    void Close();

    void awake() override;
    void onDestroy() override;
};
