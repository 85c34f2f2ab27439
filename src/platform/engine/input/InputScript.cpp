/*
 * Turns the text of an input script into time-ordered commands and translates key names between
 * the script's spelling and the engine's. A text is cut into lines, each line loses its '#'
 * comment and is split into words, and parseLine fills one command from them or returns a message.
 * The first message ends the parse, so a caller gets the whole script or an error. The words are
 * views into the caller's text, while commands hold their own strings, so a result may outlive the
 * text it came from.
 */
#include "platform/engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct KeyAlias {
    std::string_view script, engine;
};

// Every key the engine knows, by the name a script gives it; the first name of a key is the
// one scriptKeyName answers.
constexpr KeyAlias kKeys[] = {
    {"A", "a"},
    {"B", "b"},
    {"C", "c"},
    {"D", "d"},
    {"E", "e"},
    {"F", "f"},
    {"G", "g"},
    {"H", "h"},
    {"I", "i"},
    {"J", "j"},
    {"K", "k"},
    {"L", "l"},
    {"M", "m"},
    {"N", "n"},
    {"O", "o"},
    {"P", "p"},
    {"Q", "q"},
    {"R", "r"},
    {"S", "s"},
    {"T", "t"},
    {"U", "u"},
    {"V", "v"},
    {"W", "w"},
    {"X", "x"},
    {"Y", "y"},
    {"Z", "z"},
    {"0", "0"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"Alpha0", "0"},
    {"Alpha1", "1"},
    {"Alpha2", "2"},
    {"Alpha3", "3"},
    {"Alpha4", "4"},
    {"Alpha5", "5"},
    {"Alpha6", "6"},
    {"Alpha7", "7"},
    {"Alpha8", "8"},
    {"Alpha9", "9"},
    {"F1", "f1"},
    {"F2", "f2"},
    {"F3", "f3"},
    {"F4", "f4"},
    {"F5", "f5"},
    {"F6", "f6"},
    {"F7", "f7"},
    {"F8", "f8"},
    {"F9", "f9"},
    {"F10", "f10"},
    {"F11", "f11"},
    {"F12", "f12"},
    {"Space", "space"},
    {"Escape", "escape"},
    {"Return", "return"},
    {"KeypadEnter", "enter"},
    {"Tab", "tab"},
    {"Backspace", "backspace"},
    {"Delete", "delete"},
    {"LeftControl", "left ctrl"},
    {"RightControl", "right ctrl"},
    {"LeftShift", "left shift"},
    {"RightShift", "right shift"},
    {"LeftAlt", "left alt"},
    {"RightAlt", "right alt"},
    {"UpArrow", "up"},
    {"DownArrow", "down"},
    {"LeftArrow", "left"},
    {"RightArrow", "right"},
    {"Up", "up"},
    {"Down", "down"},
    {"Left", "left"},
    {"Right", "right"},
};

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts matter too: std::tolower is undefined for a negative char.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The whole text has to be a finite number: "1.5s" fails because strtod stops at the 's', and
// "inf", "nan" or an overflowing "1e999" fail the isfinite test. The copy gives strtod the
// terminating zero that a view lacks. `out` may be written even when the answer is false.
bool readNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// The words point into the storage of `line`, which joinFrom relies on. A '\r' counts as white
// space, so Windows line ends vanish here.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The text of a line from word `first` on, spaces inside kept (UI names may have them).
std::string joinFrom(const std::vector<std::string_view>& words, std::size_t first,
                     std::size_t end) {
    if (first >= end) return {};
    // Runs from the first character of the first word to the last character of the last one; the
    // subtraction is valid only because both are views of the same line.
    const char* b = words[first].data();
    const char* e = words[end - 1].data() + words[end - 1].size();
    return std::string(b, static_cast<std::size_t>(e - b));
}

