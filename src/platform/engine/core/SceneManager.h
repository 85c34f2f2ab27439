#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

/// Progress of an asynchronous scene load; polled by the game each frame.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0.0f;  // 0..0.9 while loading, 1 once the scene is active
    bool isDone = false;
    bool allowSceneActivation = true;
};

/// The build list (index → name → builder), scene loading and the scene-loaded event.
/// Loads requested during a frame happen at the end of that frame.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    using LoadedHandler = std::function<void(Scene&)>;

    /// Appends a scene to the build list; returns its build index.
    int add(std::string name, Builder builder);
    int sceneCount() const { return static_cast<int>(buildList_.size()); }
    /// Build index of a scene name, or -1.
    int indexOf(std::string_view name) const;
    const std::string& nameOf(int buildIndex) const;

    /// Requests a load that replaces the active scene at the end of this frame. Unknown scenes
    /// are refused with a log line.
    bool loadScene(int buildIndex);
    bool loadScene(std::string_view name);
    /// Starts a load that progresses over the next frames (about `kAsyncSeconds` of real time)
    /// and replaces the active scene when done. Returns nullptr for an unknown scene.
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);

    /// The scene being played. A load replaces it at the end of the frame it was asked in (or,
    /// asynchronously, in a later frame): do not keep the reference across frames, ask again.
    Scene& activeScene() const { return *active_; }
    /// The scene holding objects kept across loads.
    Scene& persistentScene() const { return *persistent_; }
    /// Keeps a root object (with its children) alive across scene loads.
    void dontDestroyOnLoad(SceneObject& object);

    /// Subscribes to the scene-loaded event (after the new scene's objects are awake and
    /// enabled, before they start). Returns an id for unsubscribe.
    int onSceneLoaded(LoadedHandler handler);
    void unsubscribe(int id);

    /// While at least one hold is taken, asynchronous loads that reached 0.9 wait before they
    /// replace the scene (a loading screen still making the next scene's pictures). Every
    /// `holdActivation` needs one `releaseActivation`. Loads by `loadScene` do not wait.
    void holdActivation() { ++activationHolds_; }
    void releaseActivation() {
        if (activationHolds_ > 0) --activationHolds_;
    }
    int activationHolds() const { return activationHolds_; }

    /// Replaces the active scene right now (engine use and tests).
    void loadNow(int buildIndex);

    static constexpr float kAsyncSeconds = 0.4f;

    SceneManager();
    ~SceneManager();

  private:
    friend class Engine;
    void tick(float unscaledDelta);  // advances async loads; performs a pending load
    void unloadActive();

    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    std::vector<std::pair<int, LoadedHandler>> loadedHandlers_;
    int nextHandlerId_ = 1;
    int activationHolds_ = 0;
};

}  // namespace engine
