/*
 * Connects the game to the social network's SDK. On creation it initialises the SDK if needed and
 * then reports the activation; scene buttons call the bound methods for login, logout and sharing.
 * Results arrive in callbacks that only write log lines and capture nothing, so they do not depend
 * on this object still existing.
 */
#include "monetisation/SocialSdkHandler.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/analytics/SocialSdk.h"
#include "shell/AdManager.h"

SocialSdkHandler* SocialSdkHandler::instance = nullptr;

PRIMAL_STATIC_RESET(SocialSdkHandler, SocialSdkHandler::instance = nullptr);

using services::SocialSdk;

void SocialSdkHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, SocialSdkHandler, FBLogIn);
    PRIMAL_BIND(t, SocialSdkHandler, FBLogOut);
    PRIMAL_BIND(t, SocialSdkHandler, FBShare);
}

void SocialSdkHandler::awake() {
    instance = this;
    // The SDK's state outlives this component, so one created later finds it ready and only
    // reports the activation.
    if (SocialSdk::isInitialized()) {
        SocialSdk::activateApp();
        return;
    }
    SocialSdk::init([](bool ok) {
        // The activation waits for this callback because it must follow a successful
        // initialisation.
        if (ok)
            SocialSdk::activateApp();
        else
            engine::Log::warning("------ Failed to Initialize the Facebook SDK ------");
    });
}

void SocialSdkHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SocialSdkHandler::FBLogIn() {
    // One button serves both ways: a click while logged in logs out and asks for nothing.
    if (SocialSdk::isLoggedIn()) {
        FBLogOut();
        return;
    }
    SocialSdk::logIn(perms, [](const SocialSdk::LoginResult& r) {
        if (!r.ok) {
            engine::Log::info("User cancelled login");
            return;
        }
        std::string granted;
        // Each name brings its own leading space, so the log reads "granted: public_profile email"
        // when both are granted.
        for (const auto& p : r.permissions) granted += " " + p;
        engine::Log::info("------ logged in as " + r.userId + ", granted:" + granted + " ------");
    });
}

void SocialSdkHandler::FBLogOut() {
    SocialSdk::logOut();
}

void SocialSdkHandler::FBShare() {
    // Without a game manager the link handed to the SDK is empty.
    std::string link = AdManager::instance ? AdManager::instance->ShareUrl : std::string();
    SocialSdk::shareLink(link, "", "", [](const SocialSdk::ShareResult& r) {
        if (r.ok)
            engine::Log::info("------ link shared ------");
        else
            engine::Log::info("------ share not done: " +
                              (r.cancelled ? std::string("cancelled") : r.error) + " ------");
    });
}
