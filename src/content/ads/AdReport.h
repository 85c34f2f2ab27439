#pragma once
#include <nlohmann/json_fwd.hpp>

namespace content {

/// Adds "ads" to the run report: every ad load, show attempt and outcome of the run.
void addAdReportFields(nlohmann::json& report);

}  // namespace content
