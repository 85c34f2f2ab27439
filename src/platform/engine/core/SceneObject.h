#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"

namespace engine {

class Scene;

/// A node of a scene: name, tag, layer, activation, a transform, children and components.
/// Owned by its parent or, at the root, by its scene.
class SceneObject {
  public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    /// Sets the layer (0..31); out-of-range values are refused with a log line.
    void setLayer(int layer);
    void setLayerRecursively(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    SceneObject* parent() const { return parent_; }
    /// Counts every change of parent of any object, so holders of cached ancestor chains know
    /// when to walk the tree again.
    static std::uint64_t hierarchyChanges() { return hierarchyChanges_; }
    /// Changes whenever the shape of this object's subtree changes: a component attached to it
    /// or below it, a child made, moved in or out, reordered or freed. Values are never reused,
    /// not even by a new object at a freed one's address, so whoever gathered something from
    /// the subtree knows when to gather again. Activation and transforms do not count.
    std::uint64_t treeVersion() const { return treeVersion_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates this object; behaviours below it get awake/onEnable or
    /// onDisable and lose their routines.
    void setActive(bool active);
    bool destroyed() const { return destroyPending_; }
    /// The liveness slot Ref<T> handles to this object (and its transform) check.
    RefSlots::Handle refHandle() const { return refSlot_.handle(); }

    /// Creates a child object.
    SceneObject& createChild(std::string childName);

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// The first T on this object or a descendant (depth first); inactive ones only if asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The first T on this object or an ancestor.
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Attaches an already made component (cloning uses this).
    void addComponentOwned(std::unique_ptr<Component> component) { attach(std::move(component)); }

    /// The descendant at a child path ("a/b/c"), or nullptr.
    SceneObject* find(std::string_view path) const;
    /// Is this object `tag`'s?
    bool compareTag(std::string_view t) const { return tag == t; }

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Behaviour;
    friend class SceneManager;

    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    void awakeTree();
    void markDestroyed();
    /// Gives this object and each of its ancestors a new tree version.
    void touchTree();
    /// Makes `scene` the owner's scene of this object and every descendant (after a move).
    void setSceneRecursively(Scene* scene);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }

    RefSlot refSlot_;
    Transform transform_;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    static inline std::uint64_t hierarchyChanges_ = 0;
    static inline std::uint64_t treeVersions_ = 0;
    std::uint64_t treeVersion_ = ++treeVersions_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool freeing_ = false;  // in the destructor: children leaving need not touch the tree
};

}  // namespace engine
