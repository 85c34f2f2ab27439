/*
 * Holds the scene-wide sky, fog and ambient light as static fields, fills them with defaults, and
 * answers how much of a surface's colour survives the fog. reset() is the one place that restores
 * the whole set; start-up, a new run and a scene load all go through it. The sky setters change
 * the current skybox material in place, so whoever shares that material sees the new colours too.
 */
#include "platform/engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/StaticState.h"

namespace engine {

// reset() repeats these defaults and runs during start-up, so its values win: change both
// together.
std::shared_ptr<Material> RenderSettings::skybox;
bool RenderSettings::fog = false;
glm::vec4 RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
RenderSettings::FogMode RenderSettings::fogMode = RenderSettings::FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
glm::vec4 RenderSettings::ambientLight{0.35f, 0.37f, 0.42f, 1.0f};

namespace {
std::shared_ptr<Material> defaultSky() {
    auto sky = Material::make("Default-Skybox");
    sky->setColor("_TopColor", {0.25f, 0.45f, 0.80f, 1.0f});
    sky->setColor("_HorizonColor", {0.75f, 0.85f, 0.95f, 1.0f});
    sky->setColor("_GroundColor", {0.40f, 0.38f, 0.36f, 1.0f});
    sky->setColor("_Tint", {1.0f, 1.0f, 1.0f, 1.0f});
    return sky;
}
}  // namespace

void RenderSettings::reset() {
    // A new material instead of recolouring the old one: a scene may have replaced the skybox, and
    // other holders of the old one keep it as it was.
    skybox = defaultSky();
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.35f, 0.37f, 0.42f, 1.0f};
}

PRIMAL_STATIC_RESET(RenderSettings, RenderSettings::reset());
PRIMAL_SCENE_RESET(RenderSettings, RenderSettings::reset());
// Static initialisation within one file runs top to bottom, so this has to stay below the fields
// it fills. The bool exists only to get the call made.
static const bool kSkyReady = (RenderSettings::reset(), true);

void RenderSettings::setSkyColors(const glm::vec4& top, const glm::vec4& horizon) {
    if (!skybox) skybox = defaultSky();
    skybox->setColor("_TopColor", top);
    skybox->setColor("_HorizonColor", horizon);
}

// A skybox without a "_Tint" property also counts as white, which leaves a multiplied colour
// unchanged.
glm::vec4 RenderSettings::skyTint() {
    return skybox && skybox->hasProperty("_Tint") ? skybox->getColor("_Tint") : glm::vec4(1.0f);
}

void RenderSettings::setSkyTint(const glm::vec4& tint) {
    if (!skybox) skybox = defaultSky();
    skybox->setColor("_Tint", tint);
}

float RenderSettings::fogFactor(float d) {
    if (!fog) return 1.0f;
    // A negative distance counts as zero, so it gets the same fog as the camera's own position.
    d = std::max(0.0f, d);
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // Start and end that coincide or are swapped would divide by zero or turn the ramp
            // round; fog then becomes a hard step at the end distance.
            if (span <= 1e-6f) return d < fogEndDistance ? 1.0f : 0.0f;
            // From 0 to 300 m, a surface at 75 m keeps 225 / 300 = 0.75 of its colour.
            return std::clamp((fogEndDistance - d) / span, 0.0f, 1.0f);
        }
        case FogMode::Exponential:
            return std::clamp(std::exp(-fogDensity * d), 0.0f, 1.0f);
        case FogMode::ExponentialSquared: {
            // Squaring keeps near things clearer: at density 0.01 and 50 m this leaves exp(-0.25),
            // about 0.78, where the plain exponential leaves 0.61. At 100 m both leave 0.37.
            float x = fogDensity * d;
            return std::clamp(std::exp(-x * x), 0.0f, 1.0f);
        }
    }
    return 1.0f;
}

}  // namespace engine
