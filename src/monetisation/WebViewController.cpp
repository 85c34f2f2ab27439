/*
 * Drives the device plugin's web pages and toasts through one guarded call, Plugin. Two flags
 * remember which page the game believes is showing, and BackPressedAction uses them to choose
 * between hiding a page and opening the exit page. The plugin answers through the bound callbacks,
 * which open a store page, quit the game or reset the flags. The pages are loaded ahead whenever
 * Crosspromotion announces new links.
 */
#include "monetisation/WebViewController.h"

#include "monetisation/Crosspromotion.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Browser.h"
#include "platform/services/DeviceBridge.h"
#include "shell/AdManager.h"

WebViewController* WebViewController::instance = nullptr;

PRIMAL_STATIC_RESET(WebViewController, WebViewController::instance = nullptr);

namespace {
// Falls back to the built-in identifier while no game manager exists.
std::string applicationId() {
    return AdManager::instance ? AdManager::instance->Applicationid
                               : std::string(services::Application::kIdentifier);
}
}  // namespace

void WebViewController::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, WebViewController, LoadDummyUrls);
    PRIMAL_BIND(t, WebViewController, ShowMoreGames);
    PRIMAL_BIND(t, WebViewController, BackPressedAction);
    PRIMAL_BIND(t, WebViewController, OpenLink);
    PRIMAL_BIND(t, WebViewController, ExitApp);
    PRIMAL_BIND(t, WebViewController, onWebViewHidden);
}

void WebViewController::awake() {
    instance = this;
    // The listener tests this reference on each call, so it does nothing once the component is
    // gone.
    engine::Ref<WebViewController> self(this);
    listener_ = Crosspromotion::Webviewpages.addListener([self] {
        if (self) self->LoadDummyUrls();
    });
}

void WebViewController::start() {
    Plugin("SetToastObj", {});
}

void WebViewController::onDestroy() {
    // Needs the id that awake stored; it is removed even when another instance has taken over.
    Crosspromotion::Webviewpages.removeListener(listener_);
    if (instance == this) instance = nullptr;
}

void WebViewController::Plugin(const char* method, const std::vector<std::string>& args) {
    // Standard exceptions end here, so callers carry on and update their page flags even when the
    // plugin call failed.
    try {
        services::DeviceBridge::current().callStatic(services::DeviceBridge::kPluginClass, method,
                                                     args);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ web view ") + method + ": " + e.what() + " ------");
    }
}

void WebViewController::ShowToastMsg(const std::string& msg) {
    Plugin("ShowToastMessage", {msg});
}

void WebViewController::LoadDummyUrls() {
    // Loads both pages ahead of being shown, using the links current at this moment.
    Plugin("LoadDummyExitView", {Crosspromotion::Exitlink()});
    Plugin("LoadDummyMoreGamesView", {Crosspromotion::Moregameslink()});
}

void WebViewController::ShowMoreGames() {
    showWebView = true;
    Plugin("showMoreGamesView", {Crosspromotion::Moregameslink(), applicationId()});
}

void WebViewController::BackPressedAction() {
    // One press does one thing: with nothing showing, the first press opens the exit page and the
    // second hides it. The more-games page is tested first, so if both flags are set it takes this
    // press and the exit page the next.
    if (showWebView) {
        Plugin("hideWebView", {});
        showWebView = false;
    } else if (showExitView) {
        Plugin("hideWebView", {});
        showExitView = false;
    } else {
        Plugin("showExitView", {Crosspromotion::Exitlink(), applicationId()});
        showExitView = true;
    }
}

void WebViewController::OpenLink(std::string str) {
    services::Browser::current().openStorePage(str);
}

void WebViewController::ExitApp(std::string) {
    engine::Engine::current().quit();
}

// Clears both flags, since the argument is not used to tell the pages apart. Without this, the
// next back press would try to hide a page that is already gone.
void WebViewController::onWebViewHidden(std::string) {
    showWebView = false;
    showExitView = false;
}
