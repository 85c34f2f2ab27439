#pragma once
#include <vector>

#include "platform/services/SplashVideo.h"

namespace services {

/// The test splash: shows nothing, records each splash played; timing as on the desktop.
class RecordingSplashVideo : public SplashVideo {
  public:
    /// Names of the splashes shown, in order.
    const std::vector<std::string>& played() const { return played_; }

  protected:
    void show(const std::string& name) override { played_.push_back(name); }
    void hide() override {}

  private:
    std::vector<std::string> played_;
};

}  // namespace services
