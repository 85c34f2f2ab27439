/*
 * Runs an httplib server on a loopback port in its own thread and answers GETs from a route table
 * that can change while it runs. The GET handler records the hit and picks the route, then answers
 * according to the route's mode; the POST handler stores the body. The maps are shared between the
 * calling thread and the server's threads, so every access holds mutex_. The destructor has to
 * release stalled handlers before it stops the server and joins the thread.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>

namespace testing_support {

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) {
    // One request per connection: a kept-alive connection would hold the server's stop for
    // its whole idle time-out.
    server_->set_keep_alive_max_count(1);
    server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        Route route;
        {
            // The lock covers only the lookup and the copy of the route. Held during a stall, it
            // would block set(), hits() and every other request.
            std::lock_guard lock(mutex_);
            // Counted before the lookup, so a path without a route still shows up in hits().
            ++hits_[req.path];
            auto it = routes_.find(req.path);
            if (it == routes_.end()) {
                res.status = 404;
                return;
            }
            route = it->second;
        }
        switch (route.mode) {
            case Mode::Normal:
                res.status = route.status;
                res.set_content(route.body, "application/octet-stream");
                break;
            case Mode::Stall:
                while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                res.status = 503;
                break;
            case Mode::Truncate: {
                // The provider runs after this handler has returned and its route is gone, so the
                // lambda shares ownership of the body.
                auto body = std::make_shared<std::string>(route.body);
                res.set_content_provider(
                    body->size(), "application/octet-stream",
                    [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        // For a 10-byte body the first call sends 5 bytes; the next comes with
                        // offset 5 and returns false, which aborts the response with 5 declared
                        // bytes missing.
                        if (offset > 0) return false;  // the connection drops mid-body
                        sink.write(body->data(), body->size() / 2);
                        return true;
                    });
                break;
            }
        }
    });
    server_->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        posted_[req.path].push_back(req.body);
        res.status = 204;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    // The socket listens from the bind on, so requests queue until the loop accepts them.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs is lost and the join would wait for ever: wait for it.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    // Must come before the join: a stalled handler loops until this is set, and the server's loop
    // cannot finish while a handler is running.
    stopping_ = true;
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LocalHttpServer::set(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier route for the path; a request that has already copied the old one
    // finishes with it.
    routes_[path] = std::move(route);
}

void LocalHttpServer::serve(const std::string& path, std::string body, int status) {
    set(path, {Mode::Normal, status, std::move(body)});
}

void LocalHttpServer::stall(const std::string& path) {
    set(path, {Mode::Stall, 200, {}});
}

void LocalHttpServer::truncate(const std::string& path, std::string body) {
    set(path, {Mode::Truncate, 200, std::move(body)});
}

std::string LocalHttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

int LocalHttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::vector<std::string> LocalHttpServer::posted(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = posted_.find(path);
    return it == posted_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace testing_support
