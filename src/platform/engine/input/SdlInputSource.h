#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/input/InputSource.h"

namespace engine {

/// Input from SDL's event queue on the desktop: keyboard (by key position, so WASD stays put on
/// any layout), mouse motion, buttons and wheel, touch screens (each finger gets the smallest
/// free id from 0, as on a phone), window close and resize. The only reader of SDL's queue:
/// the runner must not poll events itself. Positions come out in screen pixels, bottom-left.
class SdlInputSource : public InputSource {
  public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void poll(std::vector<InputEvent>& out) override;

    /// The engine key name (Input.h) of an SDL scancode, or nullptr for a key the game ignores.
    static const char* keyName(int scancode);

    /// True once the window was closed or the system asked the application to quit (the
    /// running engine's quit() is called too).
    bool quitRequested() const { return quit_; }
    void clearQuitRequest() { quit_ = false; }

  private:
    int fingerId(std::int64_t touch, std::int64_t finger);
    void releaseFinger(std::int64_t touch, std::int64_t finger);

    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
    bool quit_ = false;
    bool minimised_ = false;  // reported to the engine as an application pause
    bool eventsReady_ = false;
};

}  // namespace engine
