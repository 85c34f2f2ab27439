#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/InputScript.h"
#include "platform/engine/input/InputSource.h"

namespace engine {

/// Input played from code and from input scripts, for runs (--input, --tap), tests and the
/// autoplay bot. Each call below is queued for the next frame, in call order; drag() spreads its
/// moves over the frames after that. A played script goes out by frame time instead. The input
/// system computes phases exactly as for real touches, so press() and release() queued for the
/// same frame still give Began on one frame and Ended on the next.
/// Positions of the calls are screen pixels, origin bottom-left.
class ScriptInputSource : public InputSource {
  public:
    /// The finger scripted taps and holds of UI objects use; the mouse never does.
    static constexpr int kNamedFinger = 7;
    /// Finds a UI object by name: its centre in screen pixels, or nothing when it is not on
    /// screen at that moment.
    using Locator = std::function<std::optional<glm::vec2>(std::string_view name)>;

    void poll(std::vector<InputEvent>& out) override;

    /// Plays `script` from now on: a command at time T goes out with the first frame that starts
    /// at least T seconds of frame time (unscaled) after this call. Adds to what already plays.
    void play(const InputScript& script);
    /// How tap and hold commands find their object. Without one they are logged and skipped.
    void setLocator(Locator locate) { locate_ = std::move(locate); }

    /// Puts finger `id` down at `position`.
    void press(int id, glm::vec2 position);
    /// Moves finger `id` to `position`.
    void moveTo(int id, glm::vec2 position);
    /// Lifts finger `id` where it last was.
    void release(int id);
    /// Lifts finger `id` as if the system took the touch away.
    void cancel(int id);
    /// Presses finger `id` at `from` next frame, moves it in `frames` equal steps over the
    /// following frames to `to`, and lifts it on the frame after the last step.
    void drag(int id, glm::vec2 from, glm::vec2 to, int frames);
    /// Presses and lifts finger `id` at `position` (Began one frame, Ended the next).
    void tap(glm::vec2 position, int id = 0);

    void keyDown(const std::string& name);
    void keyUp(const std::string& name);
    /// keyDown then keyUp: down on one frame, up on the next.
    void keyTap(const std::string& name);

    /// Overrides a named axis with `value` (raw and smoothed) until clearAxis.
    void setAxis(const std::string& name, float value);
    void clearAxis(const std::string& name);

    /// Moves the mouse by (dx, dy) pixels, +y up.
    void mouseMove(float dx, float dy);
    void mouseMoveTo(glm::vec2 position);
    /// Mouse button 0 left, 1 right, 2 middle, at the mouse's current position.
    void mouseDown(int button = 0);
    void mouseUp(int button = 0);
    void scroll(float notches);

    /// The window lost focus: every key, button and touch lets go.
    void loseFocus();

    /// True when nothing is queued for coming frames and no script has anything left to do.
    bool idle() const { return frames_.empty() && timeline_.empty() && drags_.empty(); }
    /// Drops everything queued, scripts included (fingers they hold stay down).
    void clearQueue() {
        frames_.clear();
        timeline_.clear();
        drags_.clear();
    }

  private:
    // A script command due at `due` seconds of the engine's unscaled clock.
    struct Timed {
        double due;
        std::uint64_t seq;
        ScriptCommand command;
        bool finish = false;  // the release that ends a drag or a hold
    };
    struct ActiveDrag {
        int finger;
        glm::vec2 from, to;  // reference pixels
        double start, end;
    };
    void schedule(double due, ScriptCommand c, bool finish);
    void run(const Timed& t, double now, std::vector<InputEvent>& out);

    /// The batch of events for `ahead` frames after the next one (0: the next frame).
    std::vector<InputEvent>& frame(std::size_t ahead);
    void push(InputEvent e, std::size_t ahead = 0) { frame(ahead).push_back(std::move(e)); }

    std::deque<std::vector<InputEvent>> frames_;
    std::vector<Timed> timeline_;  // by due time, then by order of scheduling
    std::vector<ActiveDrag> drags_;
    std::uint64_t seq_ = 0;
    Locator locate_;
};

}  // namespace engine
