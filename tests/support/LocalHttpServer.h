#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

/// A real HTTP server on 127.0.0.1 (a free port) for the length of a test, serving fixed
/// routes; it can also stall or cut a response short, as a broken server would.
class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Answers GET `path` ("/allcomman.xml") with `body`.
    void serve(const std::string& path, std::string body, int status = 200);
    /// Accepts GET `path` and then sends nothing until the server stops.
    void stall(const std::string& path);
    /// Declares the whole length of `body` for GET `path` but sends only its first half.
    void truncate(const std::string& path, std::string body);

    /// "http://127.0.0.1:PORT/".
    std::string base() const;
    std::string url(const std::string& path) const { return base() + path.substr(1); }
    /// How many GETs of `path` arrived.
    int hits(const std::string& path) const;
    /// The bodies POSTed to `path`, in order (every POST is answered 204).
    std::vector<std::string> posted(const std::string& path) const;

  private:
    enum class Mode { Normal, Stall, Truncate };
    struct Route {
        Mode mode = Mode::Normal;
        int status = 200;
        std::string body;
    };
    void set(const std::string& path, Route route);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::vector<std::string>> posted_;
};

}  // namespace testing_support
