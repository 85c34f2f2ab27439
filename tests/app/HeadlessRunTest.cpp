// Runs the real binary headless, as a player's support engineer or CI would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
};

// Runs the game through the shell and waits. The stderr file is named after the process alone, so
// calls must follow one another within a process; each one reads and deletes the file before the
// next.
RunResult runGame(const std::string& args) {
    fs::path err = fs::temp_directory_path() / ("ps-stderr-" + std::to_string(::getpid()));
    std::string cmd =
        std::string(PRIMAL_BINARY) + " " + args + " 2>" + err.string() + " >/dev/null";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    r.stderrText.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(err);
    return r;
}

// Throws on a missing or damaged file, which the test framework reports as a failure of the test.
nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

class HeadlessRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ps-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Runs without --data-dir get a profile of their own, never the user's nor another
        // test's (a second copy on one profile is refused).
        ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(HeadlessRun, TenSecondsWriteAReportWithSceneTimeStoreAndLog) {
    fs::path report = dir / "r.json";
    auto r = runGame("--headless --seconds 10 --seed 3 --data-dir " + (dir / "data").string() +
                     " --report " + report.string());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto j = readJson(report);
    EXPECT_TRUE(j["scene"].is_string());
    EXPECT_FALSE(j["scene"].get<std::string>().empty());
    EXPECT_NEAR(j["time"].get<double>(), 10.0, 0.02);
    EXPECT_TRUE(j["store"].is_object());
    EXPECT_TRUE(j["buttons"].is_array());
    ASSERT_TRUE(j["log"].is_array());
    EXPECT_FALSE(j["log"].empty());
    EXPECT_LE(j["log"].size(), 200u);
    // Each line starts with its UTC wall-clock time; the launch time comes before the first.
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z .+)");
    for (const auto& line : j["log"])
        EXPECT_TRUE(std::regex_match(line.get<std::string>(), stamped)) << line;
    ASSERT_TRUE(j["launched"].is_string());
    // The pattern wants a space and some text after the stamp, and launched is a bare stamp, so "
    // x" is added to fit it.
    EXPECT_TRUE(std::regex_match(j["launched"].get<std::string>() + " x", stamped));
    // A stamp is 24 characters: 10 for the date, the T, 12 for the time with milliseconds, and the
    // Z. Its fixed width makes string order the same as time order.
    EXPECT_LE(j["launched"].get<std::string>(), j["log"][0].get<std::string>().substr(0, 24));
    EXPECT_TRUE(fs::exists(dir / "data" / "progress.db"));
}

// The second run is given no values, so what its report shows can only have come from the profile
// on disk. It overwrites the first report at the same path.
TEST_F(HeadlessRun, StoreKeepsWhatARunWroteForTheNextRun) {
    fs::path report = dir / "r.json";
    std::string common = "--headless --seconds 1 --data-dir " + (dir / "data").string() +
                         " --report " + report.string();
    ASSERT_EQ(runGame(common + " --pref-int Totalcash=5000 --pref Greeting=hello").exitCode, 0);
    ASSERT_EQ(runGame(common).exitCode, 0);
    auto j = readJson(report);
    EXPECT_EQ(j["store"]["Totalcash"], 5000);
    EXPECT_EQ(j["store"]["Greeting"], "hello");
}

TEST_F(HeadlessRun, CorruptStoreFileIsMovedAsideAndTheGameStarts) {
    fs::create_directories(dir / "data");
    // Plain text in place of the database: the run must still succeed, keep the file under a new
    // name and report a usable store.
    std::ofstream(dir / "data" / "progress.db") << "this is not a database, it is a note";
    fs::path report = dir / "r.json";
    auto r = runGame("--headless --seconds 1 --data-dir " + (dir / "data").string() + " --report " +
                     report.string());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    bool movedAside = false;
    for (auto& e : fs::directory_iterator(dir / "data"))
        movedAside |= e.path().filename().string().find("progress.db.corrupt-") == 0;
    EXPECT_TRUE(movedAside);
    EXPECT_TRUE(readJson(report)["store"].is_object());
}

