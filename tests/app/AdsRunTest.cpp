// The ad networks as QA drives them: a settings file, the development keys and the report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

// What one run of the binary left behind; exitCode stays -1 unless the command exits normally.
struct RunOutcome {
    int exitCode = -1;
    std::string stderrText;
};

// Gives each test its own scratch folder and runs the game binary through the shell, waiting for
// it to end.
class AdsRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() /
              ("ps-ads-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would otherwise supply stale
        // settings or progress.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }
    RunOutcome run(const std::string& args) {
        fs::path err = dir / "stderr.txt";
        // The shell splits this line, so the paths and arguments in it must hold no unquoted
        // spaces. Only stderr is kept.
        std::string cmd =
            std::string(PRIMAL_BINARY) + " " + args + " 2>" + err.string() + " >/dev/null";
        int status = std::system(cmd.c_str());
        RunOutcome r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(err);
        r.stderrText.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }
    fs::path dir;
};

// With the first network empty, the request must pass on to one that fills. The report keeps both
// names: asked is where the request began, network is who filled it.
TEST_F(AdsRun, DevKeysShowAnInterstitialAndAPaidVideoFromTheFallBackNetworks) {
    // The first network of both default rotations fills nothing.
    fs::path networks = write("networks.json", R"({"AdNetworkA": {"fill": 0}})");
    fs::path script = write("script.txt",
                            "10 key I down\n10.1 key I up\n"    // the menu is open by 8 s
                            "25 key V down\n25.1 key V up\n");  // and the video runs its length
    // V goes down at 25 s and the run lasts 60 s, which leaves 35 s for the video to play and pay
    // out.
    fs::path report = dir / "r.json";
    RunOutcome r = run("--headless --dev --data-dir " + (dir / "data").string() +
                       " --pref IsGotWelcomeGift=true --ad-networks " + networks.string() +
                       " --input " + script.string() + " --seconds 60 --report " + report.string());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in);
    const auto& ads = j["ads"];
    ASSERT_TRUE(ads.is_array());
    // Finds the first show event of a kind; a null value means there was none, which the
    // assertions test before reading fields.
    auto shown = [&](const std::string& kind) {
        for (const auto& a : ads)
            if (a["event"] == "show" && a["kind"] == kind) return a;
        return nlohmann::json();
    };
    auto interstitial = shown("interstitial");
    ASSERT_FALSE(interstitial.is_null()) << ads.dump(1);
    EXPECT_EQ(interstitial["asked"], "AdNetworkA");
    EXPECT_EQ(interstitial["result"], "shown");
    EXPECT_EQ(interstitial["network"], "AdNetworkC");
    EXPECT_EQ(interstitial["page"], "Menu");
    auto video = shown("rewarded video");
    ASSERT_FALSE(video.is_null()) << ads.dump(1);
    EXPECT_EQ(video["asked"], "AdNetworkA");
    EXPECT_EQ(video["network"], "AdNetworkB");
    // The payment is a separate outcome event, so a video that was shown but not rewarded fails
    // here.
    bool paid = false;
    for (const auto& a : ads)
        paid = paid || (a["event"] == "outcome" && a["network"] == "AdNetworkB" &&
                        a["result"] == "rewarded");
    EXPECT_TRUE(paid) << ads.dump(1);
    // The reward must also have reached the store, not just the ad events.
    EXPECT_EQ(j["store"]["Totalcash"], 100);
}

// Each faulty file must stop the run with exit code 2 and a message that names the flag, the file
// and the fault.
TEST_F(AdsRun, MalformedSettingsFileStopsTheRunNamingIt) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (Case k :
         {Case{"{\"AdNetworkA\": {\"fill\": 0", "not valid JSON"}, Case{"[1, 2]", "JSON object"},
          Case{R"({"AdNetworkE": {}})", "AdNetworkE: unknown network"},
          Case{R"({"AdNetworkB": {"fill": 1.5}})", "AdNetworkB.fill"},
          Case{R"({"AdNetworkB": {"loadSeconds": -1}})", "AdNetworkB.loadSeconds"},
          Case{R"({"AdNetworkC": {"reward": "yes"}})", "AdNetworkC.reward"},
          Case{R"({"AdNetworkD": {"endReports": 3}})", "AdNetworkD.endReports"},
          Case{R"({"AdNetworkD": {"fil": 1}})", "AdNetworkD.fil: unknown setting"}}) {
        fs::path networks = write("bad.json", k.text);
        RunOutcome r = run("--headless --seconds 1 --data-dir " + (dir / "data").string() +
                           " --ad-networks " + networks.string());
        EXPECT_EQ(r.exitCode, 2) << k.text;
        EXPECT_NE(r.stderrText.find("--ad-networks " + networks.string()), std::string::npos)
            << r.stderrText;
        EXPECT_NE(r.stderrText.find(k.says), std::string::npos) << r.stderrText;
    }
    // A path that does not exist is refused with the same code.
    RunOutcome missing =
        run("--headless --seconds 1 --ad-networks " + (dir / "none.json").string());
    EXPECT_EQ(missing.exitCode, 2);
}

}  // namespace
