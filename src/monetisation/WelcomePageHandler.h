#pragma once
#include <string>

#include "platform/engine/core/Component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

/// The first-run welcome page: a gift to claim, the terms to accept, a way out. Opened by the
/// game manager at start-up while "IsGotWelcomeGift" is missing.
class WelcomePageHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(WelcomePageHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static WelcomePageHandler* instance;

    engine::Ref<engine::SceneObject> PopUp;  // the panel that slides in
    engine::Ref<engine::Button> ClaimBtn;
    engine::Ref<engine::Text> Desc;
    // Optional: the claim button's label, which says the gift is taken once it is.
    engine::Ref<engine::Text> Claimlabel;
    std::string Claimedtext = "GIFT CLAIMED";
    /// Written with the gift's payment: the gift is paid once per installation.
    static constexpr const char* kClaimedKey = "IsWelcomeGiftClaimed";

    void Open();
    void Close();
    void claimBtnClick();
    void Acceptbuttonclicked();
    void Closeappclicked();
    void Termsbuttonclicked();
    void Privacypolicyclicked();

    void awake() override;
    void onDestroy() override;

  private:
    void Showclaimed();
};
