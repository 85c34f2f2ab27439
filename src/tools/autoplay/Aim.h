#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class ScriptInputSource;
}

namespace tools {

/// Turns the player's view onto a point by moving a finger over the open sky, one move a frame.
///
/// The look eases its view towards a target angle that the finger moves (the view covers
/// 2 x frame time of the remaining gap each frame). Waiting for the ease to settle after every
/// drag costs seconds per shot, so the controller asks each frame for the target angle that
/// makes the eased view land on the point on the next frame, and moves the finger by as much as
/// that needs, at most `kMaxStep` pixels a frame (a fast flick, not a teleport). What the look
/// really did is read back every frame, so a wrong guess of its gain only slows it down.
class Aim {
  public:
    static constexpr float kMaxStep = 150.0f;  // pixels a frame
    /// A player's finger: a steady drag rather than a flick.
    static constexpr float kHumanStep = 25.0f;  // pixels a frame

    explicit Aim(engine::ScriptInputSource& input) : input_(input) {}
    /// At a player's pace the finger moves at most `kHumanStep` pixels a frame.
    void setHumanPace(bool human) { human_ = human; }

    /// One frame of steering towards `point` (world). Returns false when there is no look to
    /// steer (no player, cameras off, or the look handed over to the final bullet).
    bool steer(glm::vec3 point);
    /// Keeps the finger where it is this frame (another finger is tapping a control).
    void hold() {}
    /// Lifts the finger, e.g. when the hunt pauses for a page.
    void letGo();

    /// Degrees between the view axis and the point at the last steer (yaw, pitch).
    glm::vec2 error() const { return error_; }
    /// Degrees the view still has to ease towards its own target angle.
    glm::vec2 lag() const { return lag_; }
    /// The point cannot be looked at: it is above or below the look's pitch limits.
    bool outOfReach() const { return outOfReach_; }
    /// The finger is down.
    bool fingerDown() const { return down_; }

  private:
    engine::ScriptInputSource& input_;
    bool down_ = false;
    int finger_ = 1;  // alternates between 1 and 2, so a new grab can start as the old one ends
    glm::vec2 at_{0.0f};
    glm::vec2 error_{0.0f};
    glm::vec2 lag_{0.0f};
    bool outOfReach_ = false;
    bool human_ = false;
};

/// Yaw to the right and pitch up of a direction, in degrees, the way the look counts them.
glm::vec2 lookAngles(glm::vec3 direction);
/// Degrees wrapped into (-180, 180].
float wrapDegrees(float degrees);

}  // namespace tools
