/*
 * Keeps the settings given to each network in one static map, with a shared default for the rest.
 */
#include "platform/services/ads/AdNetworkSettings.h"

#include "platform/engine/core/StaticState.h"

namespace services {
namespace {

// std::less<> lets of() search by string_view without building a string.
std::map<std::string, AdNetworkSettings, std::less<>>& table() {
    static std::map<std::string, AdNetworkSettings, std::less<>> settings;
    return settings;
}

}  // namespace

PRIMAL_STATIC_RESET(AdNetworkSettingsTable, AdNetworkSettingsTable::clear());

const char* adKindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "interstitial" : "rewarded video";
}

// An unknown name is not added to the table. A reference to a stored entry is valid until clear().
const AdNetworkSettings& AdNetworkSettingsTable::of(std::string_view network) {
    static const AdNetworkSettings defaults;
    auto it = table().find(network);
    return it == table().end() ? defaults : it->second;
}

void AdNetworkSettingsTable::set(const std::string& network, const AdNetworkSettings& settings) {
    table()[network] = settings;
}

void AdNetworkSettingsTable::clear() {
    table().clear();
}

}  // namespace services
