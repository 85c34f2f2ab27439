/*
 * Drains SDL's event queue once per frame and turns it into engine input events. Window events act
 * directly on the engine and the screen size, while keys, mouse and touches are translated and
 * appended for the input system. Touches go through a map from SDL's device and finger pair to a
 * small id, which lives from the finger's first event to its lift or to the loss of focus. The
 * constructor starts SDL's event subsystem and the destructor gives it back; if the start fails,
 * poll does nothing.
 */
#include "platform/engine/input/SdlInputSource.h"

#include <SDL.h>

#include <set>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"

namespace engine {

// The three range lookups rely on SDL numbering these scancodes without gaps, so the distance from
// the first one is the table index.
const char* SdlInputSource::keyName(int scancode) {
    const auto code = static_cast<SDL_Scancode>(scancode);
    static const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                          "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                          "s", "t", "u", "v", "w", "x", "y", "z"};
    // SDL puts the scancode of 0 after that of 9, hence "0" at the end of the table.
    static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    static const char* const functions[] = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                            "f7", "f8", "f9", "f10", "f11", "f12"};
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return letters[code - SDL_SCANCODE_A];
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return digits[code - SDL_SCANCODE_1];
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return functions[code - SDL_SCANCODE_F1];
    switch (code) {
        case SDL_SCANCODE_SPACE:
            return "space";
        case SDL_SCANCODE_ESCAPE:
            return "escape";
        case SDL_SCANCODE_AC_BACK:
            return "escape";  // a device's back key is our back key
        case SDL_SCANCODE_RETURN:
            return "return";
        // The keypad's key has a name of its own, apart from "return" on the main block.
        case SDL_SCANCODE_KP_ENTER:
            return "enter";
        case SDL_SCANCODE_TAB:
            return "tab";
        case SDL_SCANCODE_BACKSPACE:
            return "backspace";
        case SDL_SCANCODE_DELETE:
            return "delete";
        case SDL_SCANCODE_LCTRL:
            return "left ctrl";
        case SDL_SCANCODE_RCTRL:
            return "right ctrl";
        case SDL_SCANCODE_LSHIFT:
            return "left shift";
        case SDL_SCANCODE_RSHIFT:
            return "right shift";
        case SDL_SCANCODE_LALT:
            return "left alt";
        case SDL_SCANCODE_RALT:
            return "right alt";
        case SDL_SCANCODE_UP:
            return "up";
        case SDL_SCANCODE_DOWN:
            return "down";
        case SDL_SCANCODE_LEFT:
            return "left";
        case SDL_SCANCODE_RIGHT:
            return "right";
        default:
            return nullptr;
    }
}

namespace {

// SDL counts left, middle, right, while the engine counts left, right, middle. Extra buttons give
// -1, which poll drops.
int mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Window coordinates (top-left origin, window units) to screen pixels (bottom-left origin).
// High-DPI windows have more pixels than window units, hence the scale.
glm::vec2 toScreen(Uint32 windowId, float x, float y) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float sx = 1.0f, sy = 1.0f;
    // If the window is already gone, the scale stays 1.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // A window reported with no size would divide by zero, so it too keeps scale 1.
        if (ww > 0 && wh > 0) sx = w / static_cast<float>(ww), sy = h / static_cast<float>(wh);
    }
    // In a 1280 x 720 window with 2560 x 1440 pixels the point (100, 50) becomes (200, 1440 - 100)
    // = (200, 1340).
    return {x * sx, h - y * sy};
}

// SDL gives touches as fractions of the window, so neither window size nor scale is needed: (0.25,
// 0.25) at 1920 x 1080 is (480, 810).
glm::vec2 touchToScreen(float nx, float ny) {
    return {nx * static_cast<float>(Screen::width()),
            (1.0f - ny) * static_cast<float>(Screen::height())};
}

}  // namespace

