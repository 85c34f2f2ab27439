#pragma once
#include <nlohmann/json_fwd.hpp>

namespace content {

/// Adds what the menu and loading scenes show to the run report: the open pages, the selected
/// mission and gun, quality and sound, and the loading screen's target.
void addMenuReportFields(nlohmann::json& report);

}  // namespace content
