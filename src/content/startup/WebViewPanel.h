#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/services/WebViewScreen.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace content {

/// The desktop's stand-in for the plugin's web pages: a panel over the game with the page's
/// picture (a promoted game, or one of the game's own lands), its address and a button that
/// opens it in the system browser. The exit page also asks whether to leave. Closing the
/// panel tells the game, as the plugin would ("onWebViewHidden"); leaving says "ExitApp".
class WebViewPanel : public engine::Behaviour {
    PRIMAL_COMPONENT(WebViewPanel)
  public:
    static void bindMethods(engine::MethodTable& t);

    engine::Ref<engine::SceneObject> Page;  // its own object, hidden while no page shows
    engine::Ref<engine::Text> Title, Line, Address;
    engine::Ref<engine::UiImage> Picture;
    engine::Ref<engine::SceneObject> Exitbuttons;  // LEAVE and STAY, on the exit page only

    void show(services::WebViewScreen::Page page, const std::string& address);
    void hide();
    bool showing() const;

    void Openaddress();
    void Leave();
    void Stay();

    void awake() override;
    void onDestroy() override;

  private:
    std::shared_ptr<services::WebViewScreen> screen_;
    std::string address_;
    int shown_ = 0;
};

}  // namespace content