SdlInputSource::SdlInputSource() {
    eventsReady_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsReady_)
        Log::error(std::string("SdlInputSource: SDL events unavailable: ") + SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
    // SDL counts starts and stops of a subsystem, so a stop without a successful start would take
    // away someone else's.
    if (eventsReady_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

int SdlInputSource::fingerId(std::int64_t touch, std::int64_t finger) {
    // Finger numbers are told apart per touch device, so the device is part of the key.
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    // Collects the ids in use to find the smallest free one: with 0 and 2 taken, the next finger
    // gets 1.
    std::set<int> used;
    for (auto& [k, id] : fingers_) used.insert(id);
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[key] = id;
    return id;
}

void SdlInputSource::releaseFinger(std::int64_t touch, std::int64_t finger) {
    fingers_.erase(std::make_pair(touch, finger));
}

void SdlInputSource::poll(std::vector<InputEvent>& out) {
    if (!eventsReady_) return;
    using T = InputEvent::Type;
    SDL_Event ev;
    // In the switch `break` leads to the push at the bottom, while `continue` goes to the next
    // event without sending one.
    while (SDL_PollEvent(&ev)) {
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT:
                // The flag is set even with no engine running, so the runner can still learn of
                // the request.
                quit_ = true;
                if (Engine::exists()) Engine::current().quit();
                continue;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                    quit_ = true;
                    if (Engine::exists()) Engine::current().quit();
                } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The event carries window units; the drawable size replaces them with pixels
                    // when the window is found. Positions of later events in this same poll
                    // already use the new size.
                    int w = ev.window.data1, h = ev.window.data2;
                    if (SDL_Window* window = SDL_GetWindowFromID(ev.window.windowID))
                        SDL_GL_GetDrawableSize(window, &w, &h);
                    Screen::setSize(w, h);
                } else if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                    // A minimised window is the desktop's "sent to the background".
                    bool minimised = ev.window.event == SDL_WINDOWEVENT_MINIMIZED;
                    // Only a real change is reported: SDL also sends "restored" after a maximised
                    // window shrinks back, and that must not resume an engine that was not paused.
                    // Without an engine the state is left as it was.
                    if (minimised != minimised_ && Engine::exists()) {
                        minimised_ = minimised;
                        Engine::current().applicationPause(minimised);
                    }
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Every touch is cancelled, and a finger lifted while we are away sends
                    // no up: without forgetting them its id would stay taken for good.
                    fingers_.clear();
                    e.type = T::FocusLost;
                    out.push_back(e);
                }
                continue;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Repeats of a held key are dropped, so one press gives one KeyDown.
                if (ev.key.repeat) continue;
                const char* name = keyName(ev.key.keysym.scancode);
                if (!name) continue;
                e.type = ev.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
                e.name = name;
                break;
            }
            case SDL_MOUSEMOTION:
                // Touch screens also send mouse events; the touches themselves are used.
                if (ev.motion.which == SDL_TOUCH_MOUSEID) continue;
                e.type = T::MouseMove;
                e.position = toScreen(ev.motion.windowID, static_cast<float>(ev.motion.x),
                                      static_cast<float>(ev.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which == SDL_TOUCH_MOUSEID) continue;
                e.button = mouseButton(ev.button.button);
                if (e.button < 0) continue;
                e.type = ev.type == SDL_MOUSEBUTTONDOWN ? T::MouseButtonDown : T::MouseButtonUp;
                e.position = toScreen(ev.button.windowID, static_cast<float>(ev.button.x),
                                      static_cast<float>(ev.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) continue;
                // SDL reverses the values when the system scrolls the flipped way; the sign turns
                // them back, so a scroll means the same under either setting.
                float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                e.type = T::MouseWheel;
                e.delta = {flip * ev.wheel.preciseX, flip * ev.wheel.preciseY};
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touches SDL makes up from the mouse: the mouse speaks for itself.
                if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) continue;
                e.type = ev.type == SDL_FINGERDOWN ? T::FingerDown
                         : ev.type == SDL_FINGERUP ? T::FingerUp
                                                   : T::FingerMove;
                e.finger = fingerId(ev.tfinger.touchId, ev.tfinger.fingerId);
                e.position = touchToScreen(ev.tfinger.x, ev.tfinger.y);
                // Has to come after fingerId() above: freed first, the finger would be entered
                // again under a new id, and that entry would stay.
                if (ev.type == SDL_FINGERUP) releaseFinger(ev.tfinger.touchId, ev.tfinger.fingerId);
                break;
            }
            default:
                continue;
        }
        out.push_back(std::move(e));
    }
}

}  // namespace engine
