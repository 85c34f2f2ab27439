#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <regex>

#include "TempDir.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/SqliteStore.h"

using services::Entry;
using services::SqliteStore;
using services_test::TempDir;

namespace {

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clear();
    }
    std::filesystem::path file() const { return dir / SqliteStore::kFileName; }
    // Files in the folder whose names start with "progress.db.corrupt-".
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("progress.db.corrupt-", 0) == 0)
                out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    TempDir dir;
};

unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
    {
        auto store = SqliteStore::openIn(dir.path());
        ASSERT_TRUE(store->persistent());
        store->setString("Gunsunlocked", "100100000000000000000000000000");
        store->setInt("Totalcash", -250);
        store->setInt("Flag", 1);
        store->setString("Flag", "true");  // kind change is saved too
        store->setInt("Gone", 3);
        store->deleteKey("Gone");
    }
    auto again = SqliteStore::openIn(dir.path());
    std::vector<Entry> want = {
        {"Flag", Entry::Kind::Text, 0, "true"},
        {"Gunsunlocked", Entry::Kind::Text, 0, "100100000000000000000000000000"},
        {"Totalcash", Entry::Kind::Int, -250, ""}};
    EXPECT_EQ(again->entries(), want);
    EXPECT_TRUE(asideFiles().empty());
}

// The child reports each write only after it returned, then goes on writing so the kill lands
// in the middle of a later write. Every reported value must be in the file.
TEST_F(SqliteStoreTest, EveryReturnedWriteSurvivesAKillOfTheProcess) {
    constexpr int kKeys = 150;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        SqliteStore store(file());
        for (int i = 0; i < kKeys; ++i) {
            if (i % 2)
                store.setInt("int" + std::to_string(i), i * 1000);
            else
                store.setString("text" + std::to_string(i), std::string(100 + i, 'a' + i % 26));
        }
        char done = 1;
        if (::write(fds[1], &done, 1) != 1) ::_exit(2);
        for (int i = 0;; ++i) store.setInt("after" + std::to_string(i % 50), i);
    }
    ::close(fds[1]);
    char got = 0;
    ASSERT_EQ(::read(fds[0], &got, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteStore store(file());
    ASSERT_TRUE(store.persistent());
    for (int i = 0; i < kKeys; ++i) {
        if (i % 2)
            EXPECT_EQ(store.getInt("int" + std::to_string(i), -1), i * 1000) << i;
        else
            EXPECT_EQ(store.getString("text" + std::to_string(i)),
                      std::string(100 + i, 'a' + i % 26))
                << i;
    }
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_FALSE(engine::Log::contains("unreadable"));
}

struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

std::string randomBytes(std::size_t n) {
    std::mt19937 gen(1234);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xff);
    return s;
}

class DamagedFile : public SqliteStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsMovedAsideAndAFreshStoreTakesOver) {
    GetParam().make(file());
    std::string damaged = services_test::readFile(file());
    {
        SqliteStore store(file());
        ASSERT_TRUE(store.persistent());
        EXPECT_TRUE(store.entries().empty());
        store.setInt("Totalcash", 42);
    }
    auto aside = asideFiles();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(progress\.db\.corrupt-\d{8}-\d{6})")))
        << aside[0];
    EXPECT_EQ(services_test::readFile(dir / aside[0]), damaged);
    EXPECT_TRUE(engine::Log::contains("moved it aside to " + (dir / aside[0]).string()));

