#pragma once
#include <map>
#include <vector>

#include "platform/services/Http.h"

namespace services {

/// The test HTTP service: answers from a table set up by the test and records every address
/// asked for. Answers arrive through HttpSystem in the next frame, like real ones; an address
/// with no answer set up fails as an unreachable host would.
class RecordingHttp : public Http {
  public:
    /// Answers also respect `maxBytes`, as the real service does.
    std::shared_ptr<HttpRequest> get(const std::string& url,
                                     float timeoutSeconds = kDefaultTimeoutSeconds,
                                     std::size_t maxBytes = 0) override;

    /// Records the body; answered from the same table as GETs.
    std::shared_ptr<HttpRequest> post(const std::string& url, std::string body,
                                      const std::string& contentType,
                                      float timeoutSeconds = kDefaultTimeoutSeconds) override;
    /// Every POST as (address, body), in order.
    const std::vector<std::pair<std::string, std::string>>& posts() const { return posts_; }

    /// Answers GETs of exactly `url` with `status` and `body`.
    void respond(const std::string& url, int status, std::string body);
    /// Fails GETs of exactly `url` with the transport error `error`.
    void fail(const std::string& url, std::string error);
    /// false: requests wait (not done) until completePending().
    void setAutoComplete(bool autoComplete) { autoComplete_ = autoComplete; }
    /// Hands every waiting request its answer (delivered in the next frame).
    void completePending();

    /// Every address asked for, in order.
    const std::vector<std::string>& requests() const { return requests_; }
    /// How often `url` was asked for.
    int requestCount(const std::string& url) const;

  private:
    struct Waiting {
        std::shared_ptr<HttpRequest> request;
        std::size_t maxBytes;
    };
    void answer(const Waiting& w) const;

    std::map<std::string, HttpResult> answers_;
    std::vector<std::string> requests_;
    std::vector<std::pair<std::string, std::string>> posts_;
    std::vector<Waiting> pending_;
    bool autoComplete_ = true;
};

}  // namespace services
