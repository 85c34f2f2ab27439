#pragma once
#include <vector>

#include "platform/engine/input/InputEvent.h"

namespace engine {

/// Something that produces input: SDL events on the desktop, a script in tests and for the
/// autoplay bot. Installed with Input::installSource; polled once at the start of every frame.
class InputSource {
  public:
    virtual ~InputSource() = default;
    /// Appends, in order, what happened since the last poll.
    virtual void poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
