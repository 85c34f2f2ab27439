#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/SceneObject.h"

namespace engine {

/// A loaded scene: a name, its build index and the objects at its root.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    /// Creates an active object at the scene root (or under `parent`).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// The first object named `name` anywhere in the scene, active or not, or nullptr.
    SceneObject* findObject(std::string_view name) const;
    /// A root object by name, then a child path below it ("Canvas/Menu/Play").
    SceneObject* findPath(std::string_view path) const;
    /// True once the scene has been built and its objects woken.
    bool live() const { return live_; }

  private:
    friend class SceneObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;

    std::unique_ptr<SceneObject> detachRoot(SceneObject& object);
    void adoptRoot(std::unique_ptr<SceneObject> object);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool live_ = false;
};

}  // namespace engine
