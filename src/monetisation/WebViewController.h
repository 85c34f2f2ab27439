#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"

/// The one voice of the game towards the device plugin's web pages and toasts: the more-games
/// and exit pages, and the back key while one shows. Sits on the game manager's object, to
/// which the plugin sends its callbacks.
class WebViewController : public engine::Behaviour {
    PRIMAL_COMPONENT(WebViewController)
  public:
    static void bindMethods(engine::MethodTable& t);

    static WebViewController* instance;

    bool showWebView = false;   // the more-games page shows
    bool showExitView = false;  // the exit page shows

    void ShowToastMsg(const std::string& msg);
    void LoadDummyUrls();
    void ShowMoreGames();
    void BackPressedAction();

    // Callbacks of the plugin.
    void OpenLink(std::string str);
    void ExitApp(std::string str);
    void onWebViewHidden(std::string str);

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    /// Calls the plugin; a failure is logged with the method and play goes on.
    void Plugin(const char* method, const std::vector<std::string>& args);
    int listener_ = 0;
};
