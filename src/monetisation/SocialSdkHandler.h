#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"

/// Initialises the social network's SDK when created and reports an app activation; offers
/// login, logout and sharing the game's link to buttons of the scene.
class SocialSdkHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(SocialSdkHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static SocialSdkHandler* instance;
    /// Read permissions asked at login.
    std::vector<std::string> perms{"public_profile", "email"};

    void FBLogIn();
    void FBLogOut();
    void FBShare();

    void awake() override;
    void onDestroy() override;
};
