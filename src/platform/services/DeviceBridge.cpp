/*
 * Routes calls made by class and method name to desktop services, and sends callbacks by name to
 * an object in the scene. The current bridge and the web view screen each sit in a function-local
 * static that install() replaces. A bridge is created on first use when none is installed, whereas
 * a screen is not, so callers must handle a null WebViewScreen::current(). callStatic() tests the
 * names together with the argument count, and a call that matches nothing falls through to the
 * warning at its end.
 */
#include "platform/services/DeviceBridge.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Browser.h"
#include "platform/services/Toast.h"
#include "platform/services/WebViewScreen.h"

namespace services {
namespace {

std::shared_ptr<DeviceBridge>& installed() {
    static std::shared_ptr<DeviceBridge> bridge;
    return bridge;
}

std::shared_ptr<WebViewScreen>& installedScreen() {
    static std::shared_ptr<WebViewScreen> screen;
    return screen;
}

}  // namespace

// Lets go of both, so the next DeviceBridge::current() makes a new DesktopDeviceBridge with empty
// pages and the default share link, and WebViewScreen::current() answers null until a screen is
// installed again.
PRIMAL_STATIC_RESET(DeviceBridge, {
    installed().reset();
    installedScreen().reset();
});

void WebViewScreen::install(std::shared_ptr<WebViewScreen> screen) {
    installedScreen() = std::move(screen);
}

WebViewScreen* WebViewScreen::current() {
    return installedScreen().get();
}

// True means that the object was found and the message handed to it; whether anything there took
// the message is not reported.
bool DeviceBridge::sendCallback(const std::string& method, const std::string& arg) {
    if (!engine::Engine::exists()) return false;
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    engine::SceneObject* target = scenes.persistentScene().findObject(kCallbackObject);
    if (!target) target = scenes.activeScene().findObject(kCallbackObject);
    if (!target) {
        engine::Log::warning("------ device bridge: no object " + std::string(kCallbackObject) +
                             " for " + method + " ------");
        return false;
    }
    engine::sendMessage(*target, method, arg);
    return true;
}

void DeviceBridge::install(std::shared_ptr<DeviceBridge> bridge) {
    installed() = std::move(bridge);
}

DeviceBridge& DeviceBridge::current() {
    auto& bridge = installed();
    if (!bridge) bridge = std::make_shared<DesktopDeviceBridge>();
    return *bridge;
}

bool DesktopDeviceBridge::callStatic(const std::string& className, const std::string& method,
                                     const std::vector<std::string>& args) {
    if (className == kPluginClass && method == "FBShare" && args.size() == 1) {
        if (!Browser::allowed(args[0])) {
            engine::Log::warning("------ FBShare: not an http or https link ------");
            return false;
        }
        // The true that follows means the link was passed on, not that a browser opened.
        Browser::current().openUrl(args[0]);
        return true;
    }
    if (className == kPluginClass && method == "shareIt" && args.size() == 1) {
        Toast::current().show("Share Primal Scope: " + shareLink);
        return true;
    }
    if (className == kPluginClass && method == "SetToastObj" && args.empty()) return true;
    if (className == kPluginClass && method == "ShowToastMessage" && args.size() == 1) {
        Toast::current().show(args[0]);
        return true;
    }
    if (className == kPluginClass && method == "LoadDummyExitView" && args.size() == 1) {
        exitPage = args[0];
        return true;
    }
    if (className == kPluginClass && method == "LoadDummyMoreGamesView" && args.size() == 1) {
        moreGamesPage = args[0];
        return true;
    }
    bool moreGames = method == "showMoreGamesView", exit = method == "showExitView";
    if (className == kPluginClass && (moreGames || exit) && args.size() == 2) {
        WebViewScreen* screen = WebViewScreen::current();
        if (!screen) {
            engine::Log::warning("------ device bridge: no screen for " + method + " ------");
            return false;
        }
        // The address comes from this call, not from the page remembered earlier; the second
        // argument is needed for the match but is not passed to the screen.
        screen->show(moreGames ? WebViewScreen::Page::MoreGames : WebViewScreen::Page::Exit,
                     args[0]);
        return true;
    }
    // With no screen there is nothing to hide, so this still answers true, unlike a call to show a
    // page.
    if (className == kPluginClass && method == "hideWebView" && args.empty()) {
        if (WebViewScreen* screen = WebViewScreen::current()) screen->hide();
        return true;
    }
    engine::Log::warning("------ device bridge: no method " + className + "." + method + " with " +
                         std::to_string(args.size()) + " arguments ------");
    return false;
}

}  // namespace services
