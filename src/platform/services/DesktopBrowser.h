#pragma once
#include "platform/services/Browser.h"

namespace services {

/// Opens addresses with xdg-open, the address passed as its own argument (no shell). Without a
/// desktop session (no DISPLAY or WAYLAND_DISPLAY) no browser could show, so it reports
/// failure at once, as it does when xdg-open is missing.
class DesktopBrowser : public Browser {
  protected:
    bool launch(const std::string& url) override;
};

}  // namespace services
