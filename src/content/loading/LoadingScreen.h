#pragma once
#include <string>

#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace content {

/// Turns its object steadily about the screen's axis, in real time, so a loading screen
/// always moves, even while the game is paused.
class Spinner : public engine::Behaviour {
    PRIMAL_COMPONENT(Spinner)
  public:
    float degreesPerSecond = 300.0f;
    void update() override;

  private:
    float angle_ = 0.0f;
};

/// The parts of a loading screen that its owner fills in.
struct LoadingScreen {
    engine::SceneObject* root = nullptr;
    engine::Text* hint = nullptr;
    engine::UiImage* bar = nullptr;  // a horizontal fill, empty at first
    engine::Text* number = nullptr;  // the counter under the bar
};

/// The one look of every loading screen, full screen under `parent`: the jungle backdrop,
/// `title`, a turning spinner, the progress bar with its counter, and a panel with `hint`
/// (the owner may change it later).
LoadingScreen loadingScreen(engine::SceneObject& parent, const std::string& name,
                            const std::string& title, const std::string& hint);

}  // namespace content
