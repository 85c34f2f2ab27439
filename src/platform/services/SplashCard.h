#pragma once
#include <memory>

#include "platform/engine/core/Image.h"
#include "platform/engine/core/Overlays.h"
#include "platform/services/SplashVideo.h"

namespace services {

/// The desktop splash: a generated full-screen card (dark background, the title in the UI
/// font) drawn over everything through the overlay sources while the splash plays.
class SplashCard : public SplashVideo {
  public:
    ~SplashCard() override;
    /// The whole card for a screen of `width` x `height` pixels as one opaque picture: the
    /// background, the title centred on it with its shadow and a rule under the title. The
    /// runner shows it as a window's first frame, before anything else is built; the card
    /// draws the same picture, so nothing moves when the game takes over. Made once per size
    /// and shared.
    static std::shared_ptr<const engine::Image> picture(int width, int height);
    /// Adds the card for a screen of `width` x `height` pixels: one batch with `picture`.
    void drawCard(engine::DrawList2D& out, int width, int height);

  protected:
    void show(const std::string& name) override;
    void hide() override;

  private:
    int overlay_ = 0;
};

}  // namespace services
