/*
 * Tests the HTTP client against local files and a small loopback server, then tests routines that
 * wait on a recorded answer. Requests work in the background, but their results are handed over
 * only while a frame is stepped, so the curl cases go through stepUntilDone, which mixes frames
 * with short sleeps. The server runs one accepting thread plus one thread per connection, which
 * share a stop flag and a list of threads. The last case replaces the global HTTP service and has
 * to put it back.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/engine/core/Log.h"
#include "platform/services/CurlHttp.h"
#include "platform/services/RecordingHttp.h"
#include "support/World.h"

using services::HttpRequest;
using testing_support::World;

namespace {

// A small HTTP/1.0 server on 127.0.0.1 with fixed routes, one thread per connection.
class TestServer {
  public:
    // The accepting thread starts last, once the socket is listening and the port is known,
    // because serve() uses listener_ straight away and url() needs port_.
    TestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so test runs side by side don't collide;
        // getsockname below reads back which one it was.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters: joining the accepting thread first means no connection can be added while
    // the list is walked. The handlers don't take mutex_, so joining them with it held can't
    // deadlock. The socket is closed only when no thread uses it.
    ~TestServer() {
        stop_ = true;
        thread_.join();
        std::lock_guard lock(mutex_);
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Gives 512 bytes that run through 0 to 255 twice. The zero bytes and the values above 127
    // would expose a body cut short or converted as text.
    static std::string picture() {
        std::string bytes;
        for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>(i & 0xff));
        return bytes;
    }

  private:
    void serve() {
        while (!stop_) {
            // The 50 ms limit makes the loop look at stop_ again even when nobody connects; a
            // blocking accept would hang the destructor.
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, fd] { handle(fd); });
        }
    }
    void handle(int fd) {
        std::string request;
        char buf[1024];
        // A request may arrive in several pieces, so keep reading until the blank line that ends
        // the headers.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // Skips the four characters of "GET " and takes everything up to the next space. For "GET
        // /text HTTP/1.1" that space is at 9, so 9 - 4 = 5 characters give "/text".
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        std::string head = "HTTP/1.0 200 OK\r\n", body;
        if (path == "/text") {
            body = "<config><common AdDelay=\"30\"/></config>";
        } else if (path == "/picture") {
            body = picture();
        } else if (path == "/to-file") {
            head = "HTTP/1.0 302 Found\r\nLocation: file:///etc/hostname\r\n";
        } else if (path == "/slow") {
            // Holds the answer for up to 100 x 50 ms = 5 s, in short sleeps so that a stopping
            // server doesn't have to wait it out.
            for (int i = 0; i < 100 && !stop_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            body = "late";
        } else {
            head = "HTTP/1.0 404 Not Found\r\n";
            body = "not here";
        }
        std::string response = head + "Content-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
        std::size_t sent = 0;
        // send may take only part of the data, so go on from where it stopped. MSG_NOSIGNAL turns
        // a client that has hung up, as after the timeout test, into an error instead of a fatal
        // SIGPIPE.
        while (sent < response.size()) {
            ssize_t n = ::send(fd, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    // Written by the thread that destroys the server and read by the accepting and connection
    // threads, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Guards connections_, which the accepting thread fills and the destructor walks.
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

// Steps frames (with a little real time between them) until the request is done.
bool stepUntilDone(World& world, const std::shared_ptr<HttpRequest>& r, int maxFrames = 1000) {
    // With the default of 1000 frames this sleeps for up to about 5 s before giving up, so a lost
    // request fails the test instead of hanging it.
    for (int i = 0; i < maxFrames && !r->done(); ++i) {
        world.step();
        if (!r->done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return r->done();
}

TEST(Http, FileAddressIsReadAndArrivesOnlyInAFrame) {
    World world;
    services_test::TempDir dir;
    services_test::writeFile(dir / "allcomman.xml", "<ads PlayAdDelay=\"40\"/>");
    services::CurlHttp http;
    auto r = http.get("file://" + (dir / "allcomman.xml").string());
    // Gives the background read ample time to finish. No frame is stepped meanwhile, so done()
    // must still be false.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(r->done());  // finished in the background, but handed over only by a frame
    ASSERT_TRUE(stepUntilDone(world, r));
    EXPECT_TRUE(r->ok());
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->text(), "<ads PlayAdDelay=\"40\"/>");
}

TEST(Http, MissingFileAndUnsupportedSchemeFail) {
    World world;
    services::CurlHttp http;
    auto missing = http.get("file:///no/such/folder/allcomman.xml");
    // A refused scheme still yields a request that finishes with an error, so callers handle it
    // like a failed transfer.
    auto ftp = http.get("ftp://127.0.0.1/x");
    ASSERT_TRUE(stepUntilDone(world, missing));
    ASSERT_TRUE(stepUntilDone(world, ftp));
    EXPECT_FALSE(missing->ok());
    EXPECT_FALSE(missing->error().empty());
    EXPECT_EQ(missing->status(), 0);
    EXPECT_FALSE(ftp->ok());
    EXPECT_TRUE(engine::Log::contains("refused \"ftp://127.0.0.1/x\""));
}

TEST(Http, ServerAnswersArriveWithStatusAndBody) {
    World world;
    TestServer server;
    services::CurlHttp http;
    struct Case {
        const char* path;
        bool ok;
        int status;
        std::string body;
        std::string error;
    };
    const Case cases[] = {
        {"/text", true, 200, "<config><common AdDelay=\"30\"/></config>", ""},
        {"/picture", true, 200, TestServer::picture(), ""},
        {"/missing", false, 404, "not here", "HTTP 404"},
    };
    std::vector<std::shared_ptr<HttpRequest>> requests;
    // The requests are started together before the first is waited for, so they also show that
    // answers aren't mixed up.
    for (const Case& c : cases) requests.push_back(http.get(server.url(c.path)));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        ASSERT_TRUE(stepUntilDone(world, requests[i]));
        EXPECT_EQ(requests[i]->ok(), cases[i].ok);
        EXPECT_EQ(requests[i]->status(), cases[i].status);
        EXPECT_EQ(requests[i]->text(), cases[i].body);
        EXPECT_EQ(requests[i]->error(), cases[i].error);
    }
    // Byte 255 must read as 255, not as a negative char, and byte 256 starts the second round at
    // 0.
    auto bytes = requests[1]->bytes();
    ASSERT_EQ(bytes.size(), 512u);
    EXPECT_EQ(bytes[255], 255);
    EXPECT_EQ(bytes[256], 0);
}

TEST(Http, TimeoutAndARedirectToALocalFileFail) {
    World world;
    TestServer server;
    services::CurlHttp http;
    // The limit of 0.3 s is far below the 5 s hold, and the 400 frames allowed below sleep for
    // only about 2 s, so the request has to end by its timeout and not by the late answer.
    auto slow = http.get(server.url("/slow"), 0.3f);
    auto toFile = http.get(server.url("/to-file"));
    ASSERT_TRUE(stepUntilDone(world, slow, 400));  // the server holds it for 5 s
    ASSERT_TRUE(stepUntilDone(world, toFile));
    EXPECT_FALSE(slow->ok());
    EXPECT_NE(slow->error().find("timed out"), std::string::npos) << slow->error();
    EXPECT_FALSE(toFile->ok());
    EXPECT_EQ(toFile->text().find("\n"), std::string::npos);  // nothing of the file was read
    // Leaves out the first letter so that both "Protocol" and "protocol" in the curl message
    // match.
    EXPECT_NE(toFile->error().find("rotocol"), std::string::npos) << toFile->error();
}

// A component whose routine fetches an address through the installed HTTP service and notes the
// outcome, along with the frame in which it carried on.
class Fetcher : public engine::Behaviour {
    PRIMAL_COMPONENT(Fetcher)
  public:
    std::string got;
    std::int64_t resumedFrame = -1;
    // The address is taken by value because the routine outlives the call; a reference to the
    // caller's temporary string would dangle after the first wait.
    engine::Routine fetch(std::string url) {
        auto r = services::Http::current().get(url);
        co_await services::untilDone(r);
        got = r->ok() ? r->text() : "error: " + r->error();
        resumedFrame = engine::Engine::current().frameCount();
    }
};

TEST(Http, RoutinesWaitForTheRecordedAnswer) {
    World world;
    auto http = std::make_shared<services::RecordingHttp>();
    services::Http::install(http);
    http->respond("https://example.com/ads2018/allcomman.xml", 200, "<ads/>");
    // Answers stay pending until completePending(), which lets the test see the routines still
    // waiting after ten frames.
    http->setAutoComplete(false);
    auto& fetcher = world.create("loader").addComponent<Fetcher>();
    auto& lost = world.create("lost").addComponent<Fetcher>();
    fetcher.startRoutine(fetcher.fetch("https://example.com/ads2018/allcomman.xml"));
    lost.startRoutine(lost.fetch("https://example.com/ads2018/other.xml"));
    world.step(10);
    EXPECT_EQ(fetcher.got, "");  // held back by the test
    http->completePending();
    // Read after the answers are released. A larger resumedFrame proves that the routine carried
    // on in a later step and not inside completePending().
    std::int64_t frame = world.engine().frameCount();
    world.step(2);
    EXPECT_EQ(fetcher.got, "<ads/>");
    EXPECT_GT(fetcher.resumedFrame, frame);
    // No answer was set up for other.xml, so this request fails, and its routine still resumes.
    EXPECT_EQ(lost.got.rfind("error: ", 0), 0u);
    EXPECT_EQ(http->requestCount("https://example.com/ads2018/allcomman.xml"), 1);
    EXPECT_EQ(http->requests().size(), 2u);
    services::Http::install(nullptr);
}

}  // namespace
