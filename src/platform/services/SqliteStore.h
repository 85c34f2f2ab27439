#pragma once
#include <filesystem>
#include <memory>
#include <set>

#include "platform/services/MemoryStore.h"

namespace services {

/// The desktop key-value store: one SQLite database file, "progress.db" in the data directory.
///
/// Every write is its own committed transaction, in WAL mode with synchronous=FULL: when
/// setInt/setString/deleteKey returns, the value survives a kill of the process (and a power
/// cut). Reads are served from a copy in memory loaded at open, so they cannot fail.
///
/// A file that is not a database or is corrupt, found at open or by any later write, is moved
/// aside to "<name>.corrupt-<YYYYmmdd-HHMMSS>" (with its -wal and -shm) and a fresh database
/// takes its place; after a mid-run recovery the values in memory are written into it, so
/// nothing of the running session is lost. When not even a fresh file can be opened the store
/// goes on in memory only and logs an error. A write refused for another reason (the file
/// locked by a second copy, a full disk) is logged and retried with the next write and, at the
/// latest, when the store closes. The folder is created 0700, the files are 0600.
class SqliteStore : public KeyValueStore {
  public:
    static constexpr const char* kFileName = "progress.db";

    /// Opens (creating when missing) the database at `path`. Never throws; see persistent().
    explicit SqliteStore(std::filesystem::path path);
    /// Opens "progress.db" inside `dataDir`.
    static std::shared_ptr<SqliteStore> openIn(const std::filesystem::path& dataDir);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool hasKey(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    std::vector<Entry> entries() const override;

    /// False when the store fell back to memory only (nothing is being saved).
    bool persistent() const;
    const std::filesystem::path& path() const { return path_; }

  private:
    enum class OpenResult { Ok, Corrupt, Failed };

    OpenResult openDatabase(std::string& why);
    void closeDatabase();
    OpenResult load(std::string& why);
    /// Moves a corrupt file aside and opens a fresh one; false when the store is left in memory.
    bool recover(const std::string& why);
    /// Writes the in-memory state of `key` (the entry, or its absence) to the file.
    void persist(const std::string& key);
    /// Writes the state of each key in one transaction; returns an SQLite result code.
    int writeKeys(const std::set<std::string>& keys);

    std::filesystem::path path_;
    struct Connection;  // the SQLite handles, kept out of this header
    std::unique_ptr<Connection> c_;
    MemoryStore cache_;
    std::set<std::string> unsaved_;  // keys whose latest write did not reach the file
};

}  // namespace services
