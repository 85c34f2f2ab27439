#pragma once
#include "platform/engine/core/Component.h"
#include "shell/AdManager.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

/// Confirms every coin reward: a thank-you line, the amount, a second video for more coins
/// and a close button held back for the first seconds. Opened over any scene by the coin
/// credit.
class CoinsClaimPopHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(CoinsClaimPopHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static CoinsClaimPopHandler* instance;

    engine::Ref<engine::SceneObject> PopUp;
    engine::Ref<engine::SceneObject> CloseBtn;
    engine::Ref<engine::Text> Desc;
    engine::Ref<engine::Text> RewardDesc;
    /// Optional: the second video's offer, "+N COINS".
    engine::Ref<engine::Text> Videocoinstext;

    void Open(int Coins, AdManager::RewardDescType rewardType);
    void Close();
    void WatchVideoClick();

    void awake() override;
    void onDestroy() override;
};
