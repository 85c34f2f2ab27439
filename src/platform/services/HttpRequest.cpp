/*
 * Stores a delivered result and turns a non-2xx status without a transport error into error text:
 * 404 gives "HTTP 404".
 */
#include "platform/services/HttpRequest.h"

namespace services {

void HttpRequest::complete(HttpResult result) {
    result_ = std::move(result);
    error_ = result_.error;
    if (error_.empty() && (result_.status < 200 || result_.status > 299))
        error_ = "HTTP " + std::to_string(result_.status);
    done_ = true;
}

}  // namespace services
