#pragma once
#include "platform/services/Browser.h"

namespace services {

/// Opens addresses with xdg-open, the address passed as its own argument (no shell).
class DesktopBrowser : public Browser {
  protected:
    bool launch(const std::string& url) override;
};

}  // namespace services
