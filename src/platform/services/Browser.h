#pragma once
#include <memory>
#include <string>

namespace services {

/// Opens addresses outside the game: the system browser and the app store's page of an
/// application. Only http and https addresses are ever opened from an address; anything else
/// is refused with a log line. The game's own pages (shipped files) open through
/// openLocalPage, which builds the file address itself. Main thread only.
class Browser {
  public:
    virtual ~Browser() = default;

    /// Opens `url` in the system browser; false (and a log line) when it is refused.
    bool openUrl(const std::string& url);
    /// Opens the existing regular file at the absolute `path` (one of the game's own pages) in
    /// the system browser as a file address; false (and a log line) when there is no such
    /// file or no browser could be started.
    bool openLocalPage(const std::string& path);
    /// Opens the store page of the application `appId` (the address is storePageBase + id).
    bool openStorePage(const std::string& appId);
    /// True for a well-formed http or https address with a host and no control characters.
    static bool allowed(const std::string& url);

    /// The store's details address, up to the application identifier (a setting).
    std::string storePageBase = "https://play.google.com/store/apps/details?id=";

    /// Makes `browser` the current one (nullptr: back to the desktop one).
    static void install(std::shared_ptr<Browser> browser);
    /// The current browser; the desktop one unless another was installed.
    static Browser& current();

  protected:
    /// Hands an allowed address to the system; false when that failed.
    virtual bool launch(const std::string& url) = 0;
};

}  // namespace services
