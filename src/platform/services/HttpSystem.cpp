/*
 * Carries finished HTTP results from whichever thread posts them to the thread that runs the
 * frame. post() queues a request with its result under a mutex, and deliver(), run by beginFrame,
 * empties the queue and completes each request.
 */
#include "platform/services/HttpSystem.h"

#include <mutex>
#include <utility>
#include <vector>

namespace services {

namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResult>> results;
};

Inbox& inbox() {
    static Inbox box;
    return box;
}

}  // namespace

void HttpSystem::beginFrame(float) {
    deliver();
}

void HttpSystem::post(std::shared_ptr<HttpRequest> request, HttpResult result) {
    Inbox& box = inbox();
    std::lock_guard lock(box.mutex);
    box.results.emplace_back(std::move(request), std::move(result));
}

void HttpSystem::ensureRunning() {
    if (engine::Engine::exists()) engine::Engine::current().system<HttpSystem>();
}

void HttpSystem::deliver() {
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResult>> ready;
    {
        Inbox& box = inbox();
        std::lock_guard lock(box.mutex);
        // Swapping keeps the lock brief and lets complete() run unlocked; results posted meanwhile
        // wait for the next delivery.
        ready.swap(box.results);
    }
    for (auto& [request, result] : ready) request->complete(std::move(result));
}

}  // namespace services
