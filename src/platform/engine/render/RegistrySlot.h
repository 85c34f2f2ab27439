#pragma once

namespace engine {

/// A component's place in the render system's lists. Copies start unregistered, so a cloned
/// component registers on its own when it wakes.
struct RegistrySlot {
    int index = -1;
    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

}  // namespace engine
