#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

/// The social panel: offers one follow at a time, the next service the player has not used
/// yet, in turn from the stored index "ScocialBtnType"; each follow pays its coins.
class SocialBtnsController : public engine::Behaviour {
    PRIMAL_COMPONENT(SocialBtnsController)
  public:
    static void bindMethods(engine::MethodTable& t);

    static SocialBtnsController* instance;

    engine::Ref<engine::SceneObject> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
    engine::Ref<engine::Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
    int FBRewardCoins = 0;
    int YoutubeRewardCoins = 0;
    int TwitterRewardCoins = 0;
    int InstagramRewardCoins = 0;
    int BtnType = 0;  // the service being considered: 0 Facebook, 1 YouTube, 2 Twitter, 3 Instagram
    bool IsFoundPossibility = false;

    static constexpr const char* kRotationKey = "ScocialBtnType";
    /// The key of each service, by service index.
    static constexpr const char* kUsedKeys[4] = {"FacebookUsed", "YoutubeUsed", "TwitterUsed",
                                                 "InstagramUsed"};

    void Open();
    void Close();
    void GetBtnDisplay();
    void FacebookBtnClick();
    void YoutubeBtnClick();
    void TwitterBtnClick();
    void InstagramBtnClick();

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

  private:
    engine::Ref<engine::SceneObject>& Button(int service);
    bool opening_ = false;
};
