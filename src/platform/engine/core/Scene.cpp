/*
 * Owns a scene's root objects and finds objects by name or path. Objects below the roots belong to
 * their parents, so creation and path lookup pass on to SceneObject once past the root level.
 * Whole trees leave and enter through detachRoot and adoptRoot.
 */
#include "platform/engine/core/Scene.h"

#include <functional>

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    if (parent) return parent->createChild(std::move(name));
    roots_.push_back(std::make_unique<SceneObject>(std::move(name), this));
    return *roots_.back();
}

// Depth first: a root's whole subtree is searched before the next root, so with duplicate names a
// deep match under the first root wins.
SceneObject* Scene::findObject(std::string_view name) const {
    std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& o) -> SceneObject* {
        if (o.name == name) return &o;
        for (auto& c : o.children())
            if (auto* f = search(*c)) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (auto* f = search(*r)) return f;
    return nullptr;
}

// For "Canvas/Menu/Play" the root must be "Canvas" and "Menu/Play" is looked up below it. If
// several roots share the name, the next is tried when the rest is not found.
SceneObject* Scene::findPath(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name == head) {
            if (slash == std::string_view::npos) return r.get();
            if (auto* f = r->find(path.substr(slash + 1))) return f;
        }
    return nullptr;
}

std::unique_ptr<SceneObject> Scene::detachRoot(SceneObject& object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == &object) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

// Leaves the object's own scene pointer alone; the caller sets it.
void Scene::adoptRoot(std::unique_ptr<SceneObject> object) {
    roots_.push_back(std::move(object));
}

}  // namespace engine
