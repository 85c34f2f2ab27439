#include "platform/services/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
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

    void close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        upsert = remove = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
};

namespace {

int pragmaInt(sqlite3* db, const char* sql, int& out) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) return rc;
    out = sqlite3_column_int(s.stmt, 0);
    return SQLITE_OK;
}

// One line per schema object ("table entries", "index x"), or the column names of entries.
int listOf(sqlite3* db, const char* sql, std::vector<std::string>& out) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW) break;
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        out.emplace_back(text ? text : "");
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

enum class Kind { Ours, Empty, Foreign, Error };

// Tells our store from an empty file and from another program's database. Files written
// before the stamp existed are recognised by their one table and its columns.
Kind recognise(sqlite3* db, std::string& why, int& rc) {
    int appId = 0;
    rc = pragmaInt(db, "PRAGMA application_id", appId);
    if (rc != SQLITE_OK) {
        why = errorText(db, rc);
        return Kind::Error;
    }
    if (appId == SqliteStore::kApplicationId) return Kind::Ours;
    if (appId != 0) {
        why = "it belongs to another program (application id " + std::to_string(appId) + ")";
        return Kind::Foreign;
    }
    std::vector<std::string> objects;
    rc = listOf(db, "SELECT type || ' ' || name FROM sqlite_schema ORDER BY name", objects);
    if (rc != SQLITE_OK) {
        why = errorText(db, rc);
        return Kind::Error;
    }
    if (objects.empty()) return Kind::Empty;
    std::vector<std::string> columns;
    if (objects == std::vector<std::string>{"table entries"}) {
        rc = listOf(db, "SELECT name FROM pragma_table_info('entries') ORDER BY cid", columns);
        if (rc != SQLITE_OK) {
            why = errorText(db, rc);
            return Kind::Error;
        }
        if (columns == std::vector<std::string>{"key", "kind", "value"}) return Kind::Ours;
    }
    why = "it is another program's database";
    return Kind::Foreign;
}

// A file name as an SQLite URI path: everything but the plain characters percent-encoded.
std::string uriPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path)
    : path_(std::move(path)), c_(std::make_unique<Connection>()) {
    std::string why;
    OpenResult result = openDatabase(why);
    if (result == OpenResult::Ok) result = load(*c_, why);
    if (result == OpenResult::Corrupt || result == OpenResult::Foreign) {
        moveAside(result, why);
        return;
    }
    if (result == OpenResult::Failed) {
        closeDatabase();
        cannotSave("cannot open " + path_.string() + " for writing: " + why);
        readWhatIsThere();
    }
}

std::shared_ptr<SqliteStore> SqliteStore::openIn(const std::filesystem::path& dataDir) {
    return std::make_shared<SqliteStore>(dataDir / kFileName);
}

SqliteStore::~SqliteStore() {
    // A group still open here never ended; its writes are the session's latest values.
    unsaved_.insert(group_.begin(), group_.end());
    // A write that failed for a passing reason (a lock, a full disk) waits for the next write
    // to be retried; at the last chance there is no next write, so try once more here.
    if (!unsaved_.empty() && !flush("the last values")) {
        engine::Log::error("------ closing the progress store " + path_.string() + " with " +
                           std::to_string(unsaved_.size()) + " unsaved values");
    }
    closeDatabase();
}

bool SqliteStore::persistent() const {
    return c_->db != nullptr;
}

bool SqliteStore::saving() const {
    return c_->db != nullptr && unsaved_.empty();
}

void SqliteStore::onCannotSave(std::function<void(const std::string&)> handler) {
    cannotSaveHandler_ = std::move(handler);
    if (!savingOk_ && !playerTold_ && cannotSaveHandler_) {
        playerTold_ = true;
        cannotSaveHandler_(kCannotSaveMessage);
    }
}

void SqliteStore::cannotSave(const std::string& why) {
    // Said once per spell of trouble, not at every write that retries.
    if (savingOk_)
        engine::Log::error("------ progress cannot be saved: " + why +
                           "; values are kept in memory and saving is tried again at each write");
    savingOk_ = false;
    if (!playerTold_ && cannotSaveHandler_) {
        playerTold_ = true;
        cannotSaveHandler_(kCannotSaveMessage);
    }
}

