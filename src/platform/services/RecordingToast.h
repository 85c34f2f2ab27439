#pragma once
#include <vector>

#include "platform/services/Toast.h"

namespace services {

/// The test toast: records every message.
class RecordingToast : public Toast {
  public:
    void show(const std::string& message) override { messages_.push_back(message); }
    /// Every message shown, in order.
    const std::vector<std::string>& messages() const { return messages_; }

  private:
    std::vector<std::string> messages_;
};

}  // namespace services
