/*
 * Turns the run's ad events, configuration reads and analytics events into JSON blocks of the run
 * report. The three entry points work independently: one copies its log whole, one sums up the
 * loader's read records and the manager's values, and one shows the tail of its log. They read
 * shared state as it stands at the call, so a report made while a fetch is running shows that
 * moment.
 */
#include "content/ads/AdReport.h"

#include <nlohmann/json.hpp>

#include "monetisation/AdEventLog.h"
#include "monetisation/XMLLoadHandler.h"
#include "platform/services/analytics/EventLog.h"
#include "shell/AdManager.h"

namespace content {

void addAdReportFields(nlohmann::json& report) {
    nlohmann::json ads = nlohmann::json::array();
    for (const AdEvent& e : AdEventLog::events()) {
        nlohmann::json line = {{"time", e.time}, {"kind", e.kind},       {"event", e.event},
                               {"page", e.page}, {"network", e.network}, {"result", e.result}};
        // An absent key marks an event for which nothing was recorded here.
        if (!e.asked.empty()) line["asked"] = e.asked;
        ads.push_back(std::move(line));
    }
    report["ads"] = std::move(ads);
}

namespace {

nlohmann::json recordJson(const XMLLoadHandler::Documentrecord& r) {
    nlohmann::json line = {{"document", r.document},
                           {"source", XMLLoadHandler::Sourcename(r.source)},
                           {"address", r.address}};
    // The order matters: a read that applied nothing may also not be whole, and must not be shown
    // as stopped part-way.
    if (!r.applied)
        line["result"] = "not applied";
    else if (r.whole)
        line["result"] = "applied whole";
    else
        line["result"] = "stopped at " + r.stoppedat;
    if (!r.reason.empty()) line["reason"] = r.reason;
    return line;
}

}  // namespace

void addRemoteReportFields(nlohmann::json& report) {
    const AdManager* m = AdManager::instance;
    const XMLLoadHandler* loader = XMLLoadHandler::instance;
    // Without both objects the remote block is missing from the report instead of being empty.
    if (!m || !loader) return;
    nlohmann::json remote;
    remote["base"] = m->Remotebaseurl;
    nlohmann::json reads = nlohmann::json::array();
    // Per document, the read whose values are in force: the last that applied anything.
    nlohmann::json inForce = nlohmann::json::object();
    for (const auto& r : loader->Records) {
        reads.push_back(recordJson(r));
        // The first read stands in until one applies. Reads that failed, applied, failed end with
        // the second; two failures end with the first.
        if (r.applied || !inForce.contains(r.document)) inForce[r.document] = recordJson(r);
    }
    remote["documents"] = std::move(inForce);
    remote["reads"] = std::move(reads);
    remote["fetching"] = loader->Fetching;
    remote["values"] = {{"RotationAdsList", m->RotationAdsList},
                        {"RotationVideoAdsList", m->RotationVideoAdsList},
                        {"AdInPages", m->AdInPages},
                        {"AdsStartFromSession", m->AdsStartFromSession},
                        {"RatingPopInLevels", m->RatingPopInLevels},
                        {"SharingPopInLevels", m->SharingPopInLevels}};
    // Empty slots are not counted, so this can be lower than the list's length.
    int pictures = 0;
    for (const auto& p : m->MgImgList) pictures += p ? 1 : 0;
    remote["crosspromotion"] = {{"menuad", m->menuAdImg != nullptr},
                                {"menuadlink", m->MenuAdLinkTo},
                                {"moregames", m->MgImgLinkList.size()},
                                {"moregamespictures", pictures}};
    report["remote"] = std::move(remote);
}

void addAnalyticsReportFields(nlohmann::json& report) {
    constexpr std::size_t kShown = 40;
    const auto& events = services::EventLog::current().recent();
    nlohmann::json out = nlohmann::json::array();
    // With 100 events this starts at 60; with 12 it starts at 0, and the test keeps the unsigned
    // subtraction from wrapping round.
    std::size_t from = events.size() > kShown ? events.size() - kShown : 0;
    for (std::size_t i = from; i < events.size(); ++i) {
        const auto& e = events[i];
        nlohmann::json parameters = nlohmann::json::object();
        for (const auto& [k, v] : e.parameters) parameters[k] = v;
        out.push_back({{"time", e.time},
                       {"service", e.service},
                       {"name", e.name},
                       {"parameters", std::move(parameters)}});
    }
    report["analytics"] = std::move(out);
}

}  // namespace content
