#pragma once
#include <map>
#include <string>

#include "platform/services/ads/AdNetworkSettings.h"

namespace app {

/// The settings an --ad-networks file gives, by network name.
struct AdNetworksFile {
    std::map<std::string, services::AdNetworkSettings> networks;
    std::string error;  // empty when the file was read; otherwise one line saying what is wrong
};

/// Reads a JSON object keyed by "AdNetworkA" .. "AdNetworkD", each an object with any of
/// "fill" (0..1), "loadSeconds" (>= 0), "reward" (true/false) and "endReports" (0, 1 or 2).
/// A network or field left out keeps its default; anything else is an error.
AdNetworksFile readAdNetworksFile(const std::string& path);
/// The same, from the text of such a file.
AdNetworksFile parseAdNetworks(const std::string& text);

}  // namespace app
