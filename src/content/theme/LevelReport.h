#pragma once
#include <nlohmann/json_fwd.hpp>

namespace content {

/// Adds the shell's fields to the headless run report: "levelselected", "gunindex" and, in a
/// mission, "level" with the timer text, the target, the kill and head-shot counts, the scope
/// state ("zoom"), the shots fired, the carried gun's magazine ("currentammo") and reserve
/// ("ammo"), and the player's health ("hitpoints").
void addLevelReportFields(nlohmann::json& report);

}  // namespace content
