#pragma once
#include <cstddef>

namespace engine::physics_detail {

/// Routes Bullet's allocations through free lists of small blocks. Bullet's broadphase tree
/// frees a moving proxy's nodes and makes them again as the proxy moves between its sets,
/// which would reach the heap on every step of a scene in motion; here they are reused.
/// Process-wide and never undone; the physics world calls it before making any Bullet object.
/// Under AddressSanitizer Bullet keeps the plain heap, so its use-after-free checks still see
/// Bullet's memory.
void useBulletBlockPool();

/// Blocks taken from the heap for Bullet since the pool was put in use.
std::size_t bulletBlocksFromHeap();

}  // namespace engine::physics_detail
