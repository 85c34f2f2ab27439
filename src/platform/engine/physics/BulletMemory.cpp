#include "platform/engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace engine::physics_detail {
namespace {

// Payloads up to 2 KiB (a rigid body is about 700 bytes) are pooled in classes 16 bytes apart; a
// block carries its class in a header that keeps the payload 16-byte aligned.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 128;
constexpr std::size_t kHeader = 16;

struct FreeBlock {
    FreeBlock* next;
};

std::mutex lock;  // Bullet is driven from the main thread, but shapes may be built elsewhere
FreeBlock* freeLists[kClasses] = {};
std::atomic<std::size_t> fromHeap{0};

void* allocate(std::size_t size) {
    const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kGranule;
    if (sizeClass < kClasses) {
        std::lock_guard guard(lock);
        if (FreeBlock* b = freeLists[sizeClass]) {
            freeLists[sizeClass] = b->next;
            return b;
        }
    }
    const std::size_t payload = sizeClass < kClasses ? (sizeClass + 1) * kGranule : size;
    auto* raw = static_cast<unsigned char*>(::operator new(kHeader + payload));
    fromHeap.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<std::size_t*>(raw) = std::min(sizeClass, kClasses);
    return raw + kHeader;
}

void release(void* p) {
    if (!p) return;
    unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
    const std::size_t sizeClass = *reinterpret_cast<const std::size_t*>(raw);
    if (sizeClass < kClasses) {
        std::lock_guard guard(lock);
        auto* b = static_cast<FreeBlock*>(p);
        b->next = freeLists[sizeClass];
        freeLists[sizeClass] = b;
        return;
    }
    ::operator delete(raw);
}

}  // namespace

void useBulletBlockPool() {
#if !defined(__SANITIZE_ADDRESS__)
    static const bool installed = (btAlignedAllocSetCustom(allocate, release), true);
    (void)installed;
#endif
}

std::size_t bulletBlocksFromHeap() {
    return fromHeap.load(std::memory_order_relaxed);
}

}  // namespace engine::physics_detail
