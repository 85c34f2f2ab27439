#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// One entry of a key-value store, as `KeyValueStore::entries()` reports it.
struct Entry {
    enum class Kind { Int, Text };
    std::string key;
    Kind kind = Kind::Int;
    std::int32_t intValue = 0;  // meaningful when kind == Int
    std::string textValue;      // meaningful when kind == Text

    friend bool operator==(const Entry&, const Entry&) = default;
};

/// The persistent key-value store that holds the player's progress and settings: one entry
/// per case-sensitive key, each either a 32-bit int or a text. Main thread only.
///
/// A key holds one kind at a time: writing an int over a text entry (or the reverse) replaces
/// the entry and changes its kind. Reading a key as the other kind than it holds yields the
/// caller's default, exactly as a missing key does.
///
/// Several writes that make up one player action (a purchase: the gun and the cash; a reward:
/// the cash and the flag that it was paid) must land together or not at all. Group them in a
/// `StoreTransaction`:
///
///     {
///         services::StoreTransaction purchase(services::Prefs::store());
///         Upgradepage::Unlockbikenow(g);
///         Upgradepage::Deductcash(price);
///     }  // both reach the file here, in one commit
///
/// Inside a group, reads see the group's own writes at once; persistent stores write nothing
/// until the outermost group ends, then write every key of the group in one transaction, so a
/// kill or a power cut leaves either all of them or none. Groups nest: an inner group joins
/// the outer one. A group left by an exception is abandoned: every key goes back to its value
/// from before the outermost group began.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    /// The int stored under `key`, or `defaultValue` when it is missing or holds text.
    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    /// The text stored under `key`, or `defaultValue` when it is missing or holds an int.
    virtual std::string getString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    /// True when `key` holds an entry of either kind.
    virtual bool hasKey(std::string_view key) const = 0;
    /// Stores an int under `key`; persistent stores have it on disk when this returns.
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    /// Stores a text under `key`; persistent stores have it on disk when this returns.
    virtual void setString(std::string_view key, std::string_view value) = 0;
    /// Removes `key` (nothing happens when it is missing).
    virtual void deleteKey(std::string_view key) = 0;
    /// Every entry, sorted by key (byte order).
    virtual std::vector<Entry> entries() const = 0;

    /// Opens a group of writes (nests); prefer StoreTransaction, which always closes it.
    virtual void beginGroup() = 0;
    /// Closes the innermost group; closing the outermost one saves the group's writes at once.
    virtual void commitGroup() = 0;
    /// Closes the innermost group and undoes every write since the outermost group began.
    virtual void abandonGroup() = 0;
};

/// One group of writes on `store` for the life of this object (see KeyValueStore). Ends by
/// committing, or by abandoning the group when the scope is left by an exception.
class StoreTransaction {
  public:
    explicit StoreTransaction(KeyValueStore& store);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

  private:
    KeyValueStore& store_;
    int exceptionsAtStart_;
};

}  // namespace services
