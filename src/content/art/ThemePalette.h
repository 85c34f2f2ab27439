#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The colours of one landscape theme, for content to build its sky, fog, terrain and props.
struct ThemePalette {
    struct GroundStop {
        float height01;  // 0 lowest .. 1 highest terrain sample
        glm::vec4 color;
    };

    std::string name;
    glm::vec4 skyTop, skyHorizon, skyGround;
    glm::vec4 fog;
    float fogDensity;  // exp² density that suits the theme's view distances, per metre
    glm::vec4 ambient, sun;
    std::vector<GroundStop> ground;  // increasing height01
    glm::vec4 rock;                  // steep slopes
    glm::vec4 foliage, foliageDark, trunk;
    glm::vec4 water;
    glm::vec4 xraySkyTint, xrayFog;                    // the x-ray look of this theme
    glm::vec4 xrayGround{0.25f, 0.45f, 0.75f, 1.0f};   // terrain tint in the x-ray look
    glm::vec4 xrayScenery{0.30f, 0.55f, 0.85f, 1.0f};  // trees, rocks and water in it

    /// Ground colour at a normalised height, blended towards rock on steep slopes
    /// (slope 0 flat .. 1 vertical); fits MeshBuilder::terrain's colour function.
    glm::vec4 terrainColor(float height01, float slope) const;

    /// The built-in themes: "jungle", "desert canyon", "snowy mountains", "volcanic",
    /// "swamp", "savanna".
    static const std::vector<ThemePalette>& all();
    /// The theme of that name, or the first one (with a log line) when unknown.
    static const ThemePalette& named(std::string_view name);
    /// Theme by number, wrapping around (content numbers its themes from 1).
    static const ThemePalette& forTheme(int number);
};

}  // namespace content
