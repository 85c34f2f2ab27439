#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;
class Component;
class Transform;

/// The liveness of every scene object and component: one slot each, holding a generation
/// that goes up when its owner is destroyed. Slots are reused; a stale handle's generation no
/// longer matches, so it reads as dead however often the slot has served since.
class RefSlots {
  public:
    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0 never names a live slot
    };
    static Handle acquire() {
        auto& t = table();
        std::uint32_t index;
        if (!t.free.empty()) {
            index = t.free.back();
            t.free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(t.generations.size());
            t.generations.push_back(1);
        }
        return {index, t.generations[index]};
    }
    static void release(Handle h) {
        auto& t = table();
        if (!alive(h)) return;
        // Skips 0 on wrap-around, so a default handle never matches.
        if (++t.generations[h.index] == 0) t.generations[h.index] = 1;
        t.free.push_back(h.index);
    }
    static bool alive(Handle h) {
        const auto& t = table();
        return h.generation != 0 && h.index < t.generations.size() &&
               t.generations[h.index] == h.generation;
    }
    /// Slots in use, for tests and leak checks.
    static std::size_t live() {
        const auto& t = table();
        return t.generations.size() - t.free.size();
    }

  private:
    struct Table {
        std::vector<std::uint32_t> generations;
        std::vector<std::uint32_t> free;
    };
    // Never freed: objects that outlive static destruction still release their slot safely.
    static Table& table() {
        static Table* t = new Table();
        return *t;
    }
};

/// The slot a scene object or component holds for its lifetime. Copies (clones) get a slot of
/// their own.
class RefSlot {
  public:
    RefSlot() : handle_(RefSlots::acquire()) {}
    RefSlot(const RefSlot&) : handle_(RefSlots::acquire()) {}
    RefSlot& operator=(const RefSlot&) { return *this; }
    ~RefSlot() { release(); }
    /// Ends the slot early, so handles read as null while the owner is being torn down.
    void release() { RefSlots::release(handle_); }
    RefSlots::Handle handle() const { return handle_; }

  private:
    RefSlots::Handle handle_;
};

namespace ref_detail {
// Defined where SceneObject, Component and Transform are complete; the target's class need be
// complete only where a Ref is made from a pointer.
RefSlots::Handle handleOf(const SceneObject* object);
RefSlots::Handle handleOf(const Component* component);
RefSlots::Handle handleOf(const Transform* transform);
}  // namespace ref_detail

/// A reference to a scene object, a component or an object's transform that the holder does
/// not own: it reads as null once its target is destroyed, so a component can keep pointers
/// into other objects (UI targets, HUD fields, registries, camera targets) without dangling.
/// Reading is an index and a compare. Use it like a pointer: `if (ref) ref->x()`, `T* p = ref`.
/// Copies of a component keep pointing at the same targets until remapReferences moves them.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) handle_ = ref_detail::handleOf(target);
    }
    Ref(T& target) : Ref(&target) {}
    /// From a reference to a derived class (a Ref<Graphic> from a Ref<UiImage>).
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) handle_ = other.handle();
    }

    /// The target, or nullptr once it is destroyed (or when none was set).
    T* get() const { return ptr_ && RefSlots::alive(handle_) ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// True while the target lives.
    bool alive() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    RefSlots::Handle handle() const { return handle_; }
    /// Same target (both dead or null compare equal).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    RefSlots::Handle handle_;
};

}  // namespace engine
