#pragma once
#include <functional>
#include <string>
#include <vector>

namespace services {

/// The social network's SDK: initialisation, app activations, login and link sharing. The
/// desktop has no social account: a login is answered as cancelled, and sharing opens the
/// network's share page for the link in the browser (http and https only). Every call is
/// noted in the EventLog (service "social"). Answers come on the main thread in the next
/// frame. Main thread only.
class SocialSdk {
  public:
    struct LoginResult {
        bool ok = false;
        bool cancelled = false;
        std::string error;
        std::string userId;
        std::vector<std::string> permissions;  // granted
    };
    struct ShareResult {
        bool ok = false;
        bool cancelled = false;
        std::string error;
    };

    static bool isInitialized();
    static void init(std::function<void(bool ok)> done);
    static void activateApp();
    static bool isLoggedIn();
    static void logIn(const std::vector<std::string>& readPermissions,
                      std::function<void(const LoginResult&)> done);
    static void logOut();
    static void shareLink(const std::string& url, const std::string& title,
                          const std::string& description,
                          std::function<void(const ShareResult&)> done);

    /// Where shareLink sends the player; the link follows, escaped.
    static constexpr const char* kSharePage = "https://www.facebook.com/sharer/sharer.php?u=";
    /// Makes init() fail (tests); a new run initialises again.
    static void setInitFails(bool fails);
};

}  // namespace services
