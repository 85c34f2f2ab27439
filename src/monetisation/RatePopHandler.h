#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

/// The star-rating popup offered after some missions: up to three stars thank the player,
/// four or five send them to the store. Every way out ends the game manager's rate step.
class RatePopHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(RatePopHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static RatePopHandler* instance;
    /// Told when the player has rated (the rate buttons outside the popup listen).
    static engine::UiEvent<> RateSuccessCallBack;

    engine::Ref<engine::SceneObject> PopUp;
    std::vector<engine::Ref<engine::SceneObject>> FillStars;  // in star order
    engine::Ref<engine::SceneObject> RateBtn;
    engine::Ref<engine::SceneObject> ThankYouBtn;
    engine::Ref<engine::Text> Desc;

    void Open();
    void StarClick(int StarCount);
    void ThankYouClick();
    void RateClick();
    void Close();

    void awake() override;
    void onDestroy() override;
};
