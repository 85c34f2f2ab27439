/*
 * Turns the argument vector into an Options value, or into a one-line error. parseOptions walks
 * the arguments once from left to right, and a flag that takes a value consumes the argument after
 * it. The small parsers above it accept a text only as a whole, and the first bad flag or value
 * ends the walk. Rules that tie two flags together wait until the loop is over, so flags may come
 * in any order. A repeated flag replaces its earlier value, except for taps and preferences, which
 * add to a list.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

// Plain decimal only: no spaces, no sign "+", no hex, no "inf" or "nan", nothing after it.
bool parseDouble(std::string_view text, double& out) {
    auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    // from_chars is content with a number at the front, so "5s" would pass without the check on
    // the end pointer. It also reads "inf" and "nan", which isfinite turns away. Empty text fails
    // through ec.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// Longest run, screenshot moment or tap time: beyond it the engine's clocks lose the
// precision of a frame.
constexpr double kMaxSeconds = 1e6;
// Shortest headless frame: a smaller one would take forever to reach any run length.
constexpr double kMinFrameTime = 1e-4;

// Whole decimal number with an optional minus. One too large for long long fails instead of
// wrapping, and callers check their own range before narrowing.
bool parseInt(std::string_view text, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// An absolute http or https address with a host and nothing a shell or a log would choke on.
bool webFolder(std::string_view url) {
    // The length of the prefix is also the index of the first host character; 0 means neither
    // scheme matched.
    std::size_t scheme = url.starts_with("http://") ? 7 : url.starts_with("https://") ? 8 : 0;
    if (scheme == 0 || url.size() == scheme || url[scheme] == '/') return false;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

}  // namespace

// Nothing ties this text to the parser: a new flag needs an entry here and a branch in
// parseOptions.
const char* usageText() {
    return "usage: primal-scope [--headless] [--data-dir DIR] [--seconds S] [--seed N]\n"
           "                    [--frame-time T] [--report FILE] [--screenshot FILE.png --at S]\n"
           "                    [--fullscreen] [--size WxH] [--dev] [--mission N [--gun G] | "
           "--scene NAME]\n"
           "                    [--autoplay [--missions A-B] [--chaos S] [--pace sure|human]]\n"
           "                    [--tap NAME@SECONDS]... [--input FILE] [--pref KEY=TEXT]...\n"
           "                    [--pref-int KEY=N]..."
           " [--network on|off|auto] [--ad-networks FILE]\n"
           "                    [--remote-base URL] [--analytics-upload URL]\n";
}

// Starts at argument 1, past the program name. On an error the options hold whatever was read up
// to that point, so callers must look at the error first.
ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions result;
    Options& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    // screenshotAt is 0 by default, so its value cannot tell whether --at was given.
    bool atGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // Moves i onto the value, so the loop's own step then passes it. The text is not looked
        // at: a leading dash is no obstacle, and "--seed -1" gets as far as the range check.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--dev") {
            o.dev = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--missions") {
            long long a = 0, b = 0;
            // "3-7" splits at index 1 into 3 and 7. Without a value or a dash the position is npos
            // and the parsers are not reached; "-7" fails on its empty first half.
            auto dash = value(v) ? v.find('-') : std::string_view::npos;
            if (dash == std::string_view::npos || !parseInt(v.substr(0, dash), a) ||
                !parseInt(v.substr(dash + 1), b) || a < 1 || b < a || b > 30)
                return fail("--missions needs A-B, two mission numbers 1 to 30, A <= B");
            o.autoplayFirst = static_cast<int>(a);
            o.autoplayLast = static_cast<int>(b);
        } else if (flag == "--pace") {
            if (!value(v) || (v != "sure" && v != "human"))
                return fail("--pace needs sure or human");
            o.humanPace = v == "human";
        } else if (flag == "--chaos") {
            double s;
            // 0 is refused because chaosSeconds at 0 means no chaos, which the check after the
            // loop relies on.
            if (!value(v) || !parseDouble(v, s) || s <= 0 || s > 600)
                return fail("--chaos needs seconds above 0, at most 600");
            o.chaosSeconds = s;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on, so a bad flag after --help still yields an error.
            o.help = true;
        } else if (flag == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            o.dataDir = std::string(v);
        } else if (flag == "--seconds") {
            double s;
            // s has no value until parseDouble succeeds, so the range tests must stay to its
            // right.
            if (!value(v) || !parseDouble(v, s) || s < 0 || s > kMaxSeconds)
                return fail("--seconds needs a number of seconds from 0 to 1000000");
            o.seconds = s;
        } else if (flag == "--seed") {
            long long n;
            // Read as long long so the check sees the full number: 4294967296 is refused rather
            // than wrapped to seed 0.
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 0xffffffffLL)
                return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = static_cast<std::uint32_t>(n);
        } else if (flag == "--frame-time") {
            double t;
            // At the lower limit one second of the run takes 10000 frames.
            if (!value(v) || !parseDouble(v, t) || t < kMinFrameTime || t > 1)
                return fail("--frame-time needs seconds from 0.0001 to 1");
            o.frameTime = t;
        } else if (flag == "--report") {
            if (!value(v) || v.empty()) return fail("--report needs a file name");
            o.reportPath = std::string(v);
        } else if (flag == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshotPath = std::string(v);
        } else if (flag == "--at") {
            double s;
            if (!value(v) || !parseDouble(v, s) || s < 0 || s > kMaxSeconds)
                return fail("--at needs a number of seconds from 0 to 1000000");
            o.screenshotAt = s;
            atGiven = true;
        } else if (flag == "--size") {
            std::string_view text;
            long long w, h;
            if (!value(text)) return fail("--size needs WIDTHxHEIGHT");
            auto x = text.find('x');
            // "1280x720" gives 1280 and 720. "640x480x2" fails, since the second parse must use up
            // all of "480x2".
            if (x == std::string_view::npos || !parseInt(text.substr(0, x), w) ||
                !parseInt(text.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                return fail("--size needs WIDTHxHEIGHT between 64 and 8192");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (flag == "--mission") {
            long long n;
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 1000)
                return fail("--mission needs a mission number from 1");
            o.mission = static_cast<int>(n);
        } else if (flag == "--gun") {
            long long n;
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 1000)
                return fail("--gun needs a gun number from 0 (the armoury's order)");
            o.gun = static_cast<int>(n);
        } else if (flag == "--network") {
            if (!value(v)) return fail("--network needs on, off or auto");
            auto mode = services::Reachability::parseMode(v);
            if (!mode) return fail("--network needs on, off or auto");
            o.network = *mode;
        } else if (flag == "--remote-base") {
            if (!value(v) || !webFolder(v))
                return fail("--remote-base needs an http or https address of a folder");
            o.remoteBase = std::string(v);
        } else if (flag == "--analytics-upload") {
            if (!value(v) || !webFolder(v))
                return fail("--analytics-upload needs an http or https address");
            o.analyticsUpload = std::string(v);
        } else if (flag == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = std::string(v);
        } else if (flag == "--tap") {
            if (!value(v)) return fail("--tap needs NAME@SECONDS");
            auto at = v.rfind('@');
            double s;
            if (at == std::string_view::npos || at == 0 || !parseDouble(v.substr(at + 1), s) ||
                s < 0 || s > kMaxSeconds)
                return fail("--tap needs NAME@SECONDS");
            o.taps.push_back({std::string(v.substr(0, at)), s});
        } else if (flag == "--ad-networks") {
            if (!value(v) || v.empty()) return fail("--ad-networks needs a settings file");
            o.adNetworks = std::string(v);
        } else if (flag == "--input") {
            if (!value(v) || v.empty()) return fail("--input needs a script file");
            o.inputScript = std::string(v);
        } else if (flag == "--pref" || flag == "--pref-int") {
            if (!value(v)) return fail(std::string(flag) + " needs KEY=VALUE");
            // The first '=' splits, so "k=a=b" stores "a=b" under k. After --pref the text may be
            // empty; after --pref-int it fails as a number.
            auto eq = v.find('=');
            if (eq == std::string_view::npos || eq == 0)
                return fail(std::string(flag) + " needs KEY=VALUE");
            std::string key(v.substr(0, eq));
            std::string_view text = v.substr(eq + 1);
            if (flag == "--pref") {
                o.prefs.push_back({key, std::string(text)});
            } else {
                long long n;
                if (!parseInt(text, n) || n < INT32_MIN || n > INT32_MAX)
                    return fail("--pref-int needs KEY=N with a 32-bit whole number");
                // The type put in here decides how the entry is stored: seedPrefs in the runner
                // calls SetInt for an int and SetString for a string.
                o.prefs.push_back({key, static_cast<int>(n)});
            }
        } else {
            return fail("unknown flag " + std::string(flag));
        }
    }
    if (atGiven && !o.screenshotPath) return fail("--at needs --screenshot");
    if (o.chaosSeconds > 0 && !o.autoplay) return fail("--chaos needs --autoplay");
    if (o.humanPace && !o.autoplay) return fail("--pace needs --autoplay");
    if (o.scene && o.mission) return fail("--scene cannot be combined with --mission");
    // Tests whether --gun was given, not its number, so gun 0 needs a mission too.
    if (o.gun && !o.mission) return fail("--gun needs --mission");
    return result;
}

}  // namespace app
