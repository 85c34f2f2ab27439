#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/InputNames.h"

namespace engine {

class InputSource;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};       // screen pixels, bottom-left origin
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the last frame
};

/// The input of the current frame, taken once at the start of each frame from the active
/// sources (SDL events on the desktop, a script in tests and the autoplay bot). Keys, buttons
/// and axes are asked for by name (InputNames.h): a literal resolves when the game is built,
/// a name read at run time with KeyName::named and its kin.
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
    /// (mouse motion this frame, in the conventional scaled units: 0.1 per pixel).
    static float getAxis(AxisName axis);
    static float getAxisRaw(AxisName axis);
    /// Named buttons: "Jump" (space), "Fire1" (left mouse or left ctrl).
    static bool getButton(ButtonName button);
    static bool getButtonDown(ButtonName button);
    static bool getButtonUp(ButtonName button);
    /// The back key (Escape on the desktop) went down this frame.
    static bool backPressed();
    /// True when the mouse stands in for a single finger (desktop without a touch screen).
    static bool mouseEmulatesTouch();
    /// A real mouse has moved, clicked or scrolled since the last real touch, so its position
    /// means something: the pointer hovers there.
    static bool mousePresent();

    /// Mouse motion this frame in pixels (+y up). "Mouse X"/"Mouse Y" are this × 0.1.
    static glm::vec2 mouseDelta();
    /// Scroll wheel this frame in notches (+y away from the user). "Mouse ScrollWheel" is
    /// y × 0.1.
    static glm::vec2 mouseScrollDelta();
    /// The window lost the keyboard (another window on top, minimised) this frame.
    static bool focusLost();
    /// Any key or mouse button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();

    /// Adds a source polled at the start of every frame, after those installed before it.
    /// Shared: the caller keeps feeding it. Creates the input system when an engine runs.
    static void installSource(std::shared_ptr<InputSource> source);
    static void removeSource(const std::shared_ptr<InputSource>& source);
    /// Removes every source and forgets held keys, buttons, touches and axis overrides.
    static void clear();
    static const std::vector<std::shared_ptr<InputSource>>& sources();

    /// When off, only the first touch is reported (on by default).
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    /// Whether the left mouse button drives finger 0 while no real touch is down (default on).
    static bool mouseTouchEmulation();
    static void setMouseTouchEmulation(bool enabled);
    /// Whether the first real touch also acts as the left mouse button, the mouse position and
    /// its motion, as on a phone (default on). This is what lets a tap count as "Fire1".
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool enabled);
};

}  // namespace engine
