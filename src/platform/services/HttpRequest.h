#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/core/Routine.h"

namespace services {

/// What a finished GET produced; filled on a worker thread, handed over whole.
struct HttpResult {
    int status = 0;     // HTTP status; 200 for a file read; 0 when nothing answered
    std::string body;   // the bytes received, also for error statuses
    std::string error;  // empty when the fetch succeeded with a 2xx status
};

/// One HTTP GET in flight or finished. Shared between whoever asked and the service; its
/// state changes only on the main thread, in HttpSystem::beginFrame of a later frame than the
/// one that asked, so a routine can wait with `co_await services::untilDone(request)`.
class HttpRequest {
  public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    /// True once the result has been delivered.
    bool done() const { return done_; }
    /// Done, no transport error and a 2xx status (a file read counts as 200).
    bool ok() const { return done_ && error_.empty(); }
    /// HTTP status code; 0 until done or when no server answered.
    int status() const { return result_.status; }
    /// The body as text (valid when done; may hold an error page).
    const std::string& text() const { return result_.body; }
    /// The body as bytes (pictures), a view of text().
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(result_.body.data()), result_.body.size()};
    }
    /// Why it failed, empty on success: a transport error or "HTTP <status>".
    const std::string& error() const { return error_; }

  private:
    friend class HttpSystem;
    void complete(HttpResult result);

    std::string url_;
    HttpResult result_;
    std::string error_;
    bool done_ = false;
};

/// Waits in a routine until `request` is done.
inline engine::WaitFor untilDone(std::shared_ptr<HttpRequest> request) {
    return engine::until([request = std::move(request)] { return request->done(); });
}

}  // namespace services
