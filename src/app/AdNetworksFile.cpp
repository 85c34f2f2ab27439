/*
 * Turns a JSON text of ad network settings into a table keyed by network name, or into one error
 * message. The file reader passes the text to the parser, which checks each name and has the
 * network's fields read into a fresh settings value. The first problem ends the work and empties
 * the table, so a result with an error never carries half the settings. Fields left out keep their
 * defaults.
 */
#include "app/AdNetworksFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {
namespace {

// The match is exact, including upper and lower case.
bool knownNetwork(const std::string& name) {
    const auto& names = services::AdNetworkSettingsTable::kNames;
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

/// Reads one network's fields into `s`; an error text or empty.
std::string readNetwork(const std::string& name, const nlohmann::json& j,
                        services::AdNetworkSettings& s) {
    if (!j.is_object()) return name + ": needs an object of settings";
    for (const auto& [key, value] : j.items()) {
        std::string where = name + "." + key;
        if (key == "fill") {
            // The type is tested first because get throws on a value that is not a number.
            if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0)
                return where + ": needs a number from 0 to 1";
            s.fill = value.get<double>();
        } else if (key == "loadSeconds") {
            if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 3600.0)
                return where + ": needs seconds from 0 to 3600";
            s.loadSeconds = value.get<double>();
        } else if (key == "reward") {
            if (!value.is_boolean()) return where + ": needs true or false";
            s.reward = value.get<bool>();
        } else if (key == "endReports") {
            // The range is checked before narrowing to int: 4294967297 is refused here, while a
            // cast first could turn it into 1. A value written as 1.0 is refused too.
            if (!value.is_number_integer() || value.get<long long>() < 0 ||
                value.get<long long>() > 2)
                return where + ": needs 0, 1 or 2";
            s.endReports = static_cast<int>(value.get<long long>());
        } else {
            // An unknown key is an error, so a misspelt setting is not silently ignored.
            return where + ": unknown setting (fill, loadSeconds, reward, endReports)";
        }
    }
    return {};
}

}  // namespace

AdNetworksFile parseAdNetworks(const std::string& text) {
    AdNetworksFile out;
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        out.error = "not valid JSON";
        return out;
    }
    if (!j.is_object()) {
        out.error = "needs a JSON object keyed by network name";
        return out;
    }
    for (const auto& [name, value] : j.items()) {
        if (!knownNetwork(name)) {
            out.error = name + ": unknown network (AdNetworkA, AdNetworkB, AdNetworkC, AdNetworkD)";
            out.networks.clear();
            return out;
        }
        services::AdNetworkSettings s;
        out.error = readNetwork(name, value, s);
        if (!out.error.empty()) {
            out.networks.clear();
            return out;
        }
        out.networks[name] = s;
    }
    return out;
}

AdNetworksFile readAdNetworksFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AdNetworksFile out;
        out.error = "cannot be read";
        return out;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which the parser reports as not valid JSON.
    text << in.rdbuf();
    return parseAdNetworks(text.str());
}

}  // namespace app
