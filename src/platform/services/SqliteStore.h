#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "platform/services/MemoryStore.h"

namespace services {

/// The desktop key-value store: one SQLite database file, "progress.db" in the data directory.
///
/// Every write outside a group is its own committed transaction, and a group of writes (see
/// KeyValueStore and StoreTransaction) is one transaction, in WAL mode with synchronous=FULL:
/// when the write or the group returns, the values survive a kill of the process (and a power
/// cut). Reads are served from a copy in memory loaded at open, so they cannot fail.
///
/// Our files carry an application id and a schema version. A file that is not a database, is
/// corrupt, or is another program's database, found at open or by any later write, is moved
/// aside to "<name>.corrupt-<YYYYmmdd-HHMMSS>" or "<name>.foreign-<YYYYmmdd-HHMMSS>" (with its
/// -wal and -shm) and a fresh database takes its place; after a mid-run recovery the values in
/// memory are written into it, so nothing of the running session is lost.
///
/// A file that cannot be written (a read-only or full file system, a folder the user may not
/// write) is still read. New values are then kept in memory, the log says once that progress
/// cannot be saved, the onCannotSave handler is told once, and each later write tries the
/// file again; once it can be written, every value still unsaved goes in. The folder is
/// created 0700, the files are 0600.
class SqliteStore : public KeyValueStore {
  public:
    static constexpr const char* kFileName = "progress.db";
    /// Stamped into the file header ("PrSc"), so we never take another program's file for ours.
    static constexpr std::int32_t kApplicationId = 0x50725363;
    /// The layout of the entries table; stored as the file's user version.
    static constexpr int kSchemaVersion = 1;
    /// What the player is told when progress cannot be saved.
    static constexpr const char* kCannotSaveMessage =
        "Progress cannot be saved: the data folder cannot be written";

    /// Opens (creating when missing) the database at `path`. Never throws; see saving().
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
    void beginGroup() override;
    void commitGroup() override;
    void abandonGroup() override;

    /// True while the file is open for writing.
    bool persistent() const;
    /// True when the file is open for writing and every write so far has reached it.
    bool saving() const;
    /// `handler` is called once, with kCannotSaveMessage, the first time the store cannot
    /// save (at once when that has already happened).
    void onCannotSave(std::function<void(const std::string&)> handler);
    const std::filesystem::path& path() const { return path_; }

  private:
    enum class OpenResult { Ok, Corrupt, Foreign, Failed };
    struct Connection;  // the SQLite handles, kept out of this header

    /// Opens the file for writing, checks it and makes it ours (schema and stamp).
    OpenResult openDatabase(std::string& why);
    void closeDatabase();
    /// Reads every entry of `db` into memory, except keys this session has not saved yet.
    OpenResult load(Connection& db, std::string& why);
    /// Reads what the file holds through a read-only connection.
    void readWhatIsThere();
    /// Moves a damaged or foreign file aside and opens a fresh one with every value in
    /// memory; false when the store is left without a file.
    bool moveAside(OpenResult kind, const std::string& why);
    void persist(const std::string& key);
    /// Brings every unsaved key to the file, opening it again when needed; true on success.
    bool flush(const std::string& what);
    /// Writes the state of each key in one transaction; returns an SQLite result code.
    int writeKeys(const std::set<std::string>& keys);
    void cannotSave(const std::string& why);

    std::filesystem::path path_;
    std::unique_ptr<Connection> c_;
    MemoryStore cache_;
    std::set<std::string> unsaved_;  // keys whose latest write did not reach the file
    std::set<std::string> group_;    // keys written in the open group
    bool savingOk_ = true;           // the last attempt to save succeeded
    bool playerTold_ = false;
    bool triedFolder_ = false;
    std::function<void(const std::string&)> cannotSaveHandler_;
};

}  // namespace services
