#pragma once
#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

/// The looks a popup takes in turn across runs, the turn kept in the store under its key.
struct Popuplooks {
    using Looks = std::vector<engine::Ref<engine::SceneObject>>;

    /// The stored turn; 0 when it is outside the looks.
    static int Stored(const char* key, const Looks& looks);
    static void HideAll(const Looks& looks);
    /// Shows the look of `turn` alone, sliding in from above, then moves `turn` on and stores
    /// it, so the next run shows the next look. Returns the look shown.
    static int ShowAndAdvance(const char* key, const Looks& looks, int& turn);
    /// Counts an open popup's time towards its buttons (not while the menu-ad page covers it);
    /// once `delay` has gone, pops the hidden `buttons` in.
    static void RevealButtonsAfter(float delay, float& timer, const Looks& buttons);
};
