/*
 * Keeps the list of buildable scenes and swaps the active one. Load requests are only recorded;
 * tick later picks at most one and hands it to loadNow, which tears down the old scene, builds the
 * new one, wakes it and then tells the subscribers. A second, persistent scene stays outside this
 * cycle, and objects moved into it survive the swap.
 */
#include "platform/engine/core/SceneManager.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"

namespace engine {

// Both scenes carry index -1 because neither is in the build list. They are live from the start,
// so components added to active objects in them can wake without a load.
SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    active_->live_ = true;
    persistent_->live_ = true;
}

SceneManager::~SceneManager() = default;

int SceneManager::add(std::string name, Builder builder) {
    buildList_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(buildList_.size()) - 1;
}

int SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::nameOf(int buildIndex) const {
    static const std::string none;
    if (buildIndex < 0 || buildIndex >= sceneCount()) return none;
    return buildList_[static_cast<std::size_t>(buildIndex)].name;
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("loadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // A later request in the same frame overwrites this one.
    pendingLoad_ = buildIndex;
    return true;
}

bool SceneManager::loadScene(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        Log::error("loadScene: no scene named '" + std::string(name) + "' in the build list");
        return false;
    }
    return loadScene(index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        Log::error("loadSceneAsync: no scene named '" + std::string(name) + "' in the build list");
        return nullptr;
    }
    return loadSceneAsync(index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("loadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->sceneName = nameOf(buildIndex);
    asyncLoads_.push_back(op);
    return op;
}

void SceneManager::dontDestroyOnLoad(SceneObject& object) {
    if (object.parent()) {
        Log::warning("dontDestroyOnLoad: '" + object.name +
                     "' is not a root object; keeping its root");
        // The root has no parent, so this recurses once.
        dontDestroyOnLoad(object.transform().root().object());
        return;
    }
    if (object.scene() == persistent_.get()) return;
    // Ownership is taken out first; if the scene does not hold the object as a root, nothing is
    // changed.
    auto owned = object.scene()->detachRoot(object);
    if (!owned) return;
    object.setSceneRecursively(persistent_.get());
    persistent_->adoptRoot(std::move(owned));
}

// Ids count up from 1 and are not reused, so an old id cannot remove a newer handler.
int SceneManager::onSceneLoaded(LoadedHandler handler) {
    loadedHandlers_.emplace_back(nextHandlerId_, std::move(handler));
    return nextHandlerId_++;
}

void SceneManager::unsubscribe(int id) {
    std::erase_if(loadedHandlers_, [id](auto& h) { return h.first == id; });
}

// Turning live_ off first keeps refreshActive and attach from calling into the engine for objects
// of the dying scene. Roots go last to first, and the loop relies on destroyNow taking each one
// out of roots_.
void SceneManager::unloadActive() {
    Engine& e = Engine::current();
    active_->live_ = false;
    while (!active_->roots_.empty()) e.destroyNow(*active_->roots_.back());
    e.freeDeadRoutines();
}

// The index is checked before anything is torn down, so a bad one leaves the current scene
// running.
void SceneManager::loadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("loadNow: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Engine& e = Engine::current();
    unloadActive();
    const Entry& entry = buildList_[static_cast<std::size_t>(buildIndex)];
    active_ = std::make_unique<Scene>(entry.name, buildIndex);
    SceneState::resetAll();  // the new scene's builder sets its own sky, fog and light
    if (entry.builder) entry.builder(*active_);
    // Only a complete scene wakes: awake and onEnable of every active object, roots in order.
    active_->live_ = true;
    // A copy, because waking may add roots or move them to the persistent scene, which would upset
    // a walk over roots_. A root moved that way is still woken here.
    std::vector<SceneObject*> roots;
    for (auto& r : active_->roots_) roots.push_back(r.get());
    for (SceneObject* r : roots)
        if (!r->destroyed()) e.wakeTree(*r);
    // Copied so a handler may subscribe or unsubscribe while running; one removed during this
    // round is still called this time.
    auto handlers = loadedHandlers_;
    for (auto& [id, h] : handlers) h(*active_);
}

void SceneManager::tick(float unscaledDelta) {
    int load = pendingLoad_;
    // Cleared before loading, so a loadScene made while the new scene wakes is kept for the next
    // tick.
    pendingLoad_ = -1;
    for (auto& op : asyncLoads_) {
        if (op->isDone) continue;
        // A delta of 0.1 s adds about 0.225, so the 0.9 cap is reached after about four such
        // ticks.
        op->progress = std::min(0.9f, op->progress + 0.9f * unscaledDelta / kAsyncSeconds);
        // A loadScene request wins over asynchronous loads; among these, the first ready one in
        // the list wins and the others stay at 0.9 for a later tick.
        if (op->progress >= 0.9f && op->allowSceneActivation && activationHolds_ == 0 && load < 0)
            load = indexOf(op->sceneName);
    }
    if (load < 0) return;
    const std::string& name = nameOf(load);
    loadNow(load);
    // Completes every waiting load of the scene just shown, even if loadScene brought it in. Loads
    // requested during loadNow are still at progress 0 and stay queued.
    for (auto& op : asyncLoads_)
        if (!op->isDone && op->sceneName == name && op->progress >= 0.9f) {
            op->progress = 1.0f;
            op->isDone = true;
        }
    std::erase_if(asyncLoads_, [](auto& op) { return op->isDone; });
}

}  // namespace engine
