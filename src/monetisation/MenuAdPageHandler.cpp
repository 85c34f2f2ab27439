/*
 * Shows the menu-ad picture on a page that hides itself on waking and appears a delay after Open.
 * IsMenuadloaded in AdManager follows the page: Open raises it and Close lowers it. The picture
 * reaches the sprite by two ways, the Menuadtexture event and a fresh read in showMenuAd, and both
 * end in SetMenuAdTexture.
 */
#include "monetisation/MenuAdPageHandler.h"

#include "monetisation/Crosspromotion.h"
#include "monetisation/Popupentrance.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Browser.h"
#include "shell/AdManager.h"

MenuAdPageHandler* MenuAdPageHandler::instance = nullptr;

PRIMAL_STATIC_RESET(MenuAdPageHandler, MenuAdPageHandler::instance = nullptr);

void MenuAdPageHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, MenuAdPageHandler, Open);
    // Open names this method in a string, so a rename has to be made there as well.
    PRIMAL_BIND(t, MenuAdPageHandler, showMenuAd);
    PRIMAL_BIND(t, MenuAdPageHandler, Close);
    PRIMAL_BIND(t, MenuAdPageHandler, MenuAdClick);
    PRIMAL_BIND(t, MenuAdPageHandler, SetMenuAdTexture);
}

void MenuAdPageHandler::awake() {
    instance = this;
    engine::Ref<MenuAdPageHandler> self(this);
    // Listening starts in awake rather than on enabling, so a picture that arrives while the page
    // is hidden still gets in. The picture handed over is ignored, because SetMenuAdTexture reads
    // the manager's field.
    listener_ = Crosspromotion::Menuadtexture.addListener([self](Crosspromotion::Picture) {
        if (self) self->SetMenuAdTexture();
    });
    object().setActive(false);
}

void MenuAdPageHandler::onDestroy() {
    Crosspromotion::Menuadtexture.removeListener(listener_);
    if (instance == this) instance = nullptr;
}

void MenuAdPageHandler::Open() {
    AdManager* m = AdManager::instance;
    invoke("showMenuAd", m ? m->menuAdDelay : 1.0f);
    // Raised at once, not when the page appears, so the flag also covers the waiting time.
    if (m) m->IsMenuadloaded = true;
}

void MenuAdPageHandler::showMenuAd() {
    // The picture may have arrived before the page could hear of it.
    if (Crosspromotion::Menuadpicture()) SetMenuAdTexture();
    object().setActive(true);
    if (MenuAdImg) {
        engine::TweenOptions fade;
        fade.time = 1.0f;
        // The fade runs in real time, so it still finishes if the game's time is stopped.
        fade.ignoreTimeScale = true;
        fade.easing = engine::EaseType::Linear;
        engine::Tween::alphaFrom(MenuAdImg->object(), 0.0f, fade);
    }
    if (CloseBtn) Popupentrance::Holdback(*CloseBtn, Popupentrance::kCloseDelaySeconds, 0.4f);
}

void MenuAdPageHandler::MenuAdClick() {
    // A failure to open the address is only logged, so the page closes after a tap either way.
    try {
        services::Browser::current().openUrl(Crosspromotion::Menuadtarget());
    } catch (const std::exception& e) {
        engine::Log::error(std::string("------ MenuAdClick: ") + e.what() + " ------");
    }
    Close();
}

void MenuAdPageHandler::Close() {
    object().setActive(false);
    if (AdManager::instance) AdManager::instance->IsMenuadloaded = false;
}

void MenuAdPageHandler::SetMenuAdTexture() {
    // A null picture is assigned too, which takes the old one off the page.
    if (MenuAdImg) MenuAdImg->sprite = Crosspromotion::Menuadpicture();
}
