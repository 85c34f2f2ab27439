/*
 * Holds the state shared by all method tables: the names bound so far and the error keys already
 * logged.
 */
#include "platform/engine/core/MethodTable.h"

#include <unordered_set>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace engine {

namespace {

std::unordered_set<std::string>& knownNames() {
    static std::unordered_set<std::string> names;
    return names;
}

std::unordered_set<std::string>& reported() {
    static std::unordered_set<std::string> keys;
    return keys;
}

}  // namespace

// Only the reported keys are cleared. Each class's table is built once, so names dropped here
// would not be registered again.
PRIMAL_STATIC_RESET(MethodTable, reported().clear());

void MethodTable::add(const char* name, Thunk thunk) {
    // Binding a name twice in one table keeps the later thunk.
    methods_[name] = std::move(thunk);
    knownNames().insert(name);
}

bool MethodTable::anyClassHas(std::string_view name) {
    return knownNames().count(std::string(name)) > 0;
}

void MethodTable::reportOnce(const std::string& key, const std::string& text) {
    if (reported().insert(key).second) Log::error(text);
}

void MethodTable::reportMismatch(const char* owner, const std::string& name, const MessageArg& a,
                                 const char* takes) {
    // Indexed by the variant's index, so the order must match MessageArg's alternatives: a float
    // has index 2 and reads "a float".
    static constexpr const char* kGiven[] = {"no argument", "an int", "a float", "a bool", "text"};
    std::string key = std::string(owner) + "." + name;
    reportOnce("arg:" + key, "call by name: " + key + " takes " + takes + " but was given " +
                                 kGiven[a.index()] + "; it gets the default value");
}

}  // namespace engine
