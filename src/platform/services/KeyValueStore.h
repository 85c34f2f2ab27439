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
};

}  // namespace services
