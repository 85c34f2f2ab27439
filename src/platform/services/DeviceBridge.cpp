#include "platform/services/DeviceBridge.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Browser.h"
#include "platform/services/Toast.h"

namespace services {
namespace {

std::shared_ptr<DeviceBridge>& installed() {
    static std::shared_ptr<DeviceBridge> bridge;
    return bridge;
}

}  // namespace

PRIMAL_STATIC_RESET(DeviceBridge, installed().reset());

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
        Browser::current().openUrl(args[0]);
        return true;
    }
    if (className == kPluginClass && method == "shareIt" && args.size() == 1) {
        Toast::current().show("Share Primal Scope: " + shareLink);
        return true;
    }
    engine::Log::warning("------ device bridge: no method " + className + "." + method + " with " +
                         std::to_string(args.size()) + " arguments ------");
    return false;
}

}  // namespace services
