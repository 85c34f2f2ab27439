#pragma once
#include <vector>

#include "platform/services/Browser.h"

namespace services {

/// The test browser: records each address it would have opened.
class RecordingBrowser : public Browser {
  public:
    /// Every allowed address, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }
    /// When set, acts as a machine on which no browser can start: nothing opens.
    bool cannotStart = false;

  protected:
    bool launch(const std::string& url) override {
        if (cannotStart) return false;
        opened_.push_back(url);
        return true;
    }

  private:
    std::vector<std::string> opened_;
};

}  // namespace services
