#pragma once
#include <deque>
#include <mutex>
#include <thread>

#include "platform/services/Http.h"

namespace services {

/// The desktop HTTP service: libcurl on one worker thread that runs every transfer at once.
/// Redirects are followed (at most 5) to http and https addresses only, so a remote document
/// can never make the game read a local file. Bodies above 64 MiB are refused.
class CurlHttp : public Http {
  public:
    static constexpr std::size_t kMaxBodyBytes = 64u << 20;

    CurlHttp();
    /// Stops the worker; transfers still running are dropped unfinished.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url,
                                     float timeoutSeconds = kDefaultTimeoutSeconds,
                                     std::size_t maxBytes = 0) override;
    std::shared_ptr<HttpRequest> post(const std::string& url, std::string body,
                                      const std::string& contentType,
                                      float timeoutSeconds = kDefaultTimeoutSeconds) override;

  private:
    struct Job {
        std::shared_ptr<HttpRequest> request;
        long timeoutMs;
        std::size_t maxBytes;
        bool post = false;
        std::string body;         // POST only
        std::string contentType;  // POST only
    };
    std::shared_ptr<HttpRequest> queue(Job job);
    void run();

    std::mutex mutex_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    std::thread worker_;
};

}  // namespace services
