#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputEvent.h"
#include "platform/engine/input/InputNames.h"

namespace engine {

/// Holds the input snapshot of the frame. First of all systems in each frame, it polls the
/// installed sources and turns their events into touch phases, key and button transitions and
/// axes. A finger, key or button changes at most once per frame: a later change in the same
/// frame (a press and release queued together) waits for the next frame, so every press is
/// seen as Began/down on one frame and Ended/up on a later one; likewise a lift that follows a
/// move waits, so the move is seen as Moved. Several moves in one frame add up.
///
/// Frames and fixed steps do not line up: a frame may hold no fixed step or several. So that
/// fixedUpdate can read presses, "went down" and "went up" of keys and mouse buttons (and the
/// named buttons and the back key built on them) answer differently inside a fixed step: true
/// when it happened since the previous fixed step, so each press is seen by exactly one fixed
/// step. A press made while the fixed clock stands (time scale 0) is not kept for later.
class InputSystem : public EngineSystem {
  public:
    /// The finger id the mouse gets when it stands in for a touch.
    static constexpr int kMouseFingerId = 0;
    /// Mouse delta to "Mouse X"/"Mouse Y": axis units per pixel.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    /// Keyboard axis smoothing, in axis units per second.
    static constexpr float kAxisGravity = 3.0f;
    static constexpr float kAxisSensitivity = 3.0f;

    int order() const override { return SystemOrder::Input; }
    void beginFrame(float unscaledDelta) override;
    /// Forgets the presses the fixed step that just ran has seen.
    void fixedStep(float step) override;

    const std::vector<Touch>& touches() const { return touches_; }
    bool key(KeyName key) const;
    bool keyDown(KeyName key) const;
    bool keyUp(KeyName key) const;
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 mouseDelta() const { return mouseDelta_; }
    glm::vec2 scrollDelta() const { return scroll_; }
    bool focusLost() const { return focusLost_; }
    /// A real mouse has moved, clicked or scrolled, and no real finger has touched since.
    bool mousePresent() const { return mousePresent_; }
    float axis(AxisName axis, bool raw) const;
    /// `edge`: 0 held, 1 pressed this frame, 2 released this frame.
    bool button(ButtonName button, int edge) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    /// True while the mouse would drive finger 0: emulation on and no real touch down.
    bool mouseDrivesTouch() const;
    /// Forgets every held key, button, touch, axis override and waiting event.
    void reset();

  private:
    struct TouchState {
        std::int64_t key;  // source finger id, or kMouseKey
        int fingerId;
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
        bool began = false, moved = false, ended = false, canceled = false;  // this frame
    };
    struct KeyState {
        bool held = false;
        bool changed = false;                         // went down or up this frame
        bool downForStep = false, upForStep = false;  // since the last fixed step
    };
    static constexpr std::int64_t kMouseKey = std::numeric_limits<std::int64_t>::min();

    void apply(const InputEvent& e);
    void applyFinger(const InputEvent& e, std::int64_t key);
    void applyKey(const InputEvent& e, KeyName key, bool down);
    void defer(const InputEvent& e);
    TouchState* findTouch(std::int64_t key);
    bool realTouchDown() const;
    void finishFrame(float dt);
    void clearStepLatches();

    std::vector<InputEvent> carry_;                     // events waiting for a later frame
    std::vector<InputEvent> events_;                    // this frame's, kept for its capacity
    std::vector<std::shared_ptr<InputSource>> polled_;  // likewise
    std::vector<std::int64_t> deferredFingers_;         // fingers with waiting events this frame
    std::vector<TouchState> touchStates_;
    std::vector<Touch> touches_;
    KeyState keys_[KeyName::kCount];
    bool deferredKeys_[KeyName::kCount] = {};  // keys with waiting events this frame
    std::optional<float> axisOverrides_[AxisName::kCount];
    bool mouseHeld_[3] = {false, false, false};         // physical or simulated by a touch
    bool mouseWasHeld_[3] = {false, false, false};      // the same, last frame
    bool mouseDownForStep_[3] = {false, false, false};  // since the last fixed step
    bool mouseUpForStep_[3] = {false, false, false};
    bool clockStood_ = false;  // the last frame ran with time scale 0
    glm::vec2 mousePosition_{0.0f}, mouseDelta_{0.0f}, scroll_{0.0f};
    bool mousePresent_ = false;
    bool focusLost_ = false;  // this frame
    float horizontal_ = 0.0f, vertical_ = 0.0f;
    float rawHorizontal_ = 0.0f, rawVertical_ = 0.0f;
};

}  // namespace engine
