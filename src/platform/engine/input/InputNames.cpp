#include "platform/engine/input/InputNames.h"

#include <set>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace engine {
namespace {

std::set<std::string, std::less<>> loggedUnknown;

template <const auto& Table>
constexpr const char* kindOf() {
    if constexpr (&Table[0] == &input_names::kKeys[0]) return "key";
    if constexpr (&Table[0] == &input_names::kButtons[0]) return "button";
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
