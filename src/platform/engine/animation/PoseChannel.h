#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace engine {

/// One procedural motion of a bone over a state or clip: a sine wave or a one-way ramp that
/// turns the bone about, or moves it along, an axis. Built as data (designated initialisers).
struct PoseChannel {
    enum class Kind {
        Rotate,  // about `axis` in the bone's own frame, degrees
        Move,    // along `axis` in the parent's frame (local position), units
    };
    enum class Shape {
        Sine,  // offset + amplitude * sin(2 pi (frequency * t + phase))
        Ramp,  // offset + amplitude * smoothstep((t - phase) * frequency), held at the end
    };

    std::string bone{};  // child path below the posed object ("Anky/root/neck0"); empty: itself
    Kind kind = Kind::Rotate;
    Shape shape = Shape::Sine;
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float amplitude = 0.0f;  // degrees or units
    float frequency = 1.0f;  // Sine: cycles per loop (whole numbers loop seamlessly); Ramp: 1 /
                             // the fraction of the loop the ramp takes
    float phase = 0.0f;      // Sine: cycles; Ramp: normalised time it starts
    float offset = 0.0f;     // degrees or units, always added

    /// The channel's value at normalised time `t`: within the loop for looping states, held
    /// at 1 past the end of one that does not loop.
    float sample(float t, bool loop) const;
};

}  // namespace engine
