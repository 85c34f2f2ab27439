#include "platform/engine/input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/InputSource.h"

namespace engine {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string mouseKeyName(int button) {
    return "mouse " + std::to_string(button);
}

// Keyboard axes ease like the common engine's: toward the pressed direction at `sensitivity`,
// back to rest at `gravity`, and snapping through 0 when the direction reverses.
float smoothAxis(float value, float target, float dt) {
    auto moveTowards = [](float from, float to, float step) {
        return std::fabs(to - from) <= step ? to : from + (to > from ? step : -step);
    };
    if (target != 0.0f) {
        if (value * target < 0.0f) value = 0.0f;
        return moveTowards(value, target, InputSystem::kAxisSensitivity * dt);
    }
    return moveTowards(value, 0.0f, InputSystem::kAxisGravity * dt);
}

struct ButtonBinding {
    std::string_view name;
    std::string_view keys[2];
};
constexpr ButtonBinding kButtons[] = {
    {"Jump", {"space", {}}},
    {"Fire1", {"mouse 0", "left ctrl"}},
    {"Fire2", {"mouse 1", "left alt"}},
    {"Fire3", {"mouse 2", "left shift"}},
    {"Submit", {"return", "space"}},
    {"Cancel", {"escape", {}}},
};

std::set<std::string, std::less<>> loggedUnknown;

// Once per name and run: game code asks every frame.
void logUnknownOnce(std::string_view what, std::string_view name) {
    auto& logged = loggedUnknown;
    std::string key = std::string(what) + ":" + std::string(name);
    if (logged.insert(key).second)
        Log::error("Input: " + std::string(what) + " '" + std::string(name) + "' is not set up");
}

// Fixed-step answers apply to every query made while a fixed step runs.
bool inFixedStep() {
    return Engine::exists() && Engine::current().inFixedStep();
}

}  // namespace

PRIMAL_STATIC_RESET(InputSystem, loggedUnknown.clear());

// ---- frame ----

void InputSystem::beginFrame(float unscaledDelta) {
    // Presses of a frame whose fixed clock stood were meant for no fixed step.
    if (clockStood_) clearStepLatches();
    clockStood_ = Engine::exists() && Engine::current().timeScale() <= 0.0f;
    // What ended last frame leaves; what is left starts the frame unchanged.
    std::erase_if(touchStates_, [](const TouchState& t) { return t.ended || t.canceled; });
    for (auto& t : touchStates_) {
        t.previous = t.position;
        t.began = t.moved = false;
    }
    for (auto& [name, k] : keys_) k.changed = false;
    mouseDelta_ = glm::vec2(0.0f);
    scroll_ = glm::vec2(0.0f);
    deferredFingers_.clear();
    deferredKeys_.clear();

    std::vector<InputEvent> events;
    events.swap(carry_);
    // Sources may be installed or removed while polled; work on a copy of the list.
    auto sources = Input::sources();
    for (auto& s : sources)
        if (s) s->poll(events);
    for (const InputEvent& e : events) apply(e);
    finishFrame(std::max(0.0f, unscaledDelta));
}

void InputSystem::fixedStep(float) {
    clearStepLatches();
}

void InputSystem::clearStepLatches() {
    for (auto& [name, k] : keys_) k.downForStep = k.upForStep = false;
    std::fill(std::begin(mouseDownForStep_), std::end(mouseDownForStep_), false);
    std::fill(std::begin(mouseUpForStep_), std::end(mouseUpForStep_), false);
}

void InputSystem::defer(const InputEvent& e) {
    carry_.push_back(e);
}

void InputSystem::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::FingerDown:
        case T::FingerMove:
        case T::FingerUp:
        case T::FingerCancel:
            applyFinger(e, e.finger);
            break;
        case T::KeyDown:
        case T::KeyUp:
            applyKey(e, lower(e.name), e.type == T::KeyDown);
            break;
        case T::MouseButtonDown:
        case T::MouseButtonUp: {
            if (e.button < 0 || e.button > 2) break;
            bool down = e.type == T::MouseButtonDown;
            const std::string name = mouseKeyName(e.button);
            const KeyState before = keys_[name];
            std::size_t waiting = carry_.size();
            applyKey(e, name, down);
            if (carry_.size() != waiting) break;  // the button waits; so does everything it drives
            if (!e.relative) mousePosition_ = e.position;
            mousePresent_ = true;
            if (e.button != 0 || before.held == keys_[name].held) break;
            InputEvent f;
            f.position = mousePosition_;
            if (down && mouseDrivesTouch() && !findTouch(kMouseKey)) {
                f.type = T::FingerDown;
                applyFinger(f, kMouseKey);
            } else if (!down && findTouch(kMouseKey)) {
                f.type = T::FingerUp;
                applyFinger(f, kMouseKey);
            }
            break;
        }
        case T::MouseMove: {
            glm::vec2 to = e.relative ? mousePosition_ + e.delta : e.position;
            mouseDelta_ += to - mousePosition_;
            mousePosition_ = to;
            mousePresent_ = true;
            if (TouchState* t = findTouch(kMouseKey); t && !t->ended && !t->canceled) {
                InputEvent f;
                f.type = T::FingerMove;
                f.position = to;
                applyFinger(f, kMouseKey);
            }
            break;
        }
        case T::MouseWheel:
            scroll_ += e.delta;
            mousePresent_ = true;
            break;
        case T::SetAxis:
            axisOverrides_[e.name] = e.value;
            break;
        case T::ClearAxis:
            if (auto it = axisOverrides_.find(e.name); it != axisOverrides_.end())
                axisOverrides_.erase(it);
            break;
        case T::FocusLost: {
            // Nothing stays held while the window is away: release keys, cancel touches.
            std::vector<InputEvent> releases;
            for (auto& [name, k] : keys_) {
                if (!k.held) continue;
                InputEvent r;
                if (name.rfind("mouse ", 0) == 0) {
                    r.type = T::MouseButtonUp;
                    r.button = name.back() - '0';
                    r.relative = true;  // keep the pointer where it is
                } else {
                    r.type = T::KeyUp;
                    r.name = name;
                }
                releases.push_back(std::move(r));
            }
            for (auto& t : touchStates_) {
                InputEvent c;
                c.type = T::FingerCancel;
                c.finger = t.key;
                releases.push_back(c);
            }
            for (const auto& r : releases) apply(r);
            break;
        }
    }
}

