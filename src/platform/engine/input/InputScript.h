#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One line of an input script: what to do, and when, in seconds of frame time from the moment
/// the script starts playing. Positions are pixels of the 1280 x 720 reference screen, origin
/// top left, +y down, as a person reading a screenshot would give them.
struct ScriptCommand {
    enum class Kind {
        Press,    // finger, from
        Move,     // finger, from
        Release,  // finger
        Drag,     // finger, from, to, duration: press, move evenly, release
        Tap,      // name: press and release the UI object's centre
        Hold,     // name, duration: press the UI object's centre, release after duration
        Key,      // name (an engine key name of Input.h), down
        Wheel,    // wheel: notches, + away from the user
        Hover,    // name: the mouse, no button down, moves to the UI object's centre
    };

    double at = 0.0;
    Kind kind = Kind::Press;
    int finger = 0;
    glm::vec2 from{0.0f}, to{0.0f};
    double duration = 0.0;
    std::string name;
    bool down = true;
    float wheel = 0.0f;
    int line = 0;  // where it came from in the script text (0: made in code)
};

/// A parsed input script (format in docs/input-scripts.md), commands in time order.
struct InputScript {
    /// The width and height of the screen script positions refer to.
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    std::vector<ScriptCommand> commands;

    struct Parsed;
    /// Reads a whole script. Refuses it at the first line that does not parse.
    static Parsed parse(std::string_view text);
    /// Reads the script file at `path`; a missing or unreadable file is an error on line 0.
    static Parsed load(const std::string& path);

    /// The engine key name (Input.h) for a script key name such as "LeftShift" or "F"
    /// (matched without regard to case), or an empty view when there is no such key.
    static std::string_view engineKeyName(std::string_view scriptName);
    /// The script name of an engine key name, or an empty view when scripts cannot press it.
    static std::string_view scriptKeyName(std::string_view engineName);
};

struct InputScript::Parsed {
    InputScript script;
    int errorLine = 0;  // 1-based line of the first fault
    std::string error;  // empty when the script parsed
    bool ok() const { return error.empty(); }
};

}  // namespace engine
