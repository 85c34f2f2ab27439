#include "platform/services/RecordingHttp.h"

#include <algorithm>

#include "platform/services/HttpSystem.h"

namespace services {

std::shared_ptr<HttpRequest> RecordingHttp::get(const std::string& url, float) {
    auto request = std::make_shared<HttpRequest>(url);
    HttpSystem::ensureRunning();
    requests_.push_back(url);
    if (autoComplete_)
        answer(request);
    else
        pending_.push_back(request);
    return request;
}

void RecordingHttp::respond(const std::string& url, int status, std::string body) {
    answers_[url] = HttpResult{status, std::move(body), {}};
}

void RecordingHttp::fail(const std::string& url, std::string error) {
    answers_[url] = HttpResult{0, {}, std::move(error)};
}

void RecordingHttp::completePending() {
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& request : waiting) answer(request);
}

int RecordingHttp::requestCount(const std::string& url) const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), url));
}

void RecordingHttp::answer(const std::shared_ptr<HttpRequest>& request) const {
    auto it = answers_.find(request->url());
    if (it == answers_.end())
        HttpSystem::post(request, HttpResult{0, {}, "could not resolve host (no answer set up)"});
    else
        HttpSystem::post(request, it->second);
}

}  // namespace services
