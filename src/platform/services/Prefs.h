#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/KeyValueStore.h"

namespace services {

/// The game's door to the persistent key-value store: static calls on whichever store is
/// installed (the SQLite file on the desktop, a MemoryStore in tests). Main thread only.
///
/// With none installed, a MemoryStore is made on first use and the log says so once; that
/// implicit store is class-level state and is dropped by StaticState::resetAll(). An
/// installed store stays until another (or nullptr) is installed.
class Prefs {
  public:
    /// Makes `store` the current store (nullptr: back to the implicit memory store).
    static void install(std::shared_ptr<KeyValueStore> store);
    /// The current store.
    static KeyValueStore& store();

    /// The int under `key`, or `defaultValue` when missing or not an int.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    /// The text under `key`, or `defaultValue` when missing or not a text.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// True when `key` holds an entry of either kind.
    static bool HasKey(std::string_view key);
    /// Stores an int; saved when this returns.
    static void SetInt(std::string_view key, std::int32_t value);
    /// Stores a text; saved when this returns.
    static void SetString(std::string_view key, std::string_view value);
    /// Removes `key`.
    static void DeleteKey(std::string_view key);

    /// A group of writes on the current store that lands together or not at all, for one
    /// player action that changes several keys (see KeyValueStore):
    ///     { services::Prefs::Transaction purchase; ...SetInt...; ...SetString...; }
    class Transaction;
};

class Prefs::Transaction : public StoreTransaction {
  public:
    Transaction() : StoreTransaction(Prefs::store()) {}
};

}  // namespace services