// Reads one line that is not blank; returns an error message, or empty on success.
std::string parseLine(const std::vector<std::string_view>& w, ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    // w[0] exists because parse skips lines without words.
    if (!readNumber(w[0], c.at) || c.at < 0.0)
        return "'" + std::string(w[0]) + "' is not a time in seconds >= 0";
    if (w.size() < 2) return "a time needs a command after it";
    const std::string_view verb = w[1];
    // Arguments start at w[2]: "1 drag 0 10 20 30 40 0.5" has 8 words, so n is 6 and they are w[2]
    // to w[7]. Each branch checks n before the helpers below index into w.
    const std::size_t n = w.size() - 2;  // arguments
    auto finger = [&](std::size_t at) -> std::string {
        long long id = -1;
        std::string_view t = w[at];
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
        // from_chars stops at the first character that does not fit, so the test of p is what
        // refuses "3x" and "1.5". The upper bound also keeps the cast to int from losing digits.
        if (ec != std::errc() || p != t.data() + t.size() || id < 0 || id > 1000000)
            return "'" + std::string(t) + "' is not a finger id (a whole number 0 to 1000000)";
        c.finger = static_cast<int>(id);
        return {};
    };
    auto point = [&](std::size_t at, glm::vec2& out) -> std::string {
        double x, y;
        if (!readNumber(w[at], x) || !readNumber(w[at + 1], y))
            return "'" + std::string(w[at]) + " " + std::string(w[at + 1]) +
                   "' is not a screen position X Y";
        out = {static_cast<float>(x), static_cast<float>(y)};
        return {};
    };
    auto duration = [&](std::size_t at) -> std::string {
        if (!readNumber(w[at], c.duration) || c.duration < 0.0)
            return "'" + std::string(w[at]) + "' is not a duration in seconds >= 0";
        return {};
    };
    auto usage = [&](const char* form) { return std::string(verb) + " needs: T " + form; };

    std::string e;
    if (verb == "press" || verb == "move") {
        if (n != 3) return usage(verb == "press" ? "press ID X Y" : "move ID X Y");
        c.kind = verb == "press" ? K::Press : K::Move;
        // Each helper's answer lands in e, and || stops at the first one that is not empty, so the
        // message names the leftmost bad argument.
        if (!(e = finger(2)).empty() || !(e = point(3, c.from)).empty()) return e;
    } else if (verb == "release") {
        if (n != 1) return usage("release ID");
        c.kind = K::Release;
        return finger(2);
    } else if (verb == "drag") {
        if (n != 6) return usage("drag ID X1 Y1 X2 Y2 DURATION");
        c.kind = K::Drag;
        if (!(e = finger(2)).empty() || !(e = point(3, c.from)).empty() ||
            !(e = point(5, c.to)).empty() || !(e = duration(7)).empty())
            return e;
    } else if (verb == "tap") {
        if (n < 1) return usage("tap NAME");
        c.kind = K::Tap;
        // The name takes the rest of the line, so "2 tap Play Button" names "Play Button" without
        // quotes.
        c.name = joinFrom(w, 2, w.size());
    } else if (verb == "hover") {
        if (n < 1) return usage("hover NAME");
        c.kind = K::Hover;
        c.name = joinFrom(w, 2, w.size());
    } else if (verb == "hold") {
        if (n < 2) return usage("hold NAME DURATION");
        c.kind = K::Hold;
        // The last word is the duration and all between it and the verb is the name: "2 hold Play
        // Button 1.5" has 5 words, so w[4] is 1.5 and w[2] to w[3] form "Play Button".
        if (!(e = duration(w.size() - 1)).empty()) return e;
        c.name = joinFrom(w, 2, w.size() - 1);
    } else if (verb == "key") {
        // The count is tested first so that w[3] exists when it is read.
        if (n != 2 || (w[3] != "down" && w[3] != "up")) return usage("key NAME down|up");
        c.kind = K::Key;
        std::string_view key = InputScript::engineKeyName(w[2]);
        if (key.empty()) return "no key named '" + std::string(w[2]) + "'";
        // The command stores the engine's spelling, "left shift" for "LeftShift", so playing it
        // needs no further lookup in the table.
        c.name = std::string(key);
        c.down = w[3] == "down";
    } else if (verb == "wheel") {
        double dy;
        if (n != 1) return usage("wheel DY");
        if (!readNumber(w[2], dy)) return "'" + std::string(w[2]) + "' is not a number of notches";
        c.kind = K::Wheel;
        c.wheel = static_cast<float>(dy);
    } else {
        return "unknown command '" + std::string(verb) + "'";
    }
    return {};
}

}  // namespace

InputScript::Parsed InputScript::parse(std::string_view text) {
    Parsed result;
    int lineNumber = 0;
    std::size_t start = 0;
    // With `<=` a last line without a newline is read too, and the loop still ends, since start
    // becomes size + 1 after it. A final newline adds one blank line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count as well, so the number in an error matches the one an
        // editor shows.
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = splitWords(line);
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = lineNumber;
        std::string error = parseLine(words, c);
        if (!error.empty()) {
            result.errorLine = lineNumber;
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            // Leaves no commands behind, so a caller that overlooks the error cannot play half a
            // script.
            result.script.commands.clear();
            return result;
        }
        result.script.commands.push_back(std::move(c));
    }
    // Lines may be written in any order of time. The sort must be stable: a press and a release
    // both at 1.0 have to stay in the order they were written.
    std::stable_sort(result.script.commands.begin(), result.script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
    return result;
}

InputScript::Parsed InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // errorLine stays 0 here, which tells a file that cannot be opened from a fault in its text.
    if (!in) {
        Parsed failed;
        failed.error = "cannot read " + path;
        return failed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

// The view points at a string literal in the table, so it stays valid. Mouse buttons have no row
// and give an empty view.
std::string_view InputScript::engineKeyName(std::string_view scriptName) {
    for (const auto& k : kKeys)
        if (sameIgnoringCase(k.script, scriptName)) return k.engine;
    return {};
}

std::string_view InputScript::scriptKeyName(std::string_view engineName) {
    // Several rows may share an engine name and the first wins: "up" answers "UpArrow", not "Up".
    // The match is exact, so the engine name must be in the table's lower case.
    for (const auto& k : kKeys)
        if (k.engine == engineName) return k.script;
    return {};
}

}  // namespace engine
