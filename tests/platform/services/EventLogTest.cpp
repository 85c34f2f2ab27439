#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <string>

#include "TempDir.h"
#include "platform/services/analytics/EventLog.h"

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(EventLog, EachEventIsOneJsonLineAppendedToAPrivateFile) {
    services_test::TempDir dir;
    const auto path = dir / services::EventLog::kFileName;
    {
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
    const std::regex line(
        R"re(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","service":"([a-z]+)","name":"([a-z_]+)","parameters":\{(.*)\}\}\n)re");
    std::smatch m;
    std::string rest = text;
    ASSERT_TRUE(std::regex_search(rest, m, line)) << text;
    EXPECT_EQ(m[1], "analytics");
    EXPECT_EQ(m[3], R"("level_name":"Level7","content_type":"Level Complete")");
    rest = m.suffix();
    ASSERT_TRUE(std::regex_search(rest, m, line)) << text;
    EXPECT_EQ(m[3], R"("url":"a\"b\\c\nd\u0001")");  // quotes and control bytes escaped
    EXPECT_TRUE(std::string(m.suffix()).empty());

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(EventLog, KeepsTheLatestEventsInMemoryWhenTheFileCannotBeWritten) {
    services::EventLog log("/nonexistent-folder/analytics.jsonl");
    for (std::size_t i = 0; i < services::EventLog::kKept + 5; ++i)
        log.record("progression", std::to_string(i));
    ASSERT_EQ(log.recent().size(), services::EventLog::kKept);
    EXPECT_EQ(log.recent().front().name, "5");
}

}  // namespace