    SqliteStore reopened(file());
    EXPECT_EQ(reopened.getInt("Totalcash"), 42);
    EXPECT_EQ(asideFiles(), aside);  // the fresh file is sound: nothing more is moved
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(Damage{"RandomBytes",
                             [](const std::filesystem::path& p) {
                                 services_test::writeFile(p, randomBytes(8192));
                             }},
                      Damage{"TextFile",
                             [](const std::filesystem::path& p) {
                                 std::string text;
                                 for (int i = 0; i < 200; ++i) text += "Totalcash=5000\n";
                                 services_test::writeFile(p, text);
                             }},
                      Damage{"TruncatedDatabase",
                             [](const std::filesystem::path& p) {
                                 {
                                     SqliteStore store(p);
                                     for (int i = 0; i < 400; ++i)
                                         store.setString("key" + std::to_string(i),
                                                         std::string(200, 'q'));
                                 }
                                 std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// Another writer breaks the schema under a running store: the next write finds the damage.
TEST_F(SqliteStoreTest, DamageFoundByALaterWriteKeepsTheSessionsValues) {
    SqliteStore store(file());
    store.setInt("Totalcash", 5000);
    store.setString("Gunsunlocked", "100100000000000000000000000000");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA writable_schema=ON;"
                           "UPDATE sqlite_schema SET rootpage = 9999 WHERE name = 'entries';"
                           "PRAGMA schema_version = 977;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    store.setInt("SessionCount", 2);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(asideFiles().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("moved it aside"));
    SqliteStore reopened(file());
    std::vector<Entry> want = {
        {"Gunsunlocked", Entry::Kind::Text, 0, "100100000000000000000000000000"},
        {"SessionCount", Entry::Kind::Int, 2, ""},
        {"Totalcash", Entry::Kind::Int, 5000, ""}};
    EXPECT_EQ(reopened.entries(), want);
}

// A second copy of the game holds the write lock past the busy wait, so a write fails; when
// no later write comes to retry it, closing the store must still save it.
TEST_F(SqliteStoreTest, AWriteThatFailedForALockIsSavedWhenTheStoreCloses) {
    {
        SqliteStore store(file());
        store.setInt("Totalcash", 100);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store.setInt("Totalcash", 700);
        EXPECT_TRUE(engine::Log::contains("could not save \"Totalcash\""));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    SqliteStore reopened(file());
    EXPECT_EQ(reopened.getInt("Totalcash"), 700);
}

TEST_F(SqliteStoreTest, FolderIsPrivateAndFilesAreOwnerOnly) {
    mode_t old = ::umask(022);
    auto nested = dir / "a" / "primal-scope";
    {
        auto store = SqliteStore::openIn(nested);
        store->setInt("SessionCount", 1);
        EXPECT_EQ(modeOf(nested), 0700u);
        EXPECT_EQ(modeOf(dir / "a"), 0700u);
        for (const char* name : {"progress.db", "progress.db-wal", "progress.db-shm"})
            EXPECT_EQ(modeOf(nested / name), 0600u) << name;
    }
    // A file left readable by others is tightened at the next open.
    ::chmod((nested / "progress.db").c_str(), 0644);
    auto store = SqliteStore::openIn(nested);
    EXPECT_EQ(modeOf(nested / "progress.db"), 0600u);
    ::umask(old);
}

TEST_F(SqliteStoreTest, FallsBackToMemoryWhenNoFileCanBeOpened) {
    // A plain file where the folder should be: no store can be made there, even by root.
    services_test::writeFile(dir / "blocked", "x");
    SqliteStore store(dir / "blocked" / SqliteStore::kFileName);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(engine::Log::contains("kept in memory only"));
    store.setInt("Totalcash", 7);
    EXPECT_EQ(store.getInt("Totalcash"), 7);
    EXPECT_EQ(services_test::readFile(dir / "blocked"), "x");
}

TEST_F(SqliteStoreTest, DataDirectoryFollowsOverrideThenXdgThenHome) {
    struct Case {
        std::optional<std::string> overrideDir;
        const char* xdg;
        const char* home;
        std::string want;
    };
    const Case cases[] = {
        {"/tmp/given", "/xdg", "/home/p", "/tmp/given"},
        {"", "/xdg", "/home/p", "/xdg/primal-scope"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/primal-scope"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/primal-scope"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/primal-scope"},
    };
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(services::dataDirectory(c.overrideDir).string(), c.want);
    }
    if (hadXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
