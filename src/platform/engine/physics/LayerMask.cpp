/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and bit masks.
 * The lookups and setLayerName share that table, which starts with five built-in names and is
 * refilled by the static reset.
 */
#include "platform/engine/physics/LayerMask.h"

#include <array>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace engine {

namespace {
std::array<std::string, 32> builtInNames() {
    std::array<std::string, 32> t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table = builtInNames();
    return table;
}
}  // namespace

// Names a run gives its layers must not leak into the next one.
PRIMAL_STATIC_RESET(LayerMask, names() = builtInNames());

// Asking for "Default" and "Water" sets bits 0 and 4, giving 17; an empty list gives 0.
std::uint32_t LayerMask::getMask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t mask = 0;
    for (std::string_view n : layerNames) {
        int layer = nameToLayer(n);
        if (layer < 0) {
            Log::error("LayerMask::getMask: no layer is named '" + std::string(n) + "'");
            continue;
        }
        mask |= layerBit(layer);
    }
    return mask;
}

// An empty name is refused first, since it would match an unnamed layer such as 3. When two layers
// share a name, the lower number wins.
int LayerMask::nameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return names()[static_cast<std::size_t>(layer)];
}

void LayerMask::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::error("LayerMask::setLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
