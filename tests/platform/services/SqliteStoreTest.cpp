/*
 * Tests the SQLite progress store against real files: what survives closing, killing, damage,
 * locks, a full disk and missing permissions. Most tests follow one path: write through a store,
 * let its scope end or disturb the file from outside, then open a second store on the same path
 * and compare. Raw sqlite3 connections play the other program or look at what has really been
 * committed. The log is shared by the whole process, so the fixture clears it before each test and
 * its messages can then serve as evidence. Tests that need a process to die or to lose its rights
 * fork a child and hear from it through a pipe.
 */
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
#include "support/FaultyVfs.h"

using services::Entry;
using services::SqliteStore;
using services_test::TempDir;

namespace {

// Gives each test its own temporary folder, so stores and files moved aside by one test cannot be
// seen by another. The folder is a member and goes only after the test body's stores have closed.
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
        // Directory iteration has no fixed order; sorting lets callers compare two listings and
        // puts a bare name before longer names that begin with it.
        std::sort(out.begin(), out.end());
        return out;
    }
    TempDir dir;
};

// Gives the permission bits without the file type. A path that cannot be examined gives 0, which
// fails a comparison with any of the modes expected here.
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
    // Entries come back in key order, and the field that does not fit the kind is empty: Flag
    // became text, so its earlier number 1 is gone and reads as 0.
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
        // The child opens its own store after the fork, because an SQLite connection must not be
        // carried across one.
        SqliteStore store(file());
        for (int i = 0; i < kKeys; ++i) {
            // Odd numbers store integers and even ones text: 27 gives "int27" = 27000, and 28
            // gives "text28" = 128 times the letter 'c', since 28 % 26 is 2.
            if (i % 2)
                store.setInt("int" + std::to_string(i), i * 1000);
            else
                store.setString("text" + std::to_string(i), std::string(100 + i, 'a' + i % 26));
        }
        char done = 1;
        // One byte stands for all 150 writes, so it may be sent only once the last of them has
        // returned.
        if (::write(fds[1], &done, 1) != 1) ::_exit(2);
        // Runs until the kill, reusing 50 keys so the table stays small; these values are not
        // checked afterwards.
        for (int i = 0;; ++i) store.setInt("after" + std::to_string(i % 50), i);
    }
    ::close(fds[1]);
    char got = 0;
    // Blocks until the child reports. The parent has closed its own write end, so a child that
    // dies early makes read return 0 and the test fails instead of hanging.
    ASSERT_EQ(::read(fds[0], &got, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    // Confirms that the signal ended the child, not an early exit after a failed report.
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

// One way to spoil the store's file. The name becomes the test's suffix, and make must leave a
// file at the path it is given, before the store under test opens it.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string randomBytes(std::size_t n) {
    std::mt19937 gen(1234);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xff);
    return s;
}

