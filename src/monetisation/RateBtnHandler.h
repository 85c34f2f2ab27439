#pragma once
#include "platform/engine/core/Component.h"

/// A rate button outside the rate popup (the settings have one): it opens the popup at once
/// and goes dull for good once the player has rated.
class RateBtnHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(RateBtnHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    void RateClicked();
    /// The rate popup reported a rating.
    void Ratesuccess();

    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    int listener_ = 0;
};
