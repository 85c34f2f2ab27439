/*
 * Follows recorded events to the places they can go: a file with one JSON object per line, a list
 * in memory, and batches posted over HTTP. Uploads move forward as the World is stepped, so those
 * cases alternate between recording events and stepping time. One case uses the World's recording
 * HTTP service to inspect batches, and another swaps in the curl client and a local server to send
 * one for real.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "TempDir.h"
#include "platform/services/CurlHttp.h"
#include "platform/services/analytics/EventLog.h"
#include "support/LocalHttpServer.h"
#include "support/World.h"

namespace {

// Reads the file unchanged, whitespace included; a file that can't be opened gives an empty
// string.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(EventLog, EachEventIsOneJsonLineAppendedToAPrivateFile) {
    services_test::TempDir dir;
    const auto path = dir / services::EventLog::kFileName;
    {
        // The inner scope ends the first log before a second one opens the same path, as two runs
        // of the program would.
        services::EventLog log(path);
        log.record("analytics", "level_up",
                   {{"level_name", "Level7"}, {"content_type", "Level Complete"}});
    }
    {
        services::EventLog log(path);  // the next run adds to what is there
        log.record("social", "share_link", {{"url", "a\"b\\c\nd\x01"}});
        ASSERT_EQ(log.recent().size(), 1u);
    }
    const std::string text = slurp(path);
    // Captures the service, the name and the raw parameter text. The dot doesn't match a newline,
    // so the greedy group can't run on into the next event.
    const std::regex line(
        R"re(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","service":"([a-z]+)","name":"([a-z_]+)","parameters":\{(.*)\}\}\n)re");
    std::smatch m;
    std::string rest = text;
    ASSERT_TRUE(std::regex_search(rest, m, line)) << text;
    EXPECT_EQ(m[1], "analytics");
    EXPECT_EQ(m[3], R"("level_name":"Level7","content_type":"Level Complete")");
    // m points into rest, so the old captures must not be read after this assignment until the
    // next search refills m.
    rest = m.suffix();
    ASSERT_TRUE(std::regex_search(rest, m, line)) << text;
    EXPECT_EQ(m[3], R"("url":"a\"b\\c\nd\u0001")");  // quotes and control bytes escaped
    // Nothing is left after the second match, so the file holds exactly two events.
    EXPECT_TRUE(std::string(m.suffix()).empty());

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(EventLog, KeepsTheLatestEventsInMemoryWhenTheFileCannotBeWritten) {
    services::EventLog log("/nonexistent-folder/analytics.jsonl");
    // Events are named from "0" up. With five more than the limit, "0" to "4" are pushed out and
    // "5" becomes the oldest one kept.
    for (std::size_t i = 0; i < services::EventLog::kKept + 5; ++i)
        log.record("progression", std::to_string(i));
    ASSERT_EQ(log.recent().size(), services::EventLog::kKept);
    EXPECT_EQ(log.recent().front().name, "5");
}

TEST(EventLog, UploadsOnlyToAnAddressGivenAndSendsAFailedBatchAgain) {
    testing_support::World world;
    auto& http = *world.services().http;
    services::EventLog log;
    log.record("analytics", "before");  // nothing is sent without an address
    world.stepSeconds(6.0f);
    EXPECT_TRUE(http.posts().empty());
    EXPECT_FALSE(log.setUploadAddress("file:///tmp/events"));

    const std::string url = "https://collect.example/events";
    ASSERT_TRUE(log.setUploadAddress(url));
    log.record("progression", "7", {{"status", "complete"}});
    log.record("analytics", "level_up");
    world.stepSeconds(0.5f);
    ASSERT_EQ(http.posts().size(), 1u);  // the first batch goes at once
    EXPECT_EQ(http.posts()[0].first, url);
    const std::string batch = http.posts()[0].second;
    // One newline per event: the two recorded after the address was set. The earlier "before"
    // event isn't sent late.
    EXPECT_EQ(std::count(batch.begin(), batch.end(), '\n'), 2);
    EXPECT_NE(batch.find(R"("name":"7","parameters":{"status":"complete"})"), std::string::npos);
    EXPECT_EQ(batch.find("before"), std::string::npos);

    // No answer set up: the batch failed, and goes again with the next.
    http.respond(url, 204, "");
    log.record("social", "share_link");
    world.stepSeconds(6.0f);
    ASSERT_EQ(http.posts().size(), 2u);
    // rfind with position 0 is a prefix test: the second post starts with the failed batch byte
    // for byte, and the new event follows it.
    EXPECT_EQ(http.posts()[1].second.rfind(batch, 0), 0u);
    EXPECT_NE(http.posts()[1].second.find("share_link"), std::string::npos);
    // After the 204 answer the events are dropped from the queue, so more waiting brings no third
    // post.
    world.stepSeconds(6.0f);
    EXPECT_EQ(http.posts().size(), 2u);  // all sent
}

TEST(EventLog, ABatchReachesARealServerAsJsonLines) {
    testing_support::World world;
    testing_support::LocalHttpServer server;
    services::Http::install(std::make_shared<services::CurlHttp>());
    services::EventLog log;
    ASSERT_TRUE(log.setUploadAddress(server.url("/events")));
    log.record("analytics", "app_open", {{"level_name", "Level1"}});
    // The transfer runs in real time while its progress is picked up in frames, so the loop both
    // steps and sleeps, for at most 2000 rounds.
    for (int i = 0; i < 2000 && server.posted("/events").empty(); ++i) {
        world.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto bodies = server.posted("/events");
    // Done before the assert, which returns from the test on failure and would otherwise leave the
    // curl client installed for later tests.
    services::Http::install(nullptr);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find(R"("name":"app_open","parameters":{"level_name":"Level1"}})"),
              std::string::npos);
}

}  // namespace
