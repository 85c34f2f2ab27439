#pragma once
#include <cstddef>
#include <deque>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/engine/input/InputSource.h"

namespace engine {

/// Input played from code, for tests and the autoplay bot. Each call is queued for the next
/// frame, in call order; drag() spreads its moves over the frames after that. The input system
/// computes phases exactly as for real touches, so press() and release() queued for the same
/// frame still give Began on one frame and Ended on the next.
/// Positions are screen pixels, origin bottom-left.
class ScriptInputSource : public InputSource {
  public:
    void poll(std::vector<InputEvent>& out) override;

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

    /// True when nothing is queued for coming frames.
    bool idle() const { return frames_.empty(); }
    /// Drops everything queued.
    void clearQueue() { frames_.clear(); }

  private:
    /// The batch of events for `ahead` frames after the next one (0: the next frame).
    std::vector<InputEvent>& frame(std::size_t ahead);
    void push(InputEvent e, std::size_t ahead = 0) { frame(ahead).push_back(std::move(e)); }

    std::deque<std::vector<InputEvent>> frames_;
};

}  // namespace engine
