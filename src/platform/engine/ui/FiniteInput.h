#pragma once
#include <cmath>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"

namespace engine::uidetail {

/// False, with a warning naming the control, when `value` is NaN or infinite (a tween or a
/// division gone wrong): setters then keep what they had instead of spreading it into
/// layout, listeners and vertices.
inline bool acceptFinite(float value, const Component& who, const char* setter) {
    if (std::isfinite(value)) return true;
    Log::warning(std::string(who.className()) + "." + setter + ": '" + who.name() + "' was given " +
                 std::to_string(value) + "; kept its value");
    return false;
}

}  // namespace engine::uidetail
