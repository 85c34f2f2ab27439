#pragma once
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

/// The welcome-back cash gift on the main menu: offered by the game manager once per run
/// (never the first), in a different look each run. 1000 cash at once or 2000 for a
/// rewarded video; the buttons come up only after the popup has been open for a while.
class Dailyrewardscript : public engine::Behaviour {
    PRIMAL_COMPONENT(Dailyrewardscript)
  public:
    static void bindMethods(engine::MethodTable& t);

    static Dailyrewardscript* Obj;

    std::vector<engine::Ref<engine::SceneObject>> Rewardpopuptypes;  // the looks, shown in turn
    std::vector<engine::Ref<engine::SceneObject>> Allclaimsbuttons;  // hidden when it opens
    int Popuptype = 0;
    bool Popupopened = false;
    float timervalue = 0.0f;

    // Optional sounds: on opening, on a credited reward, on a button press.
    engine::Ref<engine::AudioSource> Soundsource;
    std::shared_ptr<engine::AudioClip> Opensound;
    std::shared_ptr<engine::AudioClip> Rewardsound;
    std::shared_ptr<engine::AudioClip> Pressound;

    static constexpr int kClaimCash = 1000;
    static constexpr int kVideoCash = 2000;
    static constexpr float kButtonDelaySeconds = 5.0f;
    static constexpr const char* kRotationKey = "Dailyrewardpopup";

    void EnableDailyrewardpopup();
    void Open();
    void ClaimRewardbuttonfunction();
    void Watchvideorewardbuttonfunction();

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void Reward(int cash);
    void Close();
    int listener_ = 0;
};
