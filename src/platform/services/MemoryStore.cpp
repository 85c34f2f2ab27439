/*
 * Keeps entries in a sorted map and undoes groups by snapshot. The outermost beginGroup copies the
 * whole map; nested ones only raise the depth. Writes go straight into the live map, which is why
 * reads see them at once, and abandonGroup copies the snapshot back.
 */
#include "platform/services/MemoryStore.h"

namespace services {

std::int32_t MemoryStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.kind != Entry::Kind::Int) return defaultValue;
    return it->second.intValue;
}

std::string MemoryStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.kind != Entry::Kind::Text)
        return std::string(defaultValue);
    return it->second.textValue;
}

bool MemoryStore::hasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void MemoryStore::setInt(std::string_view key, std::int32_t value) {
    put(Entry{std::string(key), Entry::Kind::Int, value, {}});
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    put(Entry{std::string(key), Entry::Kind::Text, 0, std::string(value)});
}

void MemoryStore::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

std::vector<Entry> MemoryStore::entries() const {
    std::vector<Entry> out;
    out.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) out.push_back(entry);
    return out;
}

void MemoryStore::beginGroup() {
    if (depth_++ == 0) beforeGroup_ = entries_;
}

void MemoryStore::commitGroup() {
    // A close without an open group is ignored, so the depth never goes negative.
    if (depth_ == 0) return;
    if (--depth_ == 0) beforeGroup_.clear();
}

void MemoryStore::abandonGroup() {
    if (depth_ == 0) return;
    // An inner abandon also undoes the outer group's earlier writes. The snapshot is copied, not
    // moved, because at depth 2 the outer group stays open and may still need it.
    entries_ = beforeGroup_;
    if (--depth_ == 0) beforeGroup_.clear();
}

std::optional<Entry> MemoryStore::find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::put(Entry entry) {
    // Keep the unused half empty so entries compare equal whatever their history.
    if (entry.kind == Entry::Kind::Int)
        entry.textValue.clear();
    else
        entry.intValue = 0;
    // The map key is a separate copy, since the entry keeps its own key and is moved in the same
    // call.
    std::string key = entry.key;
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

}  // namespace services
