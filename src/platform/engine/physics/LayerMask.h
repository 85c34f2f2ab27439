#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The bit of `layer` (0..31) in a layer mask; 0 for layers outside that range.
constexpr std::uint32_t layerBit(int layer) {
    return layer >= 0 && layer < 32 ? (std::uint32_t{1} << layer) : 0u;
}

/// Layer masks as 32-bit sets, and the names of the 32 layers.
struct LayerMask {
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr std::uint32_t kNothing = 0u;

    /// Every layer except `layer`.
    static constexpr std::uint32_t allBut(int layer) { return kEverything & ~layerBit(layer); }
    /// The mask of the named layers; an unknown name is logged and left out.
    static std::uint32_t getMask(std::initializer_list<std::string_view> names);
    /// The layer called `name`, or -1.
    static int nameToLayer(std::string_view name);
    /// The name of `layer`, or "" when it has none.
    static std::string layerToName(int layer);
    /// Names `layer` (0..31); the built-in names of layers 0, 1, 2, 4 and 5 can be replaced.
    static void setLayerName(int layer, std::string name);
};

}  // namespace engine
