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

/// One run of the game with `args` on a fresh profile: its exit code, report and output.
struct RunResult {
    // Stays -1 when the command does not exit normally.
    int code = -1;
    nlohmann::json report;
    std::string out;
};

// Everything is read into memory before the scratch folder is deleted, so a failed run has to be
// judged from the returned output alone. The folder is also emptied first so that no earlier
// progress counts.
RunResult play(const std::string& name, const std::string& args) {
    fs::path dir = fs::temp_directory_path() / ("ps-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = std::string(PRIMAL_BINARY) + " --headless " + args + " --data-dir " +
                      (dir / "data").string() + " --report " + (dir / "r.json").string() + " >" +
                      (dir / "out.txt").string() + " 2>&1";
    RunResult r;
    int status = std::system(cmd.c_str());
    if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
    std::ifstream in(dir / "r.json");
    // With exceptions off, a damaged report becomes a discarded value instead of throwing; with no
    // file it stays null.
    if (in) r.report = nlohmann::json::parse(in, nullptr, false);
    std::ifstream out(dir / "out.txt");
    r.out.assign(std::istreambuf_iterator<char>(out), {});
    fs::remove_all(dir);
    return r;
}

// A win must show up in three places that agree: the mission entry, the store and the printed
// line. Cash before plus reward is cash after, and the store holds that total.
TEST(AutoplayRun, FirstMissionIsWonPaidAndOpensTheNext) {
    RunResult run = play("autoplay", "--autoplay --missions 1-1 --seed 5");
    EXPECT_EQ(run.code, 0) << run.out;
    const nlohmann::json& r = run.report;
    ASSERT_EQ(r["missions"].size(), 1u);
    const auto& m = r["missions"][0];
    EXPECT_EQ(m["mission"], 1);
    EXPECT_EQ(m["result"], "won");
    EXPECT_GE(m["kills"].get<int>(), 1);
    EXPECT_EQ(m["cash_after"].get<int>(), m["cash_before"].get<int>() + m["reward"].get<int>());
    EXPECT_GT(m["reward"].get<int>(), 0);
    EXPECT_EQ(r["store"]["Totalmissionsunlocked"], 2);
    EXPECT_EQ(r["store"]["Totalcash"], m["cash_after"]);
    EXPECT_NE(run.out.find("autoplay: mission 1 try 1: won"), std::string::npos);
}

// Chaos may win or lose missions, so only bounds are checked: cash not negative, 1 to 31 missions
// unlocked, and an entry for each of the two missions.
TEST(AutoplayRun, RandomInputLeavesTheProgressSound) {
    // Random taps, drags and keys over every page's first seconds, then the store check.
    RunResult run = play("chaos", "--autoplay --chaos 3 --missions 1-2 --seed 11");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out.find("unsound"), std::string::npos) << run.out;
    const nlohmann::json& store = run.report["store"];
    EXPECT_GE(store.value("Totalcash", 0), 0);
    // An absent key counts as one mission unlocked.
    int unlocked = store.value("Totalmissionsunlocked", 1);
    EXPECT_GE(unlocked, 1);
    EXPECT_LE(unlocked, 31);
    EXPECT_EQ(run.report["missions"].size(), 2u);
}

}  // namespace
