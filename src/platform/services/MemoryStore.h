#pragma once
#include <map>
#include <optional>

#include "platform/services/KeyValueStore.h"

namespace services {

/// A key-value store that lives in memory only: for tests, and the fall-back when no store
/// file can be opened.
class MemoryStore : public KeyValueStore {
  public:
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
    /// True while a group of writes is open.
    bool inGroup() const { return depth_ > 0; }

    /// The entry under `key`, if any.
    std::optional<Entry> find(std::string_view key) const;
    /// Puts a whole entry in place (its kind and value), replacing any entry under its key.
    void put(Entry entry);
    /// Removes every entry.
    void clear() { entries_.clear(); }

  private:
    using Map = std::map<std::string, Entry, std::less<>>;
    Map entries_;
    int depth_ = 0;
    Map beforeGroup_;  // the entries as the outermost open group found them
};

}  // namespace services
