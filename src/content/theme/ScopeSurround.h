#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

namespace content {

/// The dark around the scope's lens, on the scope overlay: black panels fill the screen outside
/// the overlay's own picture, on any window shape, and leave a hole over each rectangle of
/// `keepClear` that is showing (the mini-map, whose camera draws under the HUD). Laid out again
/// whenever the screen or a kept-clear rectangle moves.
class ScopeSurround : public engine::Behaviour {
    PRIMAL_COMPONENT(ScopeSurround)
  public:
    std::vector<engine::Ref<engine::RectTransform>> keepClear;

    void onEnable() override;
    void lateUpdate() override;

  private:
    void layout();
    engine::UiImage& panel(std::size_t i);

    std::vector<engine::Ref<engine::UiImage>> panels_;
    std::vector<float> laidOutFor_;  // what the last layout saw, to skip unchanged frames
};

}  // namespace content
