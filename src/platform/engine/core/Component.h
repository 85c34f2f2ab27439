#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/engine/core/MethodTable.h"
#include "platform/engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct ControllerHit;
class Routine;

/// Maps originals to their copies while an object tree is cloned, so references inside the
/// tree can point at the copies.
class CloneMap {
  public:
    void add(const void* original, void* copy) { map_[original] = copy; }
    /// The copy of `p` when `p` lies inside the cloned tree, otherwise `p` itself.
    template <class T>
    T* remap(T* p) const {
        auto it = map_.find(p);
        return it == map_.end() ? p : static_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> remap(const Ref<T>& r) const {
        return Ref<T>(remap(r.get()));
    }

  private:
    std::unordered_map<const void*, void*> map_;
};

/// A part attached to exactly one scene object; lives and dies with it.
class Component {
  public:
    Component() = default;
    // Copies carry the tuning values, not the attachment or the lifecycle state.
    Component(const Component&) {}
    Component& operator=(const Component&) { return *this; }
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    virtual const char* className() const = 0;
    virtual const MethodTable& methods() const = 0;
    /// A copy of this component for cloning, or nullptr when the class cannot be copied.
    virtual std::unique_ptr<Component> clone() const = 0;
    /// Called on a clone once the whole tree is copied, to point internal references at copies.
    virtual void remapReferences(const CloneMap&) {}

    virtual bool isBehaviour() const { return false; }
    /// For behaviours, the frame passes the class has code for (bits of Behaviour::Pass);
    /// PRIMAL_COMPONENT works it out.
    virtual std::uint8_t framePasses() const { return 0; }
    /// True once the component has been woken in a live scene.
    bool awoken() const { return awoken_; }
    /// The liveness slot Ref<T> handles to this component check.
    RefSlots::Handle refHandle() const { return refSlot_.handle(); }

  protected:
    /// Called once when the component is first woken (its object active in a live scene);
    /// engine systems register their components here.
    virtual void onAttach() {}
    /// Called when the component starts or stops taking part: its object became active or
    /// inactive in the hierarchy (and, for behaviours, it was enabled or disabled).
    virtual void onActiveChanged(bool active) {}

  private:
    friend class SceneObject;
    friend class Engine;
    friend class Behaviour;
    SceneObject* object_ = nullptr;
    RefSlot refSlot_;
    bool awoken_ = false;
    bool participating_ = false;  // onActiveChanged(true) delivered and not yet undone
};

/// A component with an enabled flag and lifecycle hooks.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isBehaviour() const override { return true; }
    /// The per-frame calls a behaviour class may have. Most of a creature's behaviours have
    /// none of them, and the engine calls only those a class overrides (or inherits an
    /// override of: one that a derived class inherits must not be private, which fails to
    /// compile).
    enum Pass : std::uint8_t {
        kFixedUpdatePass = 1,
        kUpdatePass = 2,
        kLateUpdatePass = 4,
        kAllPasses = 7,
    };

    // Lifecycle, called by the engine in its frame order.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool paused) {}
    // Physics callbacks; the other collider is the one touched.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(Collider& other) {}
    virtual void onControllerColliderHit(const ControllerHit& hit) {}

    /// Calls method `name` after `delaySeconds` of scaled time, then every `repeatSeconds`
    /// when that is above 0. Runs even while the object is inactive; dies with the object.
    void invoke(std::string_view name, float delaySeconds, float repeatSeconds = 0.0f);
    void invokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds) {
        invoke(name, delaySeconds, repeatSeconds);
    }
    /// Cancels pending calls of `name`, or all of this behaviour's when `name` is empty.
    void cancelInvoke(std::string_view name = {});
    bool isInvoking(std::string_view name = {}) const;

    /// Starts a routine owned by this behaviour; it runs at once until its first wait.
    /// Returns an id for stopRoutine.
    int startRoutine(Routine routine);
    void stopRoutine(int id);
    void stopAllRoutines();

  private:
    friend class Engine;
    friend class SceneObject;
    bool enabled_ = true;
    bool started_ = false;
    std::uint8_t passes_ = kAllPasses;  // framePasses(), taken when attached
};

/// Calls `name` on every behaviour of `object` that has it (none need have it).
void sendMessage(SceneObject& object, std::string_view name, const MessageArg& arg = {});
/// As sendMessage, then on each ancestor up to the root.
void sendMessageUpwards(SceneObject& object, std::string_view name, const MessageArg& arg = {});

}  // namespace engine

/// Declares the class plumbing every component needs: its name, its method table (from an
/// optional `static void bindMethods(engine::MethodTable&)`) and cloning by copy.
#define PRIMAL_COMPONENT(Class)                                                                   \
  public:                                                                                         \
    using PrimalSelf = Class;                                                                     \
    static const char* staticClassName() {                                                        \
        return #Class;                                                                            \
    }                                                                                             \
    const char* className() const override {                                                      \
        return #Class;                                                                            \
    }                                                                                             \
    const ::engine::MethodTable& methods() const override {                                       \
        return ::engine::MethodTable::of<PrimalSelf>();                                           \
    }                                                                                             \
    std::unique_ptr<::engine::Component> clone() const override {                                 \
        if constexpr (std::is_copy_constructible_v<Class>)                                        \
            return std::make_unique<Class>(*this);                                                \
        else                                                                                      \
            return nullptr;                                                                       \
    }                                                                                             \
    std::uint8_t framePasses() const override {                                                   \
        /* A template, so a plain component's branch is dropped; */                               \
        /* in the class, so its own private overrides count. */                                   \
        return []<class T>(T*) -> std::uint8_t {                                                  \
            if constexpr (std::is_base_of_v<::engine::Behaviour, T>) {                            \
                using B = ::engine::Behaviour;                                                    \
                using Base = void (B::*)();                                                       \
                return (std::is_same_v<decltype(&T::fixedUpdate), Base> ? 0                       \
                                                                        : B::kFixedUpdatePass) |  \
                       (std::is_same_v<decltype(&T::update), Base> ? 0 : B::kUpdatePass) |        \
                       (std::is_same_v<decltype(&T::lateUpdate), Base> ? 0 : B::kLateUpdatePass); \
            } else {                                                                              \
                return 0;                                                                         \
            }                                                                                     \
        }(static_cast<Class*>(nullptr));                                                          \
    }                                                                                             \
                                                                                                  \
  private:
