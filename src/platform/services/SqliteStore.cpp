#include "platform/services/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace services {

namespace {

// kind: 0 int, 1 text. WITHOUT ROWID: the key is the only index we ever use.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
    " value NOT NULL"
    ") WITHOUT ROWID";
constexpr int kKindInt = 0;
constexpr int kKindText = 1;

bool isCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string errorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Creates the file ourselves so it is 0600 from its first moment; SQLite would use 0644.
// The -wal and -shm files take the mode of the database file.
void prepareFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::close(fd);
        // Make the new name itself durable, not only the data written into it later.
        int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return;
    }
    if (errno == EEXIST) ::chmod(path.c_str(), 0600);
}

void restrictSidecars(const std::filesystem::path& path) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string side = path.string() + suffix;
        if (::access(side.c_str(), F_OK) == 0) ::chmod(side.c_str(), 0600);
    }
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

}  // namespace

struct SqliteStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

SqliteStore::SqliteStore(std::filesystem::path path)
    : path_(std::move(path)), c_(std::make_unique<Connection>()) {
    std::string why;
    OpenResult result = openDatabase(why);
    if (result == OpenResult::Ok) result = load(why);
    if (result == OpenResult::Corrupt) {
        recover(why);
        return;
    }
    if (result == OpenResult::Failed) {
        closeDatabase();
        engine::Log::error("------ cannot open the progress store " + path_.string() + ": " + why +
                           "; progress is kept in memory only and will not be saved");
    }
}

std::shared_ptr<SqliteStore> SqliteStore::openIn(const std::filesystem::path& dataDir) {
    return std::make_shared<SqliteStore>(dataDir / kFileName);
}

SqliteStore::~SqliteStore() {
    // A write that failed for a passing reason (a lock, a full disk) waits for the next write
    // to be retried; at the last chance there is no next write, so try once more here.
    if (c_->db && !unsaved_.empty()) {
        int rc = writeKeys(unsaved_);
        if (rc != SQLITE_OK)
            engine::Log::error("------ closing the progress store " + path_.string() + " with " +
                               std::to_string(unsaved_.size()) +
                               " unsaved values: " + errorText(c_->db, rc));
    }
    closeDatabase();
}

bool SqliteStore::persistent() const {
    return c_->db != nullptr;
}

SqliteStore::OpenResult SqliteStore::openDatabase(std::string& why) {
    auto fail = [&](int rc) {
        why = errorText(c_->db, rc);
        return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    std::filesystem::path dir = path_.parent_path();
    if (!dir.empty() && !ensureDirectory(dir)) {
        why = "cannot create the folder " + dir.string();
        return OpenResult::Failed;
    }
    prepareFile(path_);

    int rc = sqlite3_open_v2(path_.c_str(), &c_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(c_->db, 1);
    // A second copy of the game on the same file waits a little rather than losing a write.
    sqlite3_busy_timeout(c_->db, 2000);

    // This is the first statement that reads the file, so a foreign file shows up here.
    {
        Statement mode;
        rc = sqlite3_prepare_v2(c_->db, "PRAGMA journal_mode=WAL", -1, &mode.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode.stmt);
        if (rc != SQLITE_ROW) return fail(rc);
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.stmt, 0));
        if (!text || std::strcmp(text, "wal") != 0)
            engine::Log::warning(std::string("------ progress store ") + path_.string() +
                                 " could not use WAL journaling (got " + (text ? text : "none") +
                                 "); writes stay durable, only slower");
    }
    // FULL syncs the log on every commit: a returned write survives a crash or a power cut.
    rc = sqlite3_exec(c_->db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    {
        Statement check;
        rc = sqlite3_prepare_v2(c_->db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
        std::string first;
        bool gotRow = false;
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(check.stmt);
            if (rc == SQLITE_ROW && !gotRow) {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
                first = text ? text : "";
                gotRow = true;
            }
        }
        if (rc != SQLITE_DONE) return fail(rc);
        if (first != "ok") {
            why = "integrity check failed: " + first;
            return OpenResult::Corrupt;
        }
    }

    rc = sqlite3_exec(c_->db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_prepare_v3(c_->db,
                            "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                            "value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &c_->upsert, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_prepare_v3(c_->db, "DELETE FROM entries WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &c_->remove, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    restrictSidecars(path_);
    return OpenResult::Ok;
}

void SqliteStore::closeDatabase() {
    sqlite3_finalize(c_->upsert);
    sqlite3_finalize(c_->remove);
    c_->upsert = c_->remove = nullptr;
    if (c_->db) sqlite3_close_v2(c_->db);
    c_->db = nullptr;
}

SqliteStore::OpenResult SqliteStore::load(std::string& why) {
    Statement all;
    int rc =
        sqlite3_prepare_v2(c_->db, "SELECT key, kind, value FROM entries", -1, &all.stmt, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(all.stmt);
        if (rc != SQLITE_ROW) break;
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 0));
        std::string key(keyText ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 0)));
        int kind = sqlite3_column_int(all.stmt, 1);
        if (kind == kKindInt) {
            sqlite3_int64 wide = sqlite3_column_int64(all.stmt, 2);
            constexpr sqlite3_int64 lo = std::numeric_limits<std::int32_t>::min();
            constexpr sqlite3_int64 hi = std::numeric_limits<std::int32_t>::max();
            if (wide < lo || wide > hi) {
                engine::Log::warning("------ progress store: \"" + key + "\" holds " +
                                     std::to_string(wide) + ", outside the int range; clamped");
                wide = wide < lo ? lo : hi;
            }
            cache_.setInt(key, static_cast<std::int32_t>(wide));
        } else {
            auto* value = reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 2));
            cache_.setString(
                key, std::string(value ? value : "",
                                 static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 2))));
        }
    }
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    // On damage, what was read before it stays in memory and goes into the fresh file.
    why = errorText(c_->db, rc);
    return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
}

bool SqliteStore::recover(const std::string& why) {
    closeDatabase();
    std::string base = path_.string() + ".corrupt-" + timestamp();
    std::string aside = base;
    for (int n = 2; exists(aside) || exists(aside + "-wal"); ++n)
        aside = base + "-" + std::to_string(n);

    if (std::rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
        engine::Log::error("------ progress store " + path_.string() + " is unreadable (" + why +
                           ") and cannot be moved aside: " + std::strerror(errno) +
                           "; progress is kept in memory only and will not be saved");
        return false;
    }
    // The log and its index belong to the damaged file; a fresh database must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = path_.string() + suffix;
        if (exists(from)) std::rename(from.c_str(), (aside + suffix).c_str());
    }
    engine::Log::warning("------ progress store " + path_.string() + " was unreadable (" + why +
                         "); moved it aside to " + aside + " and started a fresh store");

    std::string again;
    if (openDatabase(again) != OpenResult::Ok) {
        closeDatabase();
        engine::Log::error("------ cannot start a fresh progress store at " + path_.string() +
                           ": " + again +
                           "; progress is kept in memory only and will not be saved");
        return false;
    }
    // Everything this session knows goes into the fresh file.
    std::set<std::string> keys = unsaved_;
    for (const Entry& e : cache_.entries()) keys.insert(e.key);
    if (keys.empty()) return true;
    int rc = writeKeys(keys);
    if (rc != SQLITE_OK) {
        unsaved_ = std::move(keys);
        engine::Log::error("------ cannot write the session's progress into the fresh store " +
                           path_.string() + ": " + errorText(c_->db, rc));
        return true;
    }
    unsaved_.clear();
    return true;
}

int SqliteStore::writeKeys(const std::set<std::string>& keys) {
    auto writeOne = [this](const std::string& key) {
        std::optional<Entry> entry = cache_.find(key);
        sqlite3_stmt* stmt = entry ? c_->upsert : c_->remove;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (entry) {
            if (entry->kind == Entry::Kind::Int) {
                sqlite3_bind_int(stmt, 2, kKindInt);
                sqlite3_bind_int(stmt, 3, entry->intValue);
            } else {
                sqlite3_bind_int(stmt, 2, kKindText);
                sqlite3_bind_text(stmt, 3, entry->textValue.data(),
                                  static_cast<int>(entry->textValue.size()), SQLITE_TRANSIENT);
            }
        }
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    // A single write commits by itself; several go in one transaction so they land together.
    if (keys.size() == 1) return writeOne(*keys.begin());
    int rc = sqlite3_exec(c_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    for (const std::string& key : keys) {
        rc = writeOne(key);
        if (rc != SQLITE_OK) {
            sqlite3_exec(c_->db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    rc = sqlite3_exec(c_->db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(c_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

void SqliteStore::persist(const std::string& key) {
    if (!c_->db) return;  // memory only; said so when it happened
    unsaved_.insert(key);
    int rc = writeKeys(unsaved_);
    if (rc == SQLITE_OK) {
        unsaved_.clear();
        return;
    }
    std::string why = errorText(c_->db, rc);
    if (isCorruption(rc)) {
        recover(why);
        return;
    }
    engine::Log::error("------ could not save \"" + key + "\" to " + path_.string() + ": " + why +
                       "; retrying with the next write");
}

std::int32_t SqliteStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return cache_.getInt(key, defaultValue);
}

std::string SqliteStore::getString(std::string_view key, std::string_view defaultValue) const {
    return cache_.getString(key, defaultValue);
}

bool SqliteStore::hasKey(std::string_view key) const {
    return cache_.hasKey(key);
}

void SqliteStore::setInt(std::string_view key, std::int32_t value) {
    cache_.setInt(key, value);
    persist(std::string(key));
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    cache_.setString(key, value);
    persist(std::string(key));
}

void SqliteStore::deleteKey(std::string_view key) {
    cache_.deleteKey(key);
    persist(std::string(key));
}

std::vector<Entry> SqliteStore::entries() const {
    return cache_.entries();
}

}  // namespace services
