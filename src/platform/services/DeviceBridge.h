#pragma once
#include <memory>
#include <string>
#include <vector>

namespace services {

/// The bridge to the device's own classes: static methods called by class and method name
/// with text arguments. Unknown classes or methods are logged and answer false. The plugin
/// answers with messages by name (one text argument) to the object named kCallbackObject.
class DeviceBridge {
  public:
    /// The maker's plugin class: toasts, web pages and sharing.
    static constexpr const char* kPluginClass = "com.zarvo.webviewhandler.WebViewActivity";
    /// The object the plugin's callbacks are sent to (the game manager names itself so).
    static constexpr const char* kCallbackObject = "AdManager";

    /// Sends the plugin's callback `method`(`arg`) by name to the object kCallbackObject
    /// (objects kept across loads first, then the active scene); false when there is none.
    static bool sendCallback(const std::string& method, const std::string& arg);

    virtual ~DeviceBridge() = default;
    /// Calls `className`.`method`(`args`); true when the call was carried out.
    virtual bool callStatic(const std::string& className, const std::string& method,
                            const std::vector<std::string>& args) = 0;

    /// Makes `bridge` the current one (nullptr: back to the desktop one).
    static void install(std::shared_ptr<DeviceBridge> bridge);
    static DeviceBridge& current();
};

/// The desktop's plugin class. "FBShare"(link) opens the link in the system browser (only
/// http and https); "shareIt"(description) shows the game's share link as a toast;
/// "SetToastObj" and "ShowToastMessage"(message) show toasts; "LoadDummyExitView" and
/// "LoadDummyMoreGamesView"(address) remember the pages; "showMoreGamesView" and
/// "showExitView"(address, application id) show them on the WebViewScreen, "hideWebView"
/// takes them off. Without a WebViewScreen the pages cannot be shown and the calls answer
/// false.
class DesktopDeviceBridge : public DeviceBridge {
  public:
    bool callStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& args) override;
    /// The link "shareIt" offers.
    std::string shareLink = "https://primalscope.example/share";
    /// The pages pre-loaded by "LoadDummyExitView" and "LoadDummyMoreGamesView".
    std::string exitPage, moreGamesPage;
};

/// The test bridge: records every call and answers true.
class RecordingDeviceBridge : public DeviceBridge {
  public:
    struct Call {
        std::string className, method;
        std::vector<std::string> args;
    };
    bool callStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& args) override {
        calls.push_back({className, method, args});
        return true;
    }
    std::vector<Call> calls;
};

}  // namespace services
