#pragma once
#include <nlohmann/json_fwd.hpp>

namespace content {

/// Adds "ads" to the run report: every ad load, show attempt and outcome of the run.
void addAdReportFields(nlohmann::json& report);
/// Adds "remote": each configuration document read in the run (shipped or fetched, applied
/// whole or stopped at an element) and the pacing values in force.
void addRemoteReportFields(nlohmann::json& report);
/// Adds "analytics": the latest events of the analytics, progression, crash and social
/// services, oldest first.
void addAnalyticsReportFields(nlohmann::json& report);

}  // namespace content
