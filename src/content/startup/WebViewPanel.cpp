/*
 * Puts a panel in place of the plugin's web pages by installing a small adapter as the current web
 * view screen when the component wakes. Requests to the service pass through that adapter to the
 * panel, which fills its title, line, address and picture and then turns its page object on. The
 * panel's buttons come back as bound methods, which open the kept address or send the plugin's
 * callbacks.
 */
#include "content/startup/WebViewPanel.h"

#include "content/ads/HouseAdArt.h"
#include "content/theme/GameTables.h"
#include "monetisation/Crosspromotion.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Browser.h"
#include "platform/services/DeviceBridge.h"

namespace content {
namespace {

// The service is given this object, not the panel, so a caller still holding it after the panel is
// destroyed finds a null pointer: show and hide then do nothing and showing is false.
class Forwarder : public services::WebViewScreen {
  public:
    explicit Forwarder(WebViewPanel* panel) : panel(panel) {}
    void show(Page page, const std::string& address) override {
        if (panel) panel->show(page, address);
    }
    void hide() override {
        if (panel) panel->hide();
    }
    bool showing() const override { return panel && panel->showing(); }
    WebViewPanel* panel;
};

}  // namespace

void WebViewPanel::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, WebViewPanel, Openaddress);
    PRIMAL_BIND(t, WebViewPanel, Leave);
    PRIMAL_BIND(t, WebViewPanel, Stay);
}

void WebViewPanel::awake() {
    screen_ = std::make_shared<Forwarder>(this);
    services::WebViewScreen::install(screen_);
    // Hidden until the plugin shows a page; it stays installed while hidden.
    if (Page) Page->setActive(false);
}

void WebViewPanel::onDestroy() {
    static_cast<Forwarder&>(*screen_).panel = nullptr;
    // Another screen may have been installed since; that one must stay, so the slot is emptied
    // only while it still holds ours.
    if (services::WebViewScreen::current() == screen_.get())
        services::WebViewScreen::install(nullptr);
}

void WebViewPanel::show(services::WebViewScreen::Page page, const std::string& address) {
    bool exit = page == services::WebViewScreen::Page::Exit;
    address_ = address;
    if (Title) Title->text = exit ? "LEAVING ALREADY?" : "MORE GAMES";
    if (Line)
        Line->text = exit ? "One more hunt? Or try another of our games."
                          : "More wild games from the makers of Primal Scope.";
    if (Address) Address->text = address;
    if (Picture) {
        // The first promoted game when there is one; otherwise one of our own lands.
        std::shared_ptr<const engine::Image> picture;
        for (const auto& p : Crosspromotion::Pictures())
            if (p) {
                picture = p;
                break;
            }
        const auto& themes = gameTables().themes;
        // The show count steps through the lands: with 5 themes, the seventh show has shown_ at 6
        // and takes index 6 % 5 = 1.
        if (!picture && !themes.empty())
            picture = themeAdPicture(themes[static_cast<std::size_t>(shown_) % themes.size()]);
        Picture->sprite = picture;
    }
    ++shown_;
    if (Exitbuttons) Exitbuttons->setActive(exit);
    if (Page) Page->setActive(true);
}

void WebViewPanel::hide() {
    if (Page) Page->setActive(false);
}

bool WebViewPanel::showing() const {
    return Page && Page->activeSelf();
}

void WebViewPanel::Openaddress() {
    services::Browser::current().openUrl(address_);
}

void WebViewPanel::Leave() {
    services::DeviceBridge::sendCallback("ExitApp", "");
}

// The callback is sent here and not in hide(), so a hide requested through the service sends none.
void WebViewPanel::Stay() {
    hide();
    services::DeviceBridge::sendCallback("onWebViewHidden", "");
}

}  // namespace content
