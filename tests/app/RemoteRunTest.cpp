// The configuration documents as a player meets them: offline, against a server that answers,
// and against one that stalls; read back from the run report.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "support/LocalHttpServer.h"

namespace fs = std::filesystem;

namespace {

class RemoteRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ps-remote-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// A first run on a fresh profile that accepts the welcome page at 2.5 s.
    nlohmann::json run(const std::string& args, double seconds) {
        fs::path report = dir / "report.json";
        std::string cmd = std::string(PRIMAL_BINARY) + " --headless --data-dir " +
                          (dir / "data").string() + " --seconds " + std::to_string(seconds) +
                          " --tap Acceptbutton@2.5 --report " + report.string() + " " + args +
                          " 2>/dev/null >/dev/null";
        int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(report);
        return nlohmann::json::parse(in);
    }
    /// The run, `seconds` long, ended on the menu.
    static bool menuOpenedBy(const nlohmann::json& report, double seconds) {
        return report["scene"] == "Menu" && report["time"].get<double>() <= seconds + 1e-6;
    }
    static std::string shippedCommon() {
        std::ifstream in(fs::path(PRIMAL_ASSETS_DIR) / "remote" / "allcomman.xml");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST_F(RemoteRun, OfflineTheGamesOwnDocumentsOpenTheMenuRightAfterTheSplash) {
    auto r = run("--network off", 4.0);
    EXPECT_TRUE(menuOpenedBy(r, 4.0)) << r["scene"];
    auto& docs = r["remote"]["documents"];
    for (const char* name : {"allcomman.xml", "Action.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(docs[name]["source"], "shipped");
        EXPECT_EQ(docs[name]["result"], "applied whole");
    }
    EXPECT_EQ(r["remote"]["crosspromotion"]["moregamespictures"], 10);
    EXPECT_TRUE(r["remote"]["crosspromotion"]["menuad"].get<bool>());
}

TEST_F(RemoteRun, FetchedDocumentsOverrideTheShippedOnesAndAStallLeavesThem) {
    testing_support::LocalHttpServer server;
    std::string common = std::regex_replace(shippedCommon(), std::regex("RotationType=\"[0-9_]*\""),
                                            "RotationType=\"0_4_2\"");
    common = std::regex_replace(common, std::regex("pages=\"[0-9_]*\""), "pages=\"1_2_0_4\"");
    server.serve("/allcomman.xml", common);
    // Long enough in frames for a fetch from this machine to arrive before the report.
    auto r = run("--network on --remote-base " + server.base(), 30.0);
    EXPECT_EQ(r["scene"], "Menu");
    EXPECT_EQ(r["remote"]["documents"]["allcomman.xml"]["source"], "fetched");
    EXPECT_EQ(r["remote"]["documents"]["allcomman.xml"]["result"], "applied whole");
    EXPECT_EQ(r["remote"]["values"]["RotationAdsList"], nlohmann::json({0, 4, 2}));
    EXPECT_EQ(r["remote"]["values"]["AdInPages"], nlohmann::json({1, 2, 0, 4, 0, 6}));
    // No menu-ad document on this server: the shipped one stays.
    EXPECT_EQ(r["remote"]["documents"]["Action.xml"]["source"], "shipped");

    testing_support::LocalHttpServer stalling;
    stalling.stall("/allcomman.xml");
    stalling.stall("/Action.xml");
    fs::remove_all(dir / "data");
    auto s = run("--network on --remote-base " + stalling.base(), 4.0);
    EXPECT_TRUE(menuOpenedBy(s, 4.0)) << s["scene"];
    EXPECT_EQ(s["remote"]["documents"]["allcomman.xml"]["source"], "shipped");
    EXPECT_EQ(s["remote"]["values"]["RotationAdsList"], nlohmann::json({1, 2, 3}));
}

}  // namespace
