/*
 * Keeps one shared service for the process, creating a CurlHttp on the first current() when none
 * is installed, and holds the helpers for error text and address checks.
 */
#include "platform/services/Http.h"

#include <algorithm>
#include <cctype>

#include "platform/services/CurlHttp.h"

namespace services {

namespace {

std::shared_ptr<Http>& installed() {
    static std::shared_ptr<Http> http;
    return http;
}

}  // namespace

void Http::install(std::shared_ptr<Http> http) {
    installed() = std::move(http);
}

Http& Http::current() {
    auto& http = installed();
    if (!http) http = std::make_shared<CurlHttp>();
    return *http;
}

std::string Http::tooLargeError(std::size_t maxBytes) {
    // Only whole mebibytes are shortened: 67108864 gives 64 MiB, while 1572864, one and a half, is
    // given in bytes.
    if (maxBytes >= (1u << 20) && maxBytes % (1u << 20) == 0)
        return "response larger than " + std::to_string(maxBytes >> 20) + " MiB";
    return "response larger than " + std::to_string(maxBytes) + " bytes";
}

bool Http::supportedAddress(const std::string& url) {
    // The full :// is required, so a file address with a single slash is refused.
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "file";
}

}  // namespace services
