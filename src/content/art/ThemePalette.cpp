/*
 * Keeps one fixed table of landscape colour themes and works out ground colours from it. The table
 * is built on first use and then shared, so lookups by name and by number hand out references into
 * it rather than copies. An unknown name falls back to the first theme and a number wraps round.
 * The chosen theme colours terrain by mixing the two ground stops around a height, then fading the
 * result to rock as the slope rises.
 */
#include "content/art/ThemePalette.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/core/Log.h"

namespace content {

using engine::Log;

namespace {
// Turns 0..255 channels into 0..1 floats with full alpha, so 51 becomes 0.2. Values are not
// clamped.
constexpr glm::vec4 rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
}  // namespace

glm::vec4 ThemePalette::terrainColor(float h, float slope) const {
    // With no ground stops the loop is skipped and rock stands in, so an empty list still gives a
    // colour. A single stop is used at every height.
    glm::vec4 c = ground.empty() ? rock : ground.front().color;
    h = std::clamp(h, 0.0f, 1.0f);
    // Walks the stops in order, which works only while height01 increases. For the jungle stops
    // and h = 0.5, the pair 0.3 and 0.7 is picked and the mix factor is 0.2 / 0.4 = 0.5.
    for (std::size_t i = 1; i < ground.size(); ++i) {
        const GroundStop& a = ground[i - 1];
        const GroundStop& b = ground[i];
        if (h <= b.height01) {
            // Two stops at the same height would make the span zero; the small floor prevents a
            // division by zero.
            float span = std::max(b.height01 - a.height01, 1e-6f);
            c = glm::mix(a.color, b.color, std::clamp((h - a.height01) / span, 0.0f, 1.0f));
            break;
        }
        c = b.color;
    }
    // Grass clings to gentle slopes; cliffs show rock.
    float rockiness = std::clamp((slope - 0.25f) / 0.25f, 0.0f, 1.0f);
    // A slope up to 0.25 is pure ground, 0.375 is half rock and 0.5 or more is all rock.
    return glm::mix(c, rock, rockiness);
}

const std::vector<ThemePalette>& ThemePalette::all() {
    // The values are positional and follow the field order of the struct. Most fields share one
    // type, so swapping two of them there would swap colours here without a compile error.
    static const std::vector<ThemePalette> themes = {
        {"jungle",
         rgb(70, 130, 190),
         rgb(185, 215, 200),
         rgb(60, 70, 50),
         rgb(150, 180, 160),
         0.0060f,
         rgb(95, 110, 95),
         rgb(255, 240, 210),
         {{0.0f, rgb(60, 85, 40)},
          {0.3f, rgb(58, 110, 42)},
          {0.7f, rgb(40, 95, 38)},
          {1.0f, rgb(85, 105, 70)}},
         rgb(100, 95, 85),
         rgb(45, 120, 45),
         rgb(25, 75, 30),
         rgb(85, 60, 40),
         rgb(95, 150, 160),
         rgb(90, 255, 140),
         rgb(20, 60, 30),
         rgb(30, 75, 62),
         rgb(45, 120, 95)},
        {"desert canyon",
         rgb(80, 140, 210),
         rgb(235, 205, 165),
         rgb(150, 100, 70),
         rgb(225, 190, 150),
         0.0028f,
         rgb(120, 100, 85),
         rgb(255, 235, 200),
         {{0.0f, rgb(200, 160, 110)},
          {0.4f, rgb(205, 130, 80)},
          {0.8f, rgb(175, 95, 60)},
          {1.0f, rgb(210, 170, 120)}},
         rgb(150, 85, 55),
         rgb(120, 130, 70),
         rgb(85, 95, 50),
         rgb(110, 80, 55),
         rgb(60, 120, 140),
         rgb(255, 200, 90),
         rgb(70, 40, 20),
         rgb(115, 70, 38),
         rgb(160, 105, 50)},
        {"snowy mountains",
         rgb(90, 130, 185),
         rgb(210, 225, 240),
         rgb(170, 180, 190),
         rgb(205, 215, 230),
         0.0032f,
         rgb(120, 130, 150),
         rgb(240, 245, 255),
         {{0.0f, rgb(90, 110, 80)},
          {0.35f, rgb(130, 140, 125)},
          {0.6f, rgb(225, 230, 240)},
          {1.0f, rgb(250, 252, 255)}},
         rgb(105, 105, 115),
         rgb(40, 85, 60),
         rgb(25, 60, 45),
         rgb(80, 60, 45),
         rgb(170, 205, 230),
         rgb(120, 220, 255),
         rgb(20, 40, 70),
         rgb(50, 80, 135),
         rgb(75, 125, 175)},
        {"volcanic",
         rgb(60, 45, 50),
         rgb(180, 95, 60),
         rgb(50, 30, 25),
         rgb(120, 70, 55),
         0.0036f,
         rgb(90, 65, 60),
         rgb(255, 170, 120),
         {{0.0f, rgb(45, 40, 38)},
          {0.4f, rgb(70, 55, 45)},
          {0.8f, rgb(55, 40, 35)},
          {1.0f, rgb(120, 45, 25)}},
         rgb(35, 30, 30),
         rgb(70, 90, 40),
         rgb(45, 60, 30),
         rgb(60, 40, 30),
         rgb(230, 90, 20),
         rgb(255, 120, 60),
         rgb(60, 15, 10),
         rgb(95, 32, 22),
         rgb(150, 55, 30)},
        {"swamp",
         rgb(90, 110, 110),
         rgb(165, 175, 150),
         rgb(60, 65, 50),
         rgb(130, 140, 115),
         0.0105f,
         rgb(85, 95, 80),
         rgb(230, 230, 200),
         {{0.0f, rgb(55, 60, 40)},
          {0.3f, rgb(70, 85, 45)},
          {0.7f, rgb(80, 95, 50)},
          {1.0f, rgb(95, 100, 70)}},
         rgb(80, 75, 60),
         rgb(75, 100, 45),
         rgb(45, 65, 35),
         rgb(70, 55, 40),
         rgb(150, 170, 160),
         rgb(160, 255, 120),
         rgb(25, 45, 25),
         rgb(40, 82, 42),
         rgb(70, 135, 62)},
        {"savanna",
         rgb(75, 135, 205),
         rgb(230, 215, 175),
         rgb(140, 120, 80),
         rgb(215, 200, 165),
         0.0040f,
         rgb(115, 105, 90),
         rgb(255, 240, 205),
         {{0.0f, rgb(150, 140, 75)},
          {0.4f, rgb(185, 165, 85)},
          {0.8f, rgb(160, 140, 80)},
          {1.0f, rgb(140, 120, 85)}},
         rgb(130, 110, 90),
         rgb(95, 125, 55),
         rgb(65, 90, 40),
         rgb(95, 70, 45),
         rgb(70, 115, 130),
         rgb(255, 230, 120),
         rgb(60, 45, 20),
         rgb(110, 90, 42),
         rgb(150, 122, 62)},
    };
    return themes;
}

const ThemePalette& ThemePalette::named(std::string_view name) {
    for (const auto& t : all())
        if (t.name == name) return t;
    Log::error("ThemePalette: no theme named '" + std::string(name) + "'");
    return all().front();
}

const ThemePalette& ThemePalette::forTheme(int number) {
    const int n = static_cast<int>(all().size());
    // The remainder of a negative number is negative in C++, so n is added before the second
    // remainder. With six themes, 7 gives index 0, and 0 gives -1 + 6 = 5, the last theme.
    int i = ((number - 1) % n + n) % n;
    return all()[static_cast<std::size_t>(i)];
}

}  // namespace content
