#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "platform/engine/render/Material.h"

namespace engine {

/// Scene-wide look: sky, fog and ambient light. They belong to the scene being played: every
/// scene load starts from the defaults before its builder runs (and so does a new run).
struct RenderSettings {
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    /// The sky material: "_TopColor", "_HorizonColor" and "_GroundColor" make a vertical
    /// gradient that "_Tint" multiplies. Cameras that clear to the sky draw it.
    static std::shared_ptr<Material> skybox;
    static bool fog;
    static glm::vec4 fogColor;
    static FogMode fogMode;
    static float fogDensity;        // per metre, exponential modes
    static float fogStartDistance;  // metres, linear mode
    static float fogEndDistance;    // metres, linear mode
    static glm::vec4 ambientLight;  // added to the sun's light on lit materials

    /// Sets the sky gradient colours on the skybox material (made when missing).
    static void setSkyColors(const glm::vec4& top, const glm::vec4& horizon);
    /// The skybox's "_Tint", or white when there is no skybox.
    static glm::vec4 skyTint();
    static void setSkyTint(const glm::vec4& tint);
    /// Fraction (0..1) of a surface's own colour left after fog at `distance` metres.
    static float fogFactor(float distance);
    /// Back to the defaults of a new run.
    static void reset();
};

}  // namespace engine
