#include "platform/engine/input/InputNames.h"

#include <set>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace engine {
namespace {

std::set<std::string, std::less<>> loggedUnknown;

// Compared at run time: GCC does not fold the addresses of two tables into a constant under
// the sanitizers.
template <const auto& Table>
const char* kindOf() {
    const void* table = &Table;
    if (table == static_cast<const void*>(&input_names::kKeys)) return "key";
    if (table == static_cast<const void*>(&input_names::kButtons)) return "button";
    return "axis";
}

}  // namespace

PRIMAL_STATIC_RESET(InputNames, loggedUnknown.clear());

template <const auto& Table, bool AnyCase>
InputName<Table, AnyCase> InputName<Table, AnyCase>::named(std::string_view name) {
    int id = input_names::find(Table, name, AnyCase);
    if (id < 0) {
        // Once per name and run: a script may send it, or ask for it, every frame.
        std::string what = kindOf<Table>();
        if (loggedUnknown.insert(what + ":" + std::string(name)).second)
            Log::error("Input: " + what + " '" + std::string(name) + "' is not set up");
    }
    return InputName(id);
}

template class InputName<input_names::kKeys, true>;
template class InputName<input_names::kButtons, false>;
template class InputName<input_names::kAxes, false>;

}  // namespace engine
