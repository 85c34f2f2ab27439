#pragma once
#include <memory>
#include <string>

namespace services {

/// Where the desktop's plugin shows the web pages a phone would show in a web view: panels
/// the game draws over itself. Main thread only.
class WebViewScreen {
  public:
    enum class Page { MoreGames, Exit };

    virtual ~WebViewScreen() = default;
    /// Shows `page`, whose address is `address`, over the game; replaces a page showing.
    virtual void show(Page page, const std::string& address) = 0;
    /// Takes the page off the screen; nothing when none shows.
    virtual void hide() = 0;
    virtual bool showing() const = 0;

    /// Makes `screen` the current one (nullptr: none, the pages cannot be shown).
    static void install(std::shared_ptr<WebViewScreen> screen);
    /// The current screen, or nullptr.
    static WebViewScreen* current();
};

}  // namespace services
