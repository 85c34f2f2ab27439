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
    /// The card's background picture for a screen of `width` x `height` pixels.
    static std::shared_ptr<engine::Image> makeBackground(int width, int height);
    /// Adds the card's batches for a screen of `width` x `height` pixels: the background
    /// first, then the title centred on it and a rule under the title.
    void drawCard(engine::DrawList2D& out, int width, int height);

  protected:
    void show(const std::string& name) override;
    void hide() override;

  private:
    int overlay_ = 0;
    std::shared_ptr<engine::Image> background_;
};

}  // namespace services