InputSystem::TouchState* InputSystem::findTouch(std::int64_t key) {
    for (auto& t : touchStates_)
        if (t.key == key) return &t;
    return nullptr;
}

bool InputSystem::realTouchDown() const {
    return std::any_of(touchStates_.begin(), touchStates_.end(), [](const TouchState& t) {
        return t.key != kMouseKey && !t.ended && !t.canceled;
    });
}

bool InputSystem::mouseDrivesTouch() const {
    return Input::mouseTouchEmulation() && !realTouchDown();
}

void InputSystem::applyFinger(const InputEvent& e, std::int64_t key) {
    using T = InputEvent::Type;
    auto wait = [&] {
        InputEvent copy = e;
        copy.finger = key;
        defer(copy);
        deferredFingers_.insert(key);
    };
    if (deferredFingers_.count(key)) return wait();  // keep this finger's events in order
    TouchState* t = findTouch(key);
    switch (e.type) {
        case T::FingerDown:
            // A real finger: nothing hovers on a touch screen until the mouse moves again.
            if (key != kMouseKey) mousePresent_ = false;
            if (!t) {
                TouchState n;
                n.key = key;
                n.fingerId = key == kMouseKey ? kMouseFingerId : static_cast<int>(key);
                n.position = n.previous = e.position;
                n.began = true;
                touchStates_.push_back(n);
            } else if (t->ended || t->canceled) {
                wait();  // lifted this frame: the new press begins next frame
            }
            break;
        case T::FingerMove:
            if (!t || t->ended || t->canceled) break;
            if (t->began) return wait();  // a touch shows where it began on its first frame
            t->position = e.position;
            t->moved = true;
            break;
        case T::FingerUp:
        case T::FingerCancel:
            if (!t || t->ended || t->canceled) break;
            // A lift waits for the next frame after a press or a move, so both are seen.
            if (t->began || t->moved) return wait();
            if (e.type == T::FingerUp) {
                if (!e.relative) t->position = e.position;
                t->ended = true;
            } else {
                t->canceled = true;
            }
            break;
        default:
            break;
    }
}

void InputSystem::applyKey(const InputEvent& e, const std::string& name, bool down) {
    if (deferredKeys_.count(name)) {
        defer(e);
        return;
    }
    KeyState& k = keys_[name];
    if (k.held == down) return;  // repeats and stray releases change nothing
    if (k.changed) {
        defer(e);
        deferredKeys_.insert(name);
        return;
    }
    k.held = down;
    k.changed = true;
    (down ? k.downForStep : k.upForStep) = true;
}

void InputSystem::finishFrame(float dt) {
    touches_.clear();
    const bool multi = Input::multiTouchEnabled();
    const TouchState* firstReal = nullptr;
    for (const auto& t : touchStates_) {
        Touch out;
        out.fingerId = t.fingerId;
        out.position = t.position;
        out.deltaPosition = t.began ? glm::vec2(0.0f) : t.position - t.previous;
        out.phase = t.began                    ? TouchPhase::Began
                    : t.canceled               ? TouchPhase::Canceled
                    : t.ended                  ? TouchPhase::Ended
                    : t.position != t.previous ? TouchPhase::Moved
                                               : TouchPhase::Stationary;
        if (multi || touches_.empty()) touches_.push_back(out);
        if (!firstReal && t.key != kMouseKey) firstReal = &t;
    }

    bool simulated = false;
    if (firstReal && Input::simulateMouseWithTouches()) {
        simulated = !firstReal->ended && !firstReal->canceled;
        if (!firstReal->began) mouseDelta_ += firstReal->position - firstReal->previous;
        mousePosition_ = firstReal->position;
    }
    for (int b = 0; b < 3; ++b) {
        mouseWasHeld_[b] = mouseHeld_[b];
        const KeyState* k = findKey(mouseKeyName(b));
        mouseHeld_[b] = (k && k->held) || (b == 0 && simulated);
        if (mouseHeld_[b] != mouseWasHeld_[b])
            (mouseHeld_[b] ? mouseDownForStep_[b] : mouseUpForStep_[b]) = true;
    }

    auto held = [this](std::string_view a, std::string_view b) {
        return key(a) || key(b) ? 1.0f : 0.0f;
    };
    rawHorizontal_ = held("d", "right") - held("a", "left");
    rawVertical_ = held("w", "up") - held("s", "down");
    horizontal_ = smoothAxis(horizontal_, rawHorizontal_, dt);
    vertical_ = smoothAxis(vertical_, rawVertical_, dt);
}

