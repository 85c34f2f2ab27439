#include "content/ads/AdReport.h"

#include <nlohmann/json.hpp>

#include "monetisation/AdEventLog.h"

namespace content {

void addAdReportFields(nlohmann::json& report) {
    nlohmann::json ads = nlohmann::json::array();
    for (const AdEvent& e : AdEventLog::events()) {
        nlohmann::json line = {{"time", e.time}, {"kind", e.kind},       {"event", e.event},
                               {"page", e.page}, {"network", e.network}, {"result", e.result}};
        if (!e.asked.empty()) line["asked"] = e.asked;
        ads.push_back(std::move(line));
    }
    report["ads"] = std::move(ads);
}

}  // namespace content
