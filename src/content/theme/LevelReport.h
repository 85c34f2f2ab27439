#pragma once
#include <nlohmann/json_fwd.hpp>

namespace content {

/// Adds the shell's fields to the headless run report: "levelselected", "gunindex" and, in a
/// mission, "level" with the timer text, the target and the kill and head-shot counts.
void addLevelReportFields(nlohmann::json& report);

}  // namespace content
