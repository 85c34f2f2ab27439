#pragma once
#include <memory>

#include "platform/engine/core/Image.h"
#include "platform/services/SplashVideo.h"

namespace services {

/// The desktop splash: a generated full-screen card (dark background, the title in blocky
/// letters) drawn over everything through the overlay sources while the splash plays.
class SplashCard : public SplashVideo {
  public:
    ~SplashCard() override;
    /// Builds the card for a screen of `width` x `height` pixels.
    static std::shared_ptr<engine::Image> makeCard(int width, int height);

  protected:
    void show(const std::string& name) override;
    void hide() override;

  private:
    int overlay_ = 0;
    std::shared_ptr<engine::Image> card_;
};

}  // namespace services
