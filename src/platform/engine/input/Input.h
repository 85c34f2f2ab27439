#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};       // screen pixels, bottom-left origin
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the last frame
};

/// Key names: "a".."z", "0".."9", "space", "escape", "left ctrl", "left shift", "return",
/// "up", "down", "left", "right", "tab", "backspace".
using KeyName = std::string_view;

/// The input of the current frame, taken once at the start of each frame from the active
/// sources (SDL events on the desktop, a script in tests and the autoplay bot).
class Input {
public:
    static int touchCount();
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    static bool getKey(KeyName key);      // held
    static bool getKeyDown(KeyName key);  // pressed this frame
    static bool getKeyUp(KeyName key);    // released this frame

    /// Mouse buttons: 0 left, 1 right, 2 middle.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    /// Named axes: "Horizontal", "Vertical" (keyboard, smoothed, -1..1), "Mouse X", "Mouse Y"
    /// (mouse motion this frame, in the conventional scaled units).
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);
    /// Named buttons: "Jump" (space), "Fire1" (left mouse or left ctrl).
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    /// The back key (Escape on the desktop) went down this frame.
    static bool backPressed();
    /// True when the mouse stands in for a single finger (desktop without a touch screen).
    static bool mouseEmulatesTouch();
};

}  // namespace engine
