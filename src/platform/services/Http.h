#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/services/HttpRequest.h"

namespace services {

/// HTTP GET of text documents and pictures; http, https and file addresses. Requests run in
/// the background and finish on the main thread in a later frame (see HttpSystem).
class Http {
  public:
    static constexpr float kDefaultTimeoutSeconds = 20.0f;

    virtual ~Http() = default;
    /// Starts a GET of `url`, given up after `timeoutSeconds` of real time. A body longer
    /// than `maxBytes` (0: the service's own cap) ends the transfer with an error. Never
    /// null; a request that cannot start finishes with an error in the next frame.
    virtual std::shared_ptr<HttpRequest> get(const std::string& url,
                                             float timeoutSeconds = kDefaultTimeoutSeconds,
                                             std::size_t maxBytes = 0) = 0;

    /// Starts a POST of `body` (of type `contentType`) to the http or https address `url`;
    /// finishes like get(). Only web addresses are posted to.
    virtual std::shared_ptr<HttpRequest> post(const std::string& url, std::string body,
                                              const std::string& contentType,
                                              float timeoutSeconds = kDefaultTimeoutSeconds) = 0;

    /// The error text of a body over its cap of `maxBytes`.
    static std::string tooLargeError(std::size_t maxBytes);

    /// Makes `http` the current service (nullptr: back to the desktop one).
    static void install(std::shared_ptr<Http> http);
    /// The current service; the curl one unless another was installed.
    static Http& current();
    /// True for the address schemes the service fetches: http, https, file (any letter case).
    static bool supportedAddress(const std::string& url);
};

}  // namespace services