class DamagedFile : public SqliteStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsMovedAsideAndAFreshStoreTakesOver) {
    GetParam().make(file());
    // Taken before the store opens the path, to prove later that the moved file kept every byte.
    std::string damaged = services_test::readFile(file());
    {
        SqliteStore store(file());
        ASSERT_TRUE(store.persistent());
        EXPECT_TRUE(store.entries().empty());
        store.setInt("Totalcash", 42);
    }
    auto aside = asideFiles();
    ASSERT_FALSE(aside.empty());
    // The whole name must match, so the first file in sorted order has to end right after the
    // eight digit and six digit groups.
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
                                 // Each line is 15 bytes, so this makes a 3000 byte file that
                                 // lacks the header of an SQLite database.
                                 for (int i = 0; i < 200; ++i) text += "Totalcash=5000\n";
                                 services_test::writeFile(p, text);
                             }},
                      Damage{"TruncatedDatabase",
                             [](const std::filesystem::path& p) {
                                 {
                                     // The inner scope closes the store before the cut, so its
                                     // 80,000 bytes of values are in the main file. Halving keeps
                                     // a valid header but loses pages that the database still
                                     // refers to.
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
    // The table's root page is pointed at page 9999, far past the end of this small file. Changing
    // schema_version as well makes the running store's connection read the schema again, so its
    // next statement meets the damage instead of using its cached copy.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA writable_schema=ON;"
                           "UPDATE sqlite_schema SET rootpage = 9999 WHERE name = 'entries';"
                           "PRAGMA schema_version = 977;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    // This write hits the damage. The store must move the file aside, start a new one and put back
    // the two earlier values along with this one.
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
        // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the store's
        // next write has to wait and then give up.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store.setInt("Totalcash", 700);
        EXPECT_TRUE(engine::Log::contains("could not save \"Totalcash\""));
        // The lock must be released before the scope ends, or the save made on closing would fail
        // too.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    SqliteStore reopened(file());
    EXPECT_EQ(reopened.getInt("Totalcash"), 700);
}

TEST_F(SqliteStoreTest, FolderIsPrivateAndFilesAreOwnerOnly) {
    // Under this mask new folders would normally get mode 0755 and new files 0644, so the tighter
    // modes below must come from the store itself.
    mode_t old = ::umask(022);
    auto nested = dir / "a" / "primal-scope";
    {
        // The store stays open during the checks, because SQLite normally deletes the -wal and
        // -shm files when the last connection closes.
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
    EXPECT_TRUE(engine::Log::contains("progress cannot be saved"));
    // Without a file the store still has to answer reads from memory for the rest of the session.
    store.setInt("Totalcash", 7);
    EXPECT_EQ(store.getInt("Totalcash"), 7);
    EXPECT_EQ(services_test::readFile(dir / "blocked"), "x");
}

TEST_F(SqliteStoreTest, AGroupReachesTheFileInOneCommitWhenTheOutermostGroupEnds) {
    SqliteStore store(file());
    store.setInt("Totalcash", 5000);
    // Reads one value through a separate read-only connection, which sees committed data only.
    // Integers arrive as text, so 5000 reads as "5000", and a missing row reads as "(none)".
    auto inFile = [&](const char* key) {
        sqlite3* other = nullptr;
        sqlite3_open_v2(file().c_str(), &other, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(other, "SELECT value FROM entries WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        std::string value = sqlite3_step(stmt) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                : "(none)";
        // The text was copied into a string above, because finalizing frees SQLite's buffer; the
        // statement must go first, since sqlite3_close refuses while one is open.
        sqlite3_finalize(stmt);
        sqlite3_close(other);
        return value;
    };
    {
        // Until this object's scope ends, the other connection must see the old state of both
        // keys, so a purchase can never be found half saved.
        services::StoreTransaction purchase(store);
        store.setString("Gunsunlocked", "110000000000000000000000000000");
        store.setInt("Totalcash", 4000);
        EXPECT_EQ(inFile("Gunsunlocked"), "(none)");
        EXPECT_EQ(inFile("Totalcash"), "5000");
    }
    EXPECT_EQ(inFile("Gunsunlocked"), "110000000000000000000000000000");
    EXPECT_EQ(inFile("Totalcash"), "4000");
}

TEST_F(SqliteStoreTest, OurFilesCarryTheStampAndOldUnstampedStoresAreAdopted) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        // Builds the store's table by hand but sets no application_id, which SQLite then leaves at
        // 0. The row's kind 0 marks an integer, so getInt finds 1234.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                               "NOT NULL, value NOT NULL) WITHOUT ROWID;"
                               "INSERT INTO entries VALUES ('Totalcash', 0, 1234);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    {
        SqliteStore store(file());
        EXPECT_EQ(store.getInt("Totalcash"), 1234);
    }
    EXPECT_TRUE(asideFiles().empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // The stamp is read through a plain connection after the store has closed, so it is known to
    // be in the file and not just in the store's memory.
    sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), SqliteStore::kApplicationId);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Another program's database in our place is left exactly as it was, under another name.
TEST_F(SqliteStoreTest, ForeignDatabasesAreMovedAsideUntouched) {
    const char* kinds[] = {
        // our table name with other columns
        "CREATE TABLE entries (id INTEGER PRIMARY KEY, note TEXT);"
        "INSERT INTO entries (note) VALUES ('mine');",
        // an unrelated database
        "CREATE TABLE contacts (name TEXT, phone TEXT);"
        "INSERT INTO contacts VALUES ('Ann', '555');",
        // our layout exactly, but stamped by another program
        "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT "
        "NULL) WITHOUT ROWID; PRAGMA application_id = 1234;",
    };
    for (const char* sql : kinds) {
        // Each kind starts from a folder without a store or earlier damaged files, so the counts
        // below belong to this round alone.
        for (const auto& name : asideFiles()) std::filesystem::remove(dir / name);
        std::filesystem::remove(file());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        // Read after the raw connection has closed, when all its changes are in the main file.
        const std::string original = services_test::readFile(file());
        {
            SqliteStore store(file());
            EXPECT_TRUE(store.persistent()) << sql;
            EXPECT_TRUE(store.entries().empty()) << sql;
            store.setInt("Totalcash", 5);
        }
        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 0u) << "named as damaged: " << sql;
        std::vector<std::string> foreign;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("progress.db.foreign-", 0) == 0 &&
                e.path().extension() != ".db-wal")
                foreign.push_back(e.path().filename().string());
        ASSERT_EQ(foreign.size(), 1u) << sql;
        // Comparing inside EXPECT_TRUE makes a failure print the SQL rather than two whole binary
        // files.
        EXPECT_TRUE(services_test::readFile(dir / foreign[0]) == original) << "changed: " << sql;
        EXPECT_EQ(SqliteStore(file()).getInt("Totalcash"), 5) << sql;
        // The clean-up at the top of the loop covers only the corrupt names, so without this the
        // next round would find two foreign files.
        std::filesystem::remove(dir / foreign[0]);
    }
}

TEST_F(SqliteStoreTest, AFullDiskKeepsValuesInMemoryTellsOnceAndSavesWhenThereIsRoom) {
    // The faulty file layer must be in place before the store opens its connection, and may be
    // removed only after the inner scope has closed it.
    testing_support::FaultyVfs::install();
    {
        SqliteStore store(file());
        int told = 0;
        store.onCannotSave([&](const std::string&) { ++told; });
        store.setInt("Totalcash", 100);
        testing_support::FaultyVfs::setDiskFull(true);
        // Two writes fail here, yet the callback may run only once for the whole spell of trouble.
        store.setInt("Totalcash", 600);
        store.setString("IsRated", "true");
        EXPECT_FALSE(store.saving());
        EXPECT_EQ(store.getInt("Totalcash"), 600);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(engine::Log::contains("progress cannot be saved"));
        testing_support::FaultyVfs::setDiskFull(false);
        // A write to a third key is enough to carry the two held values to the file with it; the
        // reopened store below proves all three.
        store.setInt("SessionCount", 2);
        EXPECT_TRUE(store.saving());
        EXPECT_TRUE(engine::Log::contains("progress is saved again"));
        EXPECT_EQ(told, 1);
    }
    testing_support::FaultyVfs::remove();
    SqliteStore reopened(file());
    EXPECT_EQ(reopened.getInt("Totalcash"), 600);
    EXPECT_EQ(reopened.getString("IsRated"), "true");
    EXPECT_EQ(reopened.getInt("SessionCount"), 2);
}

// Runs `body` in a child process that cannot write `folder`: the folder is made read-only,
// and root (whom file modes do not stop) first becomes the unprivileged user "nobody".
// Returns what the child found wrong, or "" when `body` returned "".
std::string inAFolderThatCannotBeWritten(const std::filesystem::path& folder,
                                         const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0) {
        ::chown(folder.c_str(), kNobody, kNobody);
        for (const auto& e : std::filesystem::directory_iterator(folder))
            ::chown(e.path().c_str(), kNobody, kNobody);
    }
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::string problem;
        // The group has to change first, because a process that has given up root may no longer
        // change it.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            problem = "cannot become nobody";
        else if (::chmod(folder.c_str(), 0500) != 0)
            problem = "cannot make the folder read-only";
        else
            problem = body();
        // An empty answer sends nothing and the parent reads it as "". Leaving through _exit skips
        // destructors and exit handlers, so the child does not remove the temporary folder that
        // the parent still uses.
        if (!problem.empty() && ::write(fds[1], problem.data(), problem.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string problem;
    char buffer[256];
    // Reads until the pipe ends, which happens only because the parent has closed its own write
    // end and the child has exited.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0700);
    if (!WIFEXITED(status)) return "the child died";
    return problem;
}

TEST_F(SqliteStoreTest, AStoreThatCannotBeWrittenIsReadAndSavesOnceItCan) {
    // With 0600 only the folder refuses writing, so the file can be changed but no side files can
    // be made next to it; with 0400 the file refuses as well.
    for (unsigned fileMode : {0600u, 0400u}) {
        std::filesystem::remove(file());
        {
            SqliteStore seed(file());
            seed.setInt("Totalcash", 1234);
            seed.setInt("Qualitylevel", 2);
        }
        ::chmod(file().c_str(), fileMode);
        // The body runs in the child, where a failed EXPECT would not reach the parent's results,
        // so it returns a description of the first problem instead.
        std::string problem = inAFolderThatCannotBeWritten(dir.path(), [&]() -> std::string {
            engine::Log::clear();
            SqliteStore store(file());
            int told = 0;
            store.onCannotSave([&](const std::string&) { ++told; });
            if (store.getInt("Totalcash") != 1234 || store.getInt("Qualitylevel") != 2)
                return "the saved values were not read";
            if (store.saving() || told != 1 || !engine::Log::contains("progress cannot be saved"))
                return "the trouble was not told once";
            store.setInt("Totalcash", 1500);
            if (store.getInt("Totalcash") != 1500) return "a new value was lost";
            // The folder and the file become writable again: the next write saves everything.
            ::chmod(dir.path().c_str(), 0700);
            ::chmod(file().c_str(), 0600);
            // Writing an unrelated key must also save the 1500 that was held in memory.
            store.setString("IsRated", "true");
            if (!store.saving() || told != 1) return "saving did not resume";
            return "";
        });
        EXPECT_EQ(problem, "") << "file mode " << std::oct << fileMode;
        // The child's memory is gone by now, so these values can come only from the file it wrote.
        SqliteStore reopened(file());
        EXPECT_EQ(reopened.getInt("Totalcash"), 1500);
        EXPECT_EQ(reopened.getInt("Qualitylevel"), 2);
        EXPECT_EQ(reopened.getString("IsRated"), "true");
    }
}

TEST_F(SqliteStoreTest, DataDirectoryFollowsOverrideThenXdgThenHome) {
    struct Case {
        std::optional<std::string> overrideDir;
        const char* xdg;
        const char* home;
        std::string want;
    };
    // An empty override counts as none, and a relative XDG_DATA_HOME is ignored in favour of the
    // home folder. A given override is used as it is, without the "primal-scope" part.
    const Case cases[] = {
        {"/tmp/given", "/xdg", "/home/p", "/tmp/given"},
        {"", "/xdg", "/home/p", "/xdg/primal-scope"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/primal-scope"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/primal-scope"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/primal-scope"},
    };
    // The values are copied because later setenv calls may invalidate the pointers that getenv
    // returned; hadXdg tells an unset variable from an empty one.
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
