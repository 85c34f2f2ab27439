/*
 * Sends each back press to one of three places: the popup already open, the web view controller,
 * or a newly opened popup. isNativeExtiOpened ties the methods together: Openexitpopup sets it,
 * NoClick clears it, and Backpressed and Ownsbackkey read it first.
 */
#include "monetisation/ExitPopHandler.h"

#include "monetisation/Crosspromotion.h"
#include "monetisation/Popupentrance.h"
#include "monetisation/WebViewController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/tween/Tween.h"
#include "shell/AdManager.h"

ExitPopHandler* ExitPopHandler::instance = nullptr;

PRIMAL_STATIC_RESET(ExitPopHandler, ExitPopHandler::instance = nullptr);

namespace {
bool webViewShowing() {
    WebViewController* v = WebViewController::instance;
    return v && (v->showWebView || v->showExitView);
}
}  // namespace

void ExitPopHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, ExitPopHandler, Backpressed);
    PRIMAL_BIND(t, ExitPopHandler, NoClick);
    PRIMAL_BIND(t, ExitPopHandler, YesClick);
}

void ExitPopHandler::awake() {
    instance = this;
    if (ExitInNoNet) ExitInNoNet->setActive(false);
}

void ExitPopHandler::onDestroy() {
    // Clears the pointer only if it is still this object's, so a handler that woke later keeps its
    // place.
    if (instance == this) instance = nullptr;
}

bool ExitPopHandler::Ownsbackkey() const {
    return isNativeExtiOpened || webViewShowing();
}

void ExitPopHandler::Backpressed() {
    // This test comes first so that a second press closes the popup even when the connection has
    // come back meanwhile.
    if (isNativeExtiOpened) {
        NoClick();
        return;
    }
    bool online = AdManager::instance && AdManager::instance->isWifi_OR_Data_Availble();
    // A web page already showing gets the press even after the network has dropped. Without an
    // exit address or a controller the press falls through to the popup.
    if ((online || webViewShowing()) && !Crosspromotion::Exitlink().empty() &&
        WebViewController::instance) {
        WebViewController::instance->BackPressedAction();
        return;
    }
    Openexitpopup();
}

void ExitPopHandler::Openexitpopup() {
    if (ExitInNoNet) ExitInNoNet->setActive(true);
    if (PopUp) Popupentrance::Slidein(*PopUp);
    // The slide takes 0.4 s, so Yes starts to grow as the popup lands and No 0.1 s later; they
    // reach full size at 0.9 s and 1.0 s.
    if (YesBtn) Popupentrance::Holdback(*YesBtn, 0.4f, 0.5f);
    if (NoBtn) Popupentrance::Holdback(*NoBtn, 0.5f, 0.5f);
    isNativeExtiOpened = true;
}

void ExitPopHandler::NoClick() {
    if (ExitInNoNet) ExitInNoNet->setActive(false);
    isNativeExtiOpened = false;
}

void ExitPopHandler::YesClick() {
    engine::Engine::current().quit();
}
