#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace engine {
struct AsyncLoad;
class Text;
class UiImage;
}  // namespace engine

/// The loading scene's screen: a counter that climbs while it waits, then an asynchronous load
/// of the scene named in `Levelname` whose progress the fill shows.
class Loadinganim : public engine::Behaviour {
    PRIMAL_COMPONENT(Loadinganim)
  public:
    /// The scene to load next ("Theme<N>_new" from the armoury, "Menu" from a mission);
    /// empty at application start, and an empty name loads nothing.
    static std::string Levelname;
    /// The hint the screen that led here showed (the level's way home, the armoury's play
    /// button), so the loading scene goes on with it rather than a second one; taken and
    /// cleared by the loading scene, empty for a hint of its own.
    static std::string Lasthint;
    static Loadinganim* Obj;

    engine::Ref<engine::UiImage> _ProgressBarSlider;  // its fill amount shows the progress
    engine::Ref<engine::Text> _Loadingnumbertext;
    bool Onlyonce = false;
    int Number = 0;

    /// Seconds the screen waits before it starts loading.
    static constexpr float kWaitSeconds = 1.0f;

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void update() override;
    void onDestroy() override;

    /// The load under way, or nullptr before it starts (or when the name was unknown).
    const std::shared_ptr<engine::AsyncLoad>& Currentload() const { return load_; }

  private:
    engine::Routine Loadnext();
    std::shared_ptr<engine::AsyncLoad> load_;
};
