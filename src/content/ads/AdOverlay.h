#pragma once
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/services/ads/AdScreen.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace content {

/// The ad screen of the desktop game: every ad the simulated networks show is a full-screen
/// house ad for the game itself, marked "AD", with a countdown and a close button; a
/// rewarded video runs for its length with a progress bar and says that closing early
/// forfeits the reward. The game stands still (time scale 0) while an ad is up. Installs
/// itself as the ad screen while it lives.
class AdOverlay : public engine::Behaviour {
    PRIMAL_COMPONENT(AdOverlay)
  public:
    static void bindMethods(engine::MethodTable& t);

    /// Real seconds before an interstitial can be closed.
    static constexpr float kInterstitialLockSeconds = 2.0f;
    /// Real seconds the "reward earned" card stays before the video closes by itself.
    static constexpr float kEndCardSeconds = 1.5f;

    // Parts, wired when the overlay is built.
    engine::SceneObject* Adscreen = nullptr;
    engine::UiImage* Picture = nullptr;
    engine::Text* Headline = nullptr;
    engine::Text* Body = nullptr;
    engine::Text* Tag = nullptr;
    engine::Text* Sourcetext = nullptr;
    engine::Text* Countdowntext = nullptr;
    engine::Button* Closebutton = nullptr;
    engine::SceneObject* Progress = nullptr;
    engine::UiImage* Progressfill = nullptr;
    engine::Text* Progresstext = nullptr;
    engine::Text* Forfeittext = nullptr;

    bool present(const services::AdPresentation& ad, services::AdScreen::Ended ended);
    bool showing() const { return static_cast<bool>(ended_); }
    /// The close button: ends the ad, early or not.
    void Closepressed();

    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    void refresh();
    void finish(bool watchedToEnd);

    services::AdPresentation ad_;
    services::AdScreen::Ended ended_;
    float elapsed_ = 0.0f;
    float pausedScale_ = 1.0f;
    int cards_ = 0;
    std::shared_ptr<services::AdScreen> screen_;
};

/// Builds the overlay's canvas (drawn over every other canvas) under `parent`.
AdOverlay& buildAdOverlay(engine::SceneObject& parent);

}  // namespace content
