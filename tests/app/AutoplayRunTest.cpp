// The bot plays the real binary from a fresh profile, through input alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(AutoplayRun, FirstMissionIsWonPaidAndOpensTheNext) {
    fs::path dir = fs::temp_directory_path() / ("ps-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = std::string(PRIMAL_BINARY) +
                      " --headless --autoplay --missions 1-1 --seed 5" + " --data-dir " +
                      (dir / "data").string() + " --report " + (dir / "r.json").string() + " >" +
                      (dir / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(dir / "r.json");
    nlohmann::json r = nlohmann::json::parse(in);
    ASSERT_EQ(r["missions"].size(), 1u);
    const auto& m = r["missions"][0];
    EXPECT_EQ(m["mission"], 1);
    EXPECT_EQ(m["result"], "won");
    EXPECT_GE(m["kills"].get<int>(), 1);
    EXPECT_EQ(m["cash_after"].get<int>(), m["cash_before"].get<int>() + m["reward"].get<int>());
    EXPECT_GT(m["reward"].get<int>(), 0);
    EXPECT_EQ(r["store"]["Totalmissionsunlocked"], 2);
    EXPECT_EQ(r["store"]["Totalcash"], m["cash_after"]);

    std::ifstream out(dir / "out.txt");
    std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_NE(text.find("autoplay: mission 1 try 1: won"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
