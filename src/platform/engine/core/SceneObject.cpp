/*
 * Maintains the object tree: ownership of children and components, activation, layers and the
 * version numbers that reveal changes of shape. An object's effective activation combines its own
 * flag with its parent's and is pushed down the tree by refreshActive, which also tells the engine
 * which components to wake, refresh or stop. Engine calls are made only while the owning scene is
 * live, so a scene under construction stays silent until it is woken as a whole.
 */
#include "platform/engine/core/SceneObject.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"

namespace engine {

namespace ref_detail {
RefSlots::Handle handleOf(const SceneObject* object) {
    return object->refHandle();
}
RefSlots::Handle handleOf(const Component* component) {
    return component->refHandle();
}
// A transform has no slot of its own; it lives exactly as long as its object.
RefSlots::Handle handleOf(const Transform* transform) {
    return transform->object().refHandle();
}
}  // namespace ref_detail

SceneObject::SceneObject(std::string n, Scene* scene)
    : name(std::move(n)), transform_(*this), scene_(scene) {}

SceneObject::~SceneObject() {
    // References to this object and its components read as null from here on, so nothing
    // torn down below can reach a half-destroyed neighbour through one.
    refSlot_.release();
    // Each slot's destructor releases again later. That does nothing, since the generation no
    // longer matches the handle.
    for (auto& c : components_) c->refSlot_.release();
    // One touch for the whole subtree that goes (destroy removes it from its parent first, and
    // the parent pointer is still set).
    freeing_ = true;
    if (parent_ && !parent_->freeing_) parent_->touchTree();
    // Children first, then components, so a component never outlives an object it points into.
    children_.clear();
    components_.clear();
}

// Each object on the way up to the root gets its own fresh number from the shared counter, so no
// two objects ever hold the same version.
void SceneObject::touchTree() {
    for (SceneObject* o = this; o; o = o->parent_) o->treeVersion_ = ++treeVersions_;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("setLayer: layer " + std::to_string(layer) + " of '" + name +
                   "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

void SceneObject::setLayerRecursively(int layer) {
    setLayer(layer);
    for (auto& c : children_) c->setLayerRecursively(layer);
}

// Under an inactive parent only the flag changes; it takes effect when the parent becomes active.
// A root is treated as having an active parent.
void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Stopping here is enough for the whole subtree, because the children depend only on this
    // unchanged value. A child switched off itself stays off when its parent is activated, and
    // nothing below it is visited.
    if (now == activeInHierarchy_) return;
    // Set before the engine is called, so callbacks already see the new state.
    activeInHierarchy_ = now;
    bool live = scene_ && scene_->live() && Engine::exists();
    if (live) {
        Engine& e = Engine::current();
        // Callbacks may add components: walk by index.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            // A component first reached while active has not awoken yet and needs the full wake,
            // queued while the engine is batching; the others only have their participation
            // refreshed.
            if (now && !c.awoken()) {
                if (e.batching())
                    e.queueWake(*this);
                else
                    e.wake(*this);
            } else {
                e.refreshParticipation(c);
            }
            if (!now && c.isBehaviour()) e.stopRoutines(static_cast<Behaviour&>(c));
        }
    }
    // Reads the member, not `now`, so if a callback above switched this object again the children
    // get the latest state. The index walk allows callbacks to add children.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->refreshActive(activeInHierarchy_);
}

SceneObject& SceneObject::createChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(std::move(childName), scene_);
    child->parent_ = this;
    // The child's own flag starts true, so its effective state equals the parent's.
    child->activeInHierarchy_ = activeInHierarchy_;
    SceneObject& ref = *child;
    children_.push_back(std::move(child));
    touchTree();
    return ref;
}

// On an active object of a live scene the engine is asked to wake the component before this
// returns, or later when batching. On an inactive object it waits for refreshActive.
void SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->methods();  // builds its class's table: the names it binds become known
    if (component->isBehaviour())
        static_cast<Behaviour&>(*component).passes_ = component->framePasses();
    components_.push_back(std::move(component));
    touchTree();
    if (scene_ && scene_->live() && activeInHierarchy_ && Engine::exists()) {
        Engine& e = Engine::current();
        if (e.batching())
            e.queueWake(*this);
        else
            e.wake(*this);
    }
}

// Takes the first child matching each part and does not go back to try a sibling of the same name.
// Empty parts are skipped, so "a//b" equals "a/b", and an empty path gives this object.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        if (!part.empty()) {
            for (auto& c : current->children_)
                if (c->name == part) {
                    next = c.get();
                    break;
                }
            if (!next) return nullptr;
            current = next;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

// Changes pointers only; moving ownership between the scenes' root lists is up to the caller.
void SceneObject::setSceneRecursively(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursively(scene);
}

// Only flags the subtree; nothing is freed here. SceneManager::loadNow reads the flag to skip such
// roots when waking.
void SceneObject::markDestroyed() {
    destroyPending_ = true;
    for (auto& c : children_) c->markDestroyed();
}

}  // namespace engine