void InputSystem::reset() {
    carry_.clear();
    deferredFingers_.clear();
    deferredKeys_.clear();
    touchStates_.clear();
    touches_.clear();
    keys_.clear();
    axisOverrides_.clear();
    std::fill(std::begin(mouseHeld_), std::end(mouseHeld_), false);
    std::fill(std::begin(mouseWasHeld_), std::end(mouseWasHeld_), false);
    clearStepLatches();
    clockStood_ = false;
    mouseDelta_ = scroll_ = glm::vec2(0.0f);
    mousePresent_ = false;
    horizontal_ = vertical_ = rawHorizontal_ = rawVertical_ = 0.0f;
}

// ---- queries ----

const InputSystem::KeyState* InputSystem::findKey(std::string_view name) const {
    bool plain = std::none_of(name.begin(), name.end(),
                              [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
    auto it = plain ? keys_.find(name) : keys_.find(lower(name));
    return it == keys_.end() ? nullptr : &it->second;
}

bool InputSystem::key(std::string_view name) const {
    const KeyState* k = findKey(name);
    return k && k->held;
}

bool InputSystem::keyDown(std::string_view name) const {
    const KeyState* k = findKey(name);
    if (!k) return false;
    return inFixedStep() ? k->downForStep : k->held && k->changed;
}

bool InputSystem::keyUp(std::string_view name) const {
    const KeyState* k = findKey(name);
    if (!k) return false;
    return inFixedStep() ? k->upForStep : !k->held && k->changed;
}

bool InputSystem::mouseButton(int button) const {
    return button >= 0 && button < 3 && mouseHeld_[button];
}

bool InputSystem::mouseButtonDown(int button) const {
    if (button < 0 || button >= 3) return false;
    if (inFixedStep()) return mouseDownForStep_[button];
    return mouseHeld_[button] && !mouseWasHeld_[button];
}

bool InputSystem::mouseButtonUp(int button) const {
    if (button < 0 || button >= 3) return false;
    if (inFixedStep()) return mouseUpForStep_[button];
    return !mouseHeld_[button] && mouseWasHeld_[button];
}

float InputSystem::axis(std::string_view name, bool raw) const {
    if (auto it = axisOverrides_.find(name); it != axisOverrides_.end()) return it->second;
    // Below this the smoothed axis counts as at rest.
    auto dead = [](float v) { return std::fabs(v) < 0.001f ? 0.0f : v; };
    if (name == "Horizontal") return raw ? rawHorizontal_ : dead(horizontal_);
    if (name == "Vertical") return raw ? rawVertical_ : dead(vertical_);
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisPerPixel;
    if (name == "Mouse ScrollWheel") return scroll_.y * kMouseAxisPerPixel;
    logUnknownOnce("axis", name);
    return 0.0f;
}

bool InputSystem::button(std::string_view name, int edge) const {
    for (const auto& b : kButtons) {
        if (b.name != name) continue;
        for (std::string_view k : b.keys) {
            if (k.empty()) continue;
            if (k == "mouse 0") {  // the effective left button, touches included
                if (edge == 0 ? mouseButton(0) : edge == 1 ? mouseButtonDown(0) : mouseButtonUp(0))
                    return true;
            } else if (edge == 0 ? key(k) : edge == 1 ? keyDown(k) : keyUp(k)) {
                return true;
            }
        }
        return false;
    }
    logUnknownOnce("button", name);
    return false;
}

bool InputSystem::anyKey() const {
    if (std::any_of(std::begin(mouseHeld_), std::end(mouseHeld_), [](bool b) { return b; }))
        return true;
    return std::any_of(keys_.begin(), keys_.end(), [](const auto& k) { return k.second.held; });
}

bool InputSystem::anyKeyDown() const {
    for (int b = 0; b < 3; ++b)
        if (mouseButtonDown(b)) return true;
    if (inFixedStep())
        return std::any_of(keys_.begin(), keys_.end(),
                           [](const auto& k) { return k.second.downForStep; });
    return std::any_of(keys_.begin(), keys_.end(),
                       [](const auto& k) { return k.second.held && k.second.changed; });
}

}  // namespace engine
