/*
 * Answers HTTP requests from a table keyed by exact URL, without a network. get() and post() log
 * the call, then either answer at once or park the request for completePending(). Either way
 * answer() only queues the result with HttpSystem, so the request becomes done at a later
 * delivery.
 */
#include "platform/services/RecordingHttp.h"

#include <algorithm>

#include "platform/services/HttpSystem.h"

namespace services {

std::shared_ptr<HttpRequest> RecordingHttp::get(const std::string& url, float,
                                                std::size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>(url);
    HttpSystem::ensureRunning();
    requests_.push_back(url);
    if (autoComplete_)
        answer({request, maxBytes});
    else
        pending_.push_back({request, maxBytes});
    return request;
}

std::shared_ptr<HttpRequest> RecordingHttp::post(const std::string& url, std::string body,
                                                 const std::string&, float) {
    auto request = std::make_shared<HttpRequest>(url);
    HttpSystem::ensureRunning();
    // POSTs are logged here and not in requests_, so requestCount() counts GETs alone.
    posts_.emplace_back(url, std::move(body));
    if (autoComplete_)
        answer({request, 0});
    else
        pending_.push_back({request, 0});
    return request;
}

void RecordingHttp::respond(const std::string& url, int status, std::string body) {
    answers_[url] = HttpResult{status, std::move(body), {}};
}

void RecordingHttp::fail(const std::string& url, std::string error) {
    answers_[url] = HttpResult{0, {}, std::move(error)};
}

void RecordingHttp::completePending() {
    // The list is emptied before answering, so each waiting request is answered once.
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& w : waiting) answer(w);
}

int RecordingHttp::requestCount(const std::string& url) const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), url));
}

// The table is read when answering, not when asking, so respond() can still set the answer for a
// parked request. With maxBytes 10, a 10-byte body passes and an 11-byte one becomes an error that
// keeps the status but drops the body; 0 means no limit.
void RecordingHttp::answer(const Waiting& w) const {
    auto it = answers_.find(w.request->url());
    if (it == answers_.end())
        HttpSystem::post(w.request, HttpResult{0, {}, "could not resolve host (no answer set up)"});
    else if (w.maxBytes && it->second.body.size() > w.maxBytes)
        HttpSystem::post(w.request, HttpResult{it->second.status, {}, tooLargeError(w.maxBytes)});
    else
        HttpSystem::post(w.request, it->second);
}

}  // namespace services
