#include "platform/engine/render/QualitySettings.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace engine {

PRIMAL_STATIC_RESET(QualitySettings,
                    QualitySettings::setQualityLevel(QualitySettings::kDefaultLevel));

const std::vector<QualityLevel>& QualitySettings::levels() {
    // Resolution is the big lever on a software rasteriser; draw and detail distances cut
    // vertex work on wide landscapes where fog hides the loss anyway.
    static const std::vector<QualityLevel> table = {
        {"Fastest", 0.50f, 150.0f, 40.0f, 2.0f, false, 1},
        {"Fast", 0.60f, 250.0f, 70.0f, 2.0f, false, 1},
        {"Simple", 0.75f, 400.0f, 120.0f, 1.5f, false, 1},
        {"Good", 1.00f, 600.0f, 200.0f, 1.0f, true, 1},
        {"Beautiful", 1.00f, 1000.0f, 350.0f, 0.5f, true, 2},
        {"Fantastic", 1.00f, 2000.0f, 0.0f, 0.0f, true, 4},
    };
    return table;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const auto& l : levels()) out.push_back(l.name);
    return out;
}

void QualitySettings::setQualityLevel(int level) {
    int clamped = std::clamp(level, 0, static_cast<int>(levels().size()) - 1);
    if (clamped != level)
        Log::error("QualitySettings: level " + std::to_string(level) + " is outside 0..5");
    level_ = clamped;
}

}  // namespace engine