SqliteStore::OpenResult SqliteStore::openDatabase(std::string& why) {
    auto fail = [&](int rc) {
        why = errorText(c_->db, rc);
        return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    std::filesystem::path dir = path_.parent_path();
    // Made once, at the first open; a retry only checks, so it does not log at every write.
    std::error_code ec;
    if (!dir.empty() &&
        !(triedFolder_ ? std::filesystem::is_directory(dir, ec) : ensureDirectory(dir))) {
        triedFolder_ = true;
        why = "cannot create the folder " + dir.string();
        return OpenResult::Failed;
    }
    triedFolder_ = true;
    prepareFile(path_);

    int rc = sqlite3_open_v2(path_.c_str(), &c_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(c_->db, 1);
    // SQLite quietly opens a file it may not write read-only; every write would then fail.
    if (sqlite3_db_readonly(c_->db, "main") == 1) {
        why = "the file is read-only";
        return OpenResult::Failed;
    }
    // A second copy of the game on the same file waits a little rather than losing a write.
    sqlite3_busy_timeout(c_->db, 2000);

    // The first look at the file only reads, so another program's database is left as it is.
    switch (recognise(c_->db, why, rc)) {
        case Kind::Error:
            return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
        case Kind::Foreign:
            return OpenResult::Foreign;
        case Kind::Empty:
        case Kind::Ours:
            break;
    }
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

    // The table and the stamp go in together, so a file is never half made ours.
    const std::string make = std::string("BEGIN IMMEDIATE;") + kSchema +
                             ";PRAGMA application_id=" + std::to_string(kApplicationId) +
                             ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT";
    int stamp = 0, version = 0;
    if (pragmaInt(c_->db, "PRAGMA application_id", stamp) != SQLITE_OK ||
        pragmaInt(c_->db, "PRAGMA user_version", version) != SQLITE_OK || stamp != kApplicationId ||
        version < kSchemaVersion) {
        rc = sqlite3_exec(c_->db, make.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(c_->db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(rc);
        }
    } else {
        rc = sqlite3_exec(c_->db, kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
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
    c_->close();
}

SqliteStore::OpenResult SqliteStore::load(Connection& from, std::string& why) {
    Statement all;
    int rc =
        sqlite3_prepare_v2(from.db, "SELECT key, kind, value FROM entries", -1, &all.stmt, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(all.stmt);
        if (rc != SQLITE_ROW) break;
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 0));
        std::string key(keyText ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 0)));
        // A value the session changed but could not save yet is newer than the file's.
        if (unsaved_.count(key)) continue;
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
    why = errorText(from.db, rc);
    return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
}

void SqliteStore::readWhatIsThere() {
    if (!exists(path_.string())) return;
    std::string why;
    // A WAL file read-only needs its -shm; where even that cannot be made, read the file as it
    // stands (immutable), which is right for a read-only file system.
    for (const char* options : {"", "?immutable=1"}) {
        Connection ro;
        std::string uri = "file:" + uriPath(path_.string()) + options;
        int rc =
            sqlite3_open_v2(uri.c_str(), &ro.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            why = errorText(ro.db, rc);
            ro.close();
            continue;
        }
        sqlite3_extended_result_codes(ro.db, 1);
        Kind kind = recognise(ro.db, why, rc);
        if (kind == Kind::Error && !isCorruption(rc)) {
            ro.close();
            continue;
        }
        if (kind == Kind::Empty) return;
        if (kind != Kind::Ours) {
            engine::Log::warning("------ progress store " + path_.string() +
                                 " is not readable as our store (" + why +
                                 "); starting from nothing, and it cannot be moved aside");
            ro.close();
            return;
        }
        OpenResult r = load(ro, why);
        ro.close();
        if (r == OpenResult::Failed) continue;
        if (r == OpenResult::Corrupt)
            engine::Log::warning("------ progress store " + path_.string() + " is damaged (" + why +
                                 "); read what could be read");
        engine::Log::info("------ read " + std::to_string(cache_.entries().size()) +
                          " values from " + path_.string() + " (it cannot be written now)");
        return;
    }
    engine::Log::error("------ cannot read the progress store " + path_.string() + ": " + why);
}

bool SqliteStore::moveAside(OpenResult kind, const std::string& why) {
    closeDatabase();
    const char* label = kind == OpenResult::Foreign ? ".foreign-" : ".corrupt-";
    const char* what = kind == OpenResult::Foreign ? "not our progress store" : "unreadable";
    std::string base = path_.string() + label + timestamp();
    std::string aside = base;
    for (int n = 2; exists(aside) || exists(aside + "-wal"); ++n)
        aside = base + "-" + std::to_string(n);

    if (std::rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
        cannotSave(path_.string() + " is " + what + " (" + why +
                   ") and cannot be moved aside: " + std::strerror(errno));
        return false;
    }
    // The log and its index belong to the old file; a fresh database must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = path_.string() + suffix;
        if (exists(from)) std::rename(from.c_str(), (aside + suffix).c_str());
    }
    engine::Log::warning("------ progress store " + path_.string() + " was " + what + " (" + why +
                         "); moved it aside to " + aside + " and started a fresh store");

    std::string again;
    if (openDatabase(again) != OpenResult::Ok) {
        closeDatabase();
        cannotSave("cannot start a fresh progress store at " + path_.string() + ": " + again);
        return false;
    }
    // Everything this session knows goes into the fresh file.
    for (const Entry& e : cache_.entries()) unsaved_.insert(e.key);
    if (unsaved_.empty()) return true;
    int rc = writeKeys(unsaved_);
    if (rc != SQLITE_OK) {
        cannotSave("cannot write the session's progress into the fresh store " + path_.string() +
                   ": " + errorText(c_->db, rc));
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

bool SqliteStore::flush(const std::string& what) {
    if (unsaved_.empty()) return true;
    if (!c_->db) {
        // Without a file (it could not be written): try it again.
        std::string why;
        OpenResult result = openDatabase(why);
        if (result == OpenResult::Ok) result = load(*c_, why);
        if (result == OpenResult::Corrupt || result == OpenResult::Foreign)
            return moveAside(result, why) && unsaved_.empty();
        if (result == OpenResult::Failed) {
            closeDatabase();
            cannotSave("cannot open " + path_.string() + " for writing: " + why);
            return false;
        }
    }
    int rc = writeKeys(unsaved_);
    if (rc == SQLITE_OK) {
        unsaved_.clear();
        if (!savingOk_) {
            savingOk_ = true;
            engine::Log::info("------ progress is saved again to " + path_.string());
        }
        return true;
    }
    std::string why = errorText(c_->db, rc);
    if (isCorruption(rc)) return moveAside(OpenResult::Corrupt, why) && unsaved_.empty();
    // A lock passes with the other writer; anything else (read-only, full, gone) may need
    // a new connection once the cause is mended.
    int primary = rc & 0xff;
    if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) closeDatabase();
    cannotSave("could not save " + what + " to " + path_.string() + ": " + why);
    return false;
}

void SqliteStore::persist(const std::string& key) {
    if (cache_.inGroup()) {
        group_.insert(key);
        return;
    }
    unsaved_.insert(key);
    flush("\"" + key + "\"");
}

void SqliteStore::beginGroup() {
    cache_.beginGroup();
}

void SqliteStore::commitGroup() {
    if (!cache_.inGroup()) return;
    cache_.commitGroup();
    if (cache_.inGroup() || group_.empty()) return;
    std::string what;
    for (const std::string& key : group_) what += (what.empty() ? "\"" : ", \"") + key + "\"";
    unsaved_.insert(group_.begin(), group_.end());
    group_.clear();
    flush(what);
}

void SqliteStore::abandonGroup() {
    if (!cache_.inGroup()) return;
    cache_.abandonGroup();
    if (!cache_.inGroup()) group_.clear();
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
