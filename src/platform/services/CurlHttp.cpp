/*
 * Runs transfers on one worker thread through curl's multi interface. get() and post() put a job
 * into a locked queue and wake the worker; run() starts it, drives the active transfers together
 * and posts the outcome through HttpSystem. Requests refused early are answered through HttpSystem
 * as well, so callers see failures in one way. While the worker lives, other threads touch the
 * multi handle only to wake it, and the destructor joins the worker before freeing it.
 */
#include "platform/services/CurlHttp.h"

#include <curl/curl.h>
#include <strings.h>

#include <cmath>
#include <unordered_map>

#include "platform/engine/core/Log.h"
#include "platform/services/HttpSystem.h"

namespace services {

namespace {

// Held by unique_ptr in run(), so its address stays fixed while curl keeps pointers to it, its
// error buffer and its post body.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    std::string body;
    std::size_t maxBytes = CurlHttp::kMaxBodyBytes;
    std::string postBody;           // must outlive the transfer
    curl_slist* headers = nullptr;  // freed with the transfer
    bool tooLarge = false;
    bool file = false;
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
    }
    char errorText[CURL_ERROR_SIZE] = {};
};

// Called by curl on the worker thread, once per piece. With a cap of 1000 and 900 bytes held, a
// piece of 200 is refused whole. The flag tells finish() the cause, as curl itself reports only a
// write error.
std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // curl aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

// Query strings may carry tokens: logs keep only the scheme, host and path.
std::string forLog(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    auto start = out.find("://");
    auto at = out.find('@', start == std::string::npos ? 0 : start);
    auto slash = out.find('/', start == std::string::npos ? 0 : start + 3);
    if (start != std::string::npos && at != std::string::npos &&
        (slash == std::string::npos || at < slash))
        out.erase(start + 3, at - start - 2);
    return out;
}

}  // namespace

CurlHttp::CurlHttp() {
    // A static local, so curl's global setup runs once per process and later instances reuse its
    // result.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK) {
        engine::Log::error(std::string("------ HTTP: curl could not start: ") +
                           curl_easy_strerror(init));
        return;
    }
    multi_ = curl_multi_init();
    if (!multi_) {
        engine::Log::error("------ HTTP: curl could not start a transfer set");
        return;
    }
    // Started last, because run() reads multi_ at once.
    worker_ = std::thread(&CurlHttp::run, this);
}

CurlHttp::~CurlHttp() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends the worker's poll early; otherwise the join could wait up to a second.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (worker_.joinable()) worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> CurlHttp::get(const std::string& url, float timeoutSeconds,
                                           std::size_t maxBytes) {
    float seconds = timeoutSeconds > 0.0f ? timeoutSeconds : kDefaultTimeoutSeconds;
    // The caller can only lower the limit: 0 or a value above kMaxBodyBytes gives kMaxBodyBytes.
    std::size_t cap = maxBytes && maxBytes < kMaxBodyBytes ? maxBytes : kMaxBodyBytes;
    return queue(Job{
        std::make_shared<HttpRequest>(url), std::lround(seconds * 1000.0f), cap, false, {}, {}});
}

std::shared_ptr<HttpRequest> CurlHttp::post(const std::string& url, std::string body,
                                            const std::string& contentType, float timeoutSeconds) {
    float seconds = timeoutSeconds > 0.0f ? timeoutSeconds : kDefaultTimeoutSeconds;
    auto request = std::make_shared<HttpRequest>(url);
    // Refused here because queue() accepts file addresses, which get() may fetch.
    if (::strncasecmp(url.c_str(), "file:", 5) == 0) {
        HttpSystem::ensureRunning();
        HttpSystem::post(request, HttpResult{0, {}, "only web addresses are posted to"});
        return request;
    }
    return queue(Job{request, std::lround(seconds * 1000.0f), kMaxBodyBytes, true, std::move(body),
                     contentType});
}

std::shared_ptr<HttpRequest> CurlHttp::queue(Job job) {
    // Own copy of the pointer: the job is moved into the queue below, yet `url` and the return
    // value still need the request.
    std::shared_ptr<HttpRequest> request = job.request;
    const std::string& url = request->url();
    HttpSystem::ensureRunning();
    if (!supportedAddress(url)) {
        engine::Log::warning("------ HTTP: refused \"" + forLog(url) +
                             "\": only http, https and file addresses are fetched");
        HttpSystem::post(request, HttpResult{0, {}, "unsupported address"});
        return request;
    }
    if (!multi_) {
        HttpSystem::post(request, HttpResult{0, {}, "HTTP is unavailable"});
        return request;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return request;
}

void CurlHttp::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Keyed by curl's handle, which is all a completion message offers to find the transfer.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;

    auto start = [&](Job& job) {
        auto t = std::make_unique<Transfer>();
        t->request = job.request;
        t->maxBytes = job.maxBytes;
        const std::string& url = job.request->url();
        t->file = ::strncasecmp(url.c_str(), "file:", 5) == 0;
        CURL* easy = curl_easy_init();
        if (!easy) {
            HttpSystem::post(job.request, HttpResult{0, {}, "out of memory"});
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the line above: a web server must not redirect a request to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMs);
        // Connecting gets at most 10 seconds of the total: a 30 s limit gives 10 s, a 5 s limit
        // gives 5 s.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(job.timeoutMs, 10000L));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM in a threaded program
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "PrimalScope/1.0");
        // A declared length over the cap is refused before any of the body is read.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        if (job.post) {
            // curl does not copy the data given as POSTFIELDS, so the body moves into the Transfer
            // first. The explicit size lets it contain zero bytes.
            t->postBody = std::move(job.body);
            t->headers = curl_slist_append(nullptr, ("Content-Type: " + job.contentType).c_str());
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postBody.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t->postBody.size()));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            HttpSystem::post(job.request, HttpResult{0, {}, "could not start the transfer"});
            return;
        }
        active.emplace(easy, std::move(t));
    };

    auto finish = [&](CURL* easy, CURLcode code) {
        auto it = active.find(easy);
        if (it == active.end()) return;
        Transfer& t = *it->second;
        HttpResult result;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        if (code == CURLE_OK) {
            // File transfers have no HTTP status, so success is reported as 200 and callers can
            // test both kinds alike.
            if (t.file && result.status == 0) result.status = 200;
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result.error = tooLargeError(t.maxBytes);
        } else {
            // curl's detailed text may be empty; the general text for the code then takes its
            // place.
            result.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        }
        // Moved on failure too, so a failed result can carry the part received so far.
        result.body = std::move(t.body);
        HttpSystem::post(t.request, std::move(result));
        // The handle goes before its Transfer, since it still points at the buffers and header
        // list there. `t` is invalid after the erase.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        active.erase(it);
    };

    for (;;) {
        std::deque<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Takes the whole queue at once, so the lock is not held while transfers start.
            jobs.swap(queue_);
        }
        for (Job& job : jobs) start(job);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        // finish() removes the handle, which invalidates `msg`; the result code is therefore
        // passed by value.
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
        // Sleeps until there is network activity, a wakeup or at most a second. curl remembers a
        // wakeup sent before the poll begins, so a job queued after the swap is not delayed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Transfers cut off by stopping post no result. Their handles are freed while `active` still
    // holds the buffers they point to.
    for (auto& [easy, t] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace services