TEST_F(HeadlessRun, ScreenshotIsAPngOfTheScreenAtTheAskedTime) {
    fs::path shot = dir / "shot.png";
    auto r = runGame("--headless --scene Demo --data-dir " + (dir / "data").string() +
                     " --screenshot " + shot.string() + " --at 1");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    std::ifstream in(shot, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The fields below are read up to byte 23, so a shorter file must stop the test here.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Reads four bytes, highest first, as PNG stores numbers. The casts matter where char is
    // signed: 720 is 0x02D0, and its last byte 0xD0 would widen to a negative number and set all
    // the higher bits.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    // After the 8-byte signature come the first chunk's length and type, 4 bytes each, so the
    // width starts at 16 and the height at 20.
    EXPECT_EQ(be32(16), 1280u);
    EXPECT_EQ(be32(20), 720u);
    EXPECT_NE(r.stderrText.find("screenshot written"), std::string::npos);
}

TEST_F(HeadlessRun, BadFlagsExitWithCodeTwoAndOneLineNamingTheFlag) {
    // Each entry begins with the flag the message must name. The quotes are for the shell, which
    // then passes a value with a leading space; 4294967296 is 2^32, one more than 32 unsigned bits
    // hold.
    const char* cases[] = {
        "--bogus", "--seconds", "--seconds -1", "--frame-time 0", "--seed x",
        "--pref-int Totalcash=lots", "--at 3", "--tap nothing", "--scene Nowhere",
        // numbers are read strictly, and only values the engine can use
        "--frame-time 1e-300", "--frame-time 0x1p-4", "--seconds ' 3'", "--seconds 3s",
        "--seconds +3", "--seconds inf", "--seconds nan", "--seconds 1e300", "--seed ' 7'",
        "--seed 0x10", "--seed 4294967296", "--mission 1.5", "--at 1e7 --screenshot x.png",
        "--tap Playbutton@1e300",
        // documents come only from a web folder
        "--remote-base file:///etc/", "--remote-base ftp://host/", "--remote-base http://",
        // the bot's own flags
        "--chaos 3", "--chaos 0 --autoplay", "--pace fast --autoplay", "--pace human"};
    for (const char* args : cases) {
        auto r = runGame(std::string("--headless ") + args);
        EXPECT_EQ(r.exitCode, 2) << args;
        // The flag is the text up to the first space: "--seconds -1" gives "--seconds". With no
        // space, as in "--bogus", find returns npos and substr takes the whole entry.
        std::string flag = std::string(args).substr(0, std::string(args).find(' '));
        EXPECT_NE(r.stderrText.find(flag), std::string::npos) << args << ": " << r.stderrText;
        EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    }
}

// A game started in the background; pass it to finish() once, which collects its exit status and
// stderr.
struct Child {
    pid_t pid = -1;
    fs::path errFile;
};

// Starts the binary without waiting; stderr goes to `errFile`.
Child startGame(const std::vector<std::string>& args, const fs::path& errFile) {
    Child c;
    c.errFile = errFile;
    c.pid = ::fork();
    // In the child, both outputs are redirected before the exec, since the program inherits them.
    // If the exec fails, _exit leaves with 127 at once instead of running on as a second copy of
    // the test program.
    if (c.pid == 0) {
        int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        std::vector<char*> argv{const_cast<char*>(PRIMAL_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(PRIMAL_BINARY, argv.data());
        ::_exit(127);
    }
    return c;
}

RunResult finish(const Child& c) {
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    RunResult r;
    // Death by a signal is coded apart from an orderly exit: for SIGTERM, 15, a game that ends
    // itself returns 128 + 15 = 143, while one that is simply killed shows 1015.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    std::ifstream in(c.errFile);
    r.stderrText.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

// True once some process holds the profile lock of `data` (we cannot take it ourselves).
bool profileTaken(const fs::path& data) {
    // Opened without O_CREAT, so the test never makes the lock file; its absence means the game
    // has not got that far.
    int fd = ::open((data / "primal-scope.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes the attempt return at once. If it succeeds, nobody held the lock, and the
    // close below gives it back.
    bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return taken;
}

// Polls up to 1000 times with 10 ms between tries, so it gives up after roughly 10 s, or later if
// the check itself is slow.
bool waitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(HeadlessRun, ASecondCopyOnTheSameProfileSaysSoAndLeavesTheFirstAlone) {
    fs::path data = dir / "data";
    // No --seconds here: this copy keeps running until the signal further down.
    Child first = startGame({"--headless", "--data-dir", data.string(), "--report",
                             (dir / "first.json").string(), "--pref-int", "Totalcash=777"},
                            dir / "first.err");
    // Without this wait the second copy could reach the lock first and become the one that runs.
    ASSERT_TRUE(waitUntil([&] { return profileTaken(data); }));
    auto second = runGame("--headless --seconds 3 --data-dir " + data.string() + " --report " +
                          (dir / "second.json").string() + " --pref-int Totalcash=1");
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_NE(second.stderrText.find("already running with this profile"), std::string::npos)
        << second.stderrText;
    EXPECT_EQ(std::count(second.stderrText.begin(), second.stderrText.end(), '\n'), 1)
        << second.stderrText;
    EXPECT_FALSE(fs::exists(dir / "second.json"));

    ::kill(first.pid, SIGTERM);
    auto r = finish(first);
    EXPECT_EQ(r.exitCode, 128 + SIGTERM) << r.stderrText;
    // 777 rather than 1 shows that the refused copy did not touch the store.
    EXPECT_EQ(readJson(dir / "first.json")["store"]["Totalcash"], 777);
    // Once the first copy is gone the profile is free again.
    auto third = runGame("--headless --seconds 1 --data-dir " + data.string() + " --report " +
                         (dir / "third.json").string());
    EXPECT_EQ(third.exitCode, 0) << third.stderrText;
    EXPECT_EQ(readJson(dir / "third.json")["store"]["Totalcash"], 777);
}

// The codes expected are 129 for SIGHUP, 130 for SIGINT and 143 for SIGTERM.
TEST_F(HeadlessRun, StopSignalsEndTheRunInOrderWithTheirOwnExitCode) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        fs::path data = dir / ("data" + std::to_string(signal));
        fs::path report = dir / ("r" + std::to_string(signal) + ".json");
        Child game = startGame({"--headless", "--data-dir", data.string(), "--report",
                                report.string(), "--pref", "Greeting=hello"},
                               dir / "game.err");
        ASSERT_TRUE(waitUntil([&] { return profileTaken(data); }));
        ::kill(game.pid, signal);
        auto r = finish(game);
        EXPECT_EQ(r.exitCode, 128 + signal) << r.stderrText;
        ASSERT_TRUE(fs::exists(report)) << signal;
        EXPECT_EQ(readJson(report)["store"]["Greeting"], "hello");
        // The store was closed in order: the next run reads it without recovering anything.
        auto next = runGame("--headless --seconds 1 --data-dir " + data.string() + " --report " +
                            report.string());
        EXPECT_EQ(next.exitCode, 0) << next.stderrText;
        EXPECT_EQ(readJson(report)["store"]["Greeting"], "hello");
        EXPECT_EQ(next.stderrText.find("moved it aside"), std::string::npos);
    }
}

// As root, file modes stop nothing, so the run becomes the user "nobody" first; as anyone
// else the read-only folder is enough.
TEST_F(HeadlessRun, AReadOnlyProfileIsPlayedFromWhatItHoldsAndTheLogSaysItCannotBeSaved) {
    fs::path data = dir / "data";
    fs::path out = dir / "out";
    ASSERT_EQ(runGame("--headless --seconds 1 --pref-int Totalcash=1234 --pref-int Qualitylevel=2 "
                      "--data-dir " +
                      data.string())
                  .exitCode,
              0);
    fs::create_directories(out);
    constexpr uid_t kNobody = 65534;
    bool root = ::geteuid() == 0;
    // The other user needs search permission on the parent folder to reach the two below it, and
    // must own them so that the owner modes set next apply to it.
    if (root) {
        ::chmod(dir.c_str(), 0755);
        for (const fs::path& p : {data, out}) {
            ::chown(p.c_str(), kNobody, kNobody);
            for (const auto& e : fs::directory_iterator(p))
                ::chown(e.path().c_str(), kNobody, kNobody);
        }
    }
    ::chmod(data.c_str(), 0500);
    // The folder at 0500 can be listed and entered but takes no new files; its files at 0400 can
    // be read but not written.
    for (const auto& e : fs::directory_iterator(data)) ::chmod(e.path().c_str(), 0400);

    pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user id is dropped, the process no longer has the right
        // to change its group. 126 tells this failure from a failed exec, 127.
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(126);
        int fd = ::open((out / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        std::string report = (out / "r.json").string();
        ::execl(PRIMAL_BINARY, PRIMAL_BINARY, "--headless", "--data-dir", data.c_str(), "--seconds",
                "3", "--report", report.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Child game{child, out / "err.txt"};
    auto r = finish(game);
    ::chmod(data.c_str(), 0700);
    // The folder is writable again by now, and has to be: a failed ASSERT leaves the test at once,
    // and TearDown must still be able to delete the profile.
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto j = readJson(out / "r.json");
    EXPECT_EQ(j["store"]["Totalcash"], 1234);
    EXPECT_EQ(j["store"]["Qualitylevel"], 2);
    EXPECT_FALSE(j["store"].contains("IsGotWelcomeGift"));  // still the first run's state
    EXPECT_NE(r.stderrText.find("progress cannot be saved"), std::string::npos) << r.stderrText;
    EXPECT_NE(r.stderrText.find("toast: Progress cannot be saved"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(HeadlessRun, InputScriptWithABadLineIsRefusedBeforeTheRunStarts) {
    fs::path script = dir / "bad.txt";
    std::ofstream(script) << "# opens the armoury\n0.3 tpa Armourybutton\n1 tap Nextgun\n";
    fs::path report = dir / "r.json";
    auto r = runGame("--headless --scene Menu --seconds 2 --report " + report.string() +
                     " --input " + script.string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.stderrText.find("line 2"), std::string::npos) << r.stderrText;
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    EXPECT_FALSE(fs::exists(report));  // nothing ran

    auto missing = runGame("--headless --input " + (dir / "none.txt").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.stderrText.find("none.txt"), std::string::npos) << missing.stderrText;
}

// The script's first tap opens the page at 0.3 s on which the --tap at 1.8 s finds its button, so
// both sources must run on one clock. A tap on a missing button is only logged: the exit code
// stays 0.
TEST_F(HeadlessRun, InputScriptAndTapsPlayTogetherByFrameTime) {
    fs::path script = dir / "menu.txt";
    std::ofstream(script) << "0.3 tap Armourybutton   # the armoury page opens\n"
                             "1.6 tap Nosuchbutton\n";
    fs::path report = dir / "r.json";
    auto r = runGame("--headless --scene Menu --seconds 2.5 --data-dir " + (dir / "data").string() +
                     " --report " + report.string() + " --input " + script.string() +
                     " --tap Nextgun@1.8");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_NE(r.stderrText.find("pressing \"Armourybutton\" (script line 1)"), std::string::npos);
    EXPECT_NE(r.stderrText.find("no UI object named \"Nosuchbutton\" on screen at 1.6"),
              std::string::npos);
    EXPECT_NE(r.stderrText.find("pressing \"Nextgun\""), std::string::npos);
    auto buttons = readJson(report)["buttons"].dump();
    EXPECT_NE(buttons.find("Buybutton"), std::string::npos) << buttons;
}

// After the press at 9 s, the tap at 9.5 s opens mission selection, Escape at 11 s leaves it, and
// Escape at 12.5 s brings up the quit question. Each key is released 0.05 s after it goes down.
TEST_F(HeadlessRun, EscapeLeavesMissionSelectionThenAsksWhetherToQuit) {
    fs::path script = dir / "back.txt";
    // Escape first closes the menu-ad page that greets the player.
    std::ofstream(script) << "9 key Escape down\n9.05 key Escape up\n"
                             "9.5 tap Menuplaybutton\n"
                             "11 key Escape down\n11.05 key Escape up\n"
                             "12.5 key Escape down\n12.55 key Escape up\n";
    fs::path report = dir / "r.json";
    // Offline, so the game's own question rather than the exit page.
    auto r = runGame(
        "--headless --network off --seconds 14 --pref IsGotWelcomeGift=true "
        "--data-dir " +
        (dir / "data").string() + " --report " + report.string() + " --input " + script.string());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto json = readJson(report);
    EXPECT_EQ(json["scene"], "Menu");
    auto buttons = json["buttons"].get<std::vector<std::string>>();
    // The order in the report does not matter; the set must be exactly the two answers.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Quitnobutton", "Quityesbutton"}));
}

TEST_F(HeadlessRun, AMissionPlayedFromAScriptReportsShotsAmmoHealthAndZoom) {
    fs::path script = dir / "hunt.txt";
    // F is held from 7 to 10 s. At 0.9 shots a second they are 1.11 s apart, so they fall near
    // 7.0, 8.1 and 9.2, and a fourth, at 10.3, would come after the release.
    std::ofstream(script) << "5.4 tap Objectiveclosebutton\n"
                             "7 key F down\n10 key F up\n"
                             "11 key Z down\n11.1 key Z up\n";
    fs::path report = dir / "r.json";
    auto r = runGame("--headless --mission 2 --seconds 14 --data-dir " + (dir / "data").string() +
                     " --report " + report.string() + " --input " + script.string());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto level = readJson(report)["level"];
    // Gun 0: five rounds a magazine, 30 in reserve, 0.9 shots a second: three shots in 3 s.
    EXPECT_EQ(level["shots"], 3) << level.dump();
    // Five rounds less three shots; the magazine never ran empty, so the reserve of 30 is
    // untouched.
    EXPECT_EQ(level["currentammo"], 2);
    EXPECT_EQ(level["ammo"], 30);
    EXPECT_EQ(level["hitpoints"], 100.0);
    // Z was released at 11.1 s, yet the zoom still holds at 14 s: the key toggles it.
    EXPECT_EQ(level["zoom"], true);
}

}  // namespace
