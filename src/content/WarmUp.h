#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/core/Component.h"

namespace content {

/// Works through a list of jobs over the frames while a card or a loading bar is showing, a
/// few milliseconds' worth each frame, so the scene built next finds its pictures and sounds
/// already made (they are cached) and its first frame comes quickly. Until the last job has
/// run, an asynchronous load waits before it replaces the scene (a slow machine then shows
/// the full bar a little longer instead of freezing on the next scene's first frame).
class WarmUp : public engine::Behaviour {
    PRIMAL_COMPONENT(WarmUp)
  public:
    std::vector<std::function<void()>> jobs;
    /// Real seconds of jobs per frame; one job runs each frame however long it takes.
    double budgetSeconds = 0.004;
    /// Frames left alone first: the scene's own first frame is shown before any job runs.
    int framesToWait = 1;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    bool done() const { return next_ >= jobs.size(); }

  private:
    void release();
    std::size_t next_ = 0;
    bool holding_ = false;
};

/// The pictures and sounds of the menu scene.
std::vector<std::function<void()>> menuWarmUp();
/// Those of the theme scene `sceneName` ("Theme<N>_new"); none for any other scene.
std::vector<std::function<void()>> themeWarmUp(const std::string& sceneName);

}  // namespace content
