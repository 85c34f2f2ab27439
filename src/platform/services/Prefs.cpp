/*
 * Routes each static call to the store that store() picks at that moment: the installed one if
 * present, otherwise a memory store made on first need. The two sit in separate pointers, so
 * installing a store does not discard what the implicit one holds.
 */
#include "platform/services/Prefs.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/MemoryStore.h"

namespace services {

namespace {

struct PrefsState {
    std::shared_ptr<KeyValueStore> installed;
    std::shared_ptr<KeyValueStore> implicit;
};

PrefsState& state() {
    static PrefsState s;
    return s;
}

}  // namespace

// Only the implicit store is run state; an installed store belongs to whoever installed it.
PRIMAL_STATIC_RESET(Prefs, state().implicit.reset());

void Prefs::install(std::shared_ptr<KeyValueStore> store) {
    // After nullptr, store() falls back to the implicit store with any entries it still holds.
    state().installed = std::move(store);
}

// Returns a reference without sharing ownership, so fetch it again after install() or a static
// reset rather than keeping it.
KeyValueStore& Prefs::store() {
    PrefsState& s = state();
    if (s.installed) return *s.installed;
    if (!s.implicit) {
        s.implicit = std::make_shared<MemoryStore>();
        engine::Log::info("------ no progress store installed; using one in memory");
    }
    return *s.implicit;
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return store().getInt(key, defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    return store().hasKey(key);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
    store().setInt(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}
void Prefs::DeleteKey(std::string_view key) {
    store().deleteKey(key);
}

}  // namespace services
