#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/Reachability.h"

namespace app {

/// A store entry written before the game starts (--pref, --pref-int).
struct PrefSeed {
    std::string key;
    std::variant<int, std::string> value;
};

/// A press-and-release of a UI object by name at a moment of the run (--tap NAME@SECONDS).
struct TapAt {
    std::string objectName;
    double atSeconds = 0.0;
};

/// Everything the command line can ask of a run.
struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool dev = false;  // development shortcuts on the keyboard
    int width = 1280;
    int height = 720;
    std::optional<std::string> dataDir;
    std::optional<double> seconds;  // run length in seconds of frame time
    std::optional<std::uint32_t> seed;
    double frameTime = 1.0 / 60.0;  // headless frame time in seconds
    std::optional<std::string> reportPath;
    std::optional<std::string> screenshotPath;
    double screenshotAt = 0.0;
    std::optional<int> mission;
    std::optional<int> gun;            // the gun carried in a --mission run
    std::optional<std::string> scene;  // start in this scene of the build list instead
    std::vector<TapAt> taps;
    std::optional<std::string> adNetworks;   // --ad-networks FILE: simulated ad networks
    std::optional<std::string> inputScript;  // --input FILE: input played during the run
    std::vector<PrefSeed> prefs;
    std::optional<services::Reachability::Mode> network;  // --network on|off|auto
    std::optional<std::string> remoteBase;  // --remote-base URL: where the documents are fetched
    std::optional<std::string> analyticsUpload;  // --analytics-upload URL: events sent there
    bool autoplay = false;  // the bot plays missions autoplayFirst..autoplayLast
    int autoplayFirst = 1;
    int autoplayLast = 1;
    bool humanPace = false;     // --pace human: the bot plays at a player's pace
    double chaosSeconds = 0.0;  // --chaos N: random input for the first N s of each page
    bool help = false;
};

/// The outcome of reading the command line: options, or a one-line error naming the flag.
struct ParsedOptions {
    Options options;
    std::string error;  // empty on success
};

ParsedOptions parseOptions(int argc, const char* const* argv);
const char* usageText();

}  // namespace app
