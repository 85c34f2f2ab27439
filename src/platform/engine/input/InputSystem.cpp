/*
 * Turns the events of the installed sources into the keys, touches, mouse and axes that queries
 * read during a frame. beginFrame drops what lasted one frame, applies the events carried over and
 * then the newly polled ones, and lets finishFrame derive the touch list, the effective mouse
 * buttons and the keyboard axes. An event that would hide an earlier change of the same key or
 * finger waits in carry_ for the next frame, so a fast tap is still seen. Presses and releases are
 * kept twice: as changes of this frame, and as latches that stay until a fixed step has run.
 */
#include "platform/engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input/InputSource.h"

namespace engine {
namespace {

// The mouse buttons follow each other in the key table.
constexpr KeyName mouseKey(int button) {
    // In the key table "mouse 0" has id 65, so button 2 gives 67. Button 3 would give 68, past the
    // end, and so no key with id -1; callers that index keys_ with the result must pass 0 to 2.
    return KeyName::fromId(KeyName("mouse 0").id() + button);
}

// Keyboard axes ease like the common engine's: toward the pressed direction at `sensitivity`,
// back to rest at `gravity`, and snapping through 0 when the direction reverses.
float smoothAxis(float value, float target, float dt) {
    // Lands exactly on the target when it is within one step, so the value cannot overshoot and
    // swing around it: from 0.95 toward 1 with a step of 0.1 gives 1.
    auto moveTowards = [](float from, float to, float step) {
        return std::fabs(to - from) <= step ? to : from + (to > from ? step : -step);
    };
    if (target != 0.0f) {
        // A product below zero means the value still leans the other way.
        if (value * target < 0.0f) value = 0.0f;
        return moveTowards(value, target, InputSystem::kAxisSensitivity * dt);
    }
    return moveTowards(value, 0.0f, InputSystem::kAxisGravity * dt);
}

// The keys of each named button, in the order of the button table; "mouse 0" stands for the
// effective left button, touches included.
constexpr KeyName kNoKey = KeyName::fromId(-1);
// A row is picked by the id of a ButtonName, so reordering the button table means reordering these
// rows.
constexpr KeyName kButtonKeys[][2] = {
    {"space", kNoKey},          // Jump
    {"mouse 0", "left ctrl"},   // Fire1
    {"mouse 1", "left alt"},    // Fire2
    {"mouse 2", "left shift"},  // Fire3
    {"return", "space"},        // Submit
    {"escape", kNoKey},         // Cancel
};
// Catches a missing or extra row, but not rows in the wrong order.
static_assert(std::size(kButtonKeys) == ButtonName::kCount);

// Fixed-step answers apply to every query made while a fixed step runs.
bool inFixedStep() {
    // Without an engine, queries answer per frame.
    return Engine::exists() && Engine::current().inFixedStep();
}

}  // namespace

// ---- frame ----

void InputSystem::beginFrame(float unscaledDelta) {
    // Presses of a frame whose fixed clock stood were meant for no fixed step.
    if (clockStood_) clearStepLatches();
    // Kept for the next beginFrame, which then drops the latches this frame sets. Otherwise a
    // click made while time stood still would reach the first fixed step after it resumes.
    clockStood_ = Engine::exists() && Engine::current().timeScale() <= 0.0f;
    // What ended last frame leaves; what is left starts the frame unchanged.
    std::erase_if(touchStates_, [](const TouchState& t) { return t.ended || t.canceled; });
    // Moving `previous` up to `position` makes a touch's delta count from the last frame only.
    for (auto& t : touchStates_) {
        t.previous = t.position;
        t.began = t.moved = false;
    }
    // `held` outlives the frame; only the mark that it changed is cleared, which also lets the key
    // change again.
    for (KeyState& k : keys_) k.changed = false;
    mouseDelta_ = glm::vec2(0.0f);
    scroll_ = glm::vec2(0.0f);
    focusLost_ = false;
    // The waiting marks last one frame. If they stayed set, the events carried over would be put
    // off again every frame and never take effect.
    deferredFingers_.clear();
    std::fill(std::begin(deferredKeys_), std::end(deferredKeys_), false);

    // Both lists keep their capacity from frame to frame, so a steady frame allocates nothing.
    events_.clear();
    // Carried events come first because they are older than anything polled now. The swap also
    // empties carry_, so apply can put events off into it while events_ is being walked.
    events_.swap(carry_);
    // Sources may be installed or removed while polled; work on a copy of the list.
    polled_ = Input::sources();
    for (auto& s : polled_)
        if (s) s->poll(events_);
    polled_.clear();
    for (const InputEvent& e : events_) apply(e);
    // A negative delta would give smoothAxis a negative step and push the axes away from their
    // targets.
    finishFrame(std::max(0.0f, unscaledDelta));
}

// Latches pile up over frames that run no fixed step, so no press is lost between steps. This must
// come after the step's queries, or they would find the latches already cleared.
void InputSystem::fixedStep(float) {
    clearStepLatches();
}

void InputSystem::clearStepLatches() {
    for (KeyState& k : keys_) k.downForStep = k.upForStep = false;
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
            // An unknown name is logged by named() and the event is dropped.
            if (KeyName key = KeyName::named(e.name); key.valid())
                applyKey(e, key, e.type == T::KeyDown);
            break;
        case T::MouseButtonDown:
        case T::MouseButtonUp: {
            if (e.button < 0 || e.button > 2) break;
            bool down = e.type == T::MouseButtonDown;
            const KeyName key = mouseKey(e.button);
            const bool heldBefore = keys_[key.id()].held;
            // applyKey returns nothing, so its effect is read from outside: a longer carry_ means
            // the event was put off, and an unchanged `held` means it was a repeat.
            std::size_t waiting = carry_.size();
            applyKey(e, key, down);
            if (carry_.size() != waiting) break;  // the button waits; so does everything it drives
            if (!e.relative) mousePosition_ = e.position;
            mousePresent_ = true;
            // Only a real change of the left button goes on to start or end a touch.
            if (e.button != 0 || heldBefore == keys_[key.id()].held) break;
            InputEvent f;
            f.position = mousePosition_;
            if (down && mouseDrivesTouch() && !findTouch(kMouseKey)) {
                f.type = T::FingerDown;
                applyFinger(f, kMouseKey);
            } else if (!down && findTouch(kMouseKey)) {
                // The release does not ask whether emulation is on, so a touch begun by the mouse
                // still ends if emulation is switched off in between.
                f.type = T::FingerUp;
                applyFinger(f, kMouseKey);
            }
            break;
        }
        case T::MouseMove: {
            glm::vec2 to = e.relative ? mousePosition_ + e.delta : e.position;
            // Adds up over the frame: moves from x 100 to 104 and then to 110 give 4 + 6 = 10.
            mouseDelta_ += to - mousePosition_;
            mousePosition_ = to;
            mousePresent_ = true;
            // Only a touch the mouse has already started follows it; moving without a press
            // creates none.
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
            // The override holds over later frames until a ClearAxis event or reset() removes it.
            if (AxisName axis = AxisName::named(e.name); axis.valid())
                axisOverrides_[axis.id()] = e.value;
            break;
        case T::ClearAxis:
            if (AxisName axis = AxisName::named(e.name); axis.valid())
                axisOverrides_[axis.id()].reset();
            break;
        case T::FocusLost: {
            focusLost_ = true;
            // Nothing stays held while the window is away: release keys, cancel touches.
            std::vector<InputEvent> releases;
            for (int id = 0; id < KeyName::kCount; ++id) {
                if (!keys_[id].held) continue;
                InputEvent r;
                // Ids below "mouse 0" give a negative number: "left" is 63, so 63 - 65 = -2 and it
                // is released as a plain key. Mouse buttons need their own event type because that
                // path also lifts the touch the left button drives.
                const int button = id - mouseKey(0).id();
                if (button >= 0 && button < 3) {
                    r.type = T::MouseButtonUp;
                    r.button = button;
                    r.relative = true;  // keep the pointer where it is
                } else {
                    r.type = T::KeyUp;
                    r.name = KeyName::fromId(id).name();
                }
                releases.push_back(std::move(r));
            }
            for (auto& t : touchStates_) {
                InputEvent c;
                c.type = T::FingerCancel;
                c.finger = t.key;
                releases.push_back(c);
            }
            // Applied only after both walks, since apply changes the very keys and touches they
            // read. A key pressed in this same frame still shows its press first, and its release
            // waits for the next one.
            for (const auto& r : releases) apply(r);
            break;
        }
    }
}

// Also finds touches that ended or were canceled this frame, as they stay listed until the next
// beginFrame; callers check for that. Adding a touch may move the list and make the pointer stale.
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

// While a real finger is down, the mouse starts no touch of its own.
bool InputSystem::mouseDrivesTouch() const {
    return Input::mouseTouchEmulation() && !realTouchDown();
}

// Lets a touch show at most one stage per frame. Down, move and up arriving together take three:
// the first shows Began, the second applies the move while the lift waits again, and the third
// shows Ended.
void InputSystem::applyFinger(const InputEvent& e, std::int64_t key) {
    using T = InputEvent::Type;
    auto wait = [&] {
        InputEvent copy = e;
        // A touch driven by the mouse is known only by `key`, and the replay in apply reads the
        // finger from the event, so the key has to be written into the copy.
        copy.finger = key;
        defer(copy);
        if (std::find(deferredFingers_.begin(), deferredFingers_.end(), key) ==
            deferredFingers_.end())
            deferredFingers_.push_back(key);
    };
    // Keep this finger's events in order.
    if (std::find(deferredFingers_.begin(), deferredFingers_.end(), key) != deferredFingers_.end())
        return wait();
    TouchState* t = findTouch(key);
    switch (e.type) {
        case T::FingerDown:
            // A real finger: nothing hovers on a touch screen until the mouse moves again.
            if (key != kMouseKey) mousePresent_ = false;
            // A second down for a finger that is still down falls through both branches and
            // changes nothing.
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
                // The touch stays in the list so that this frame can report it as ended; the next
                // beginFrame removes it.
                t->ended = true;
            } else {
                t->canceled = true;
            }
            break;
        default:
            break;
    }
}

// A key changes at most once per frame. Down, up and down in one frame become a press now, a
// release in the next frame and a press in the one after.
void InputSystem::applyKey(const InputEvent& e, KeyName key, bool down) {
    // Without this, the second down of that example would meet a key still held, count as a repeat
    // and be lost.
    if (deferredKeys_[key.id()]) {
        defer(e);
        return;
    }
    KeyState& k = keys_[key.id()];
    if (k.held == down) return;  // repeats and stray releases change nothing
    if (k.changed) {
        // The original event waits, not just the key, so a mouse button put off here goes through
        // its whole case in apply again and can still drive a touch.
        defer(e);
        deferredKeys_[key.id()] = true;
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
        // The first match wins, so a lift that also moved the finger reports Ended, with the
        // movement in its delta. Moved goes by position, so a move event to the same spot counts
        // as Stationary.
        out.phase = t.began                    ? TouchPhase::Began
                    : t.canceled               ? TouchPhase::Canceled
                    : t.ended                  ? TouchPhase::Ended
                    : t.position != t.previous ? TouchPhase::Moved
                                               : TouchPhase::Stationary;
        // With multi-touch off only the first touch in the list is reported; the others are still
        // tracked and can take its place once it is gone.
        if (multi || touches_.empty()) touches_.push_back(out);
        if (!firstReal && t.key != kMouseKey) firstReal = &t;
    }

    bool simulated = false;
    if (firstReal && Input::simulateMouseWithTouches()) {
        // The first real finger acts as the left button. In the frame it lifts, the button reads
        // as up; if another finger stays down, that one becomes first in the next frame and counts
        // as a new press.
        simulated = !firstReal->ended && !firstReal->canceled;
        if (!firstReal->began) mouseDelta_ += firstReal->position - firstReal->previous;
        mousePosition_ = firstReal->position;
    }
    for (int b = 0; b < 3; ++b) {
        // Saved before the new state is worked out, as the frame's down and up answers compare the
        // two.
        mouseWasHeld_[b] = mouseHeld_[b];
        // Button and finger are merged before edges are looked for, so a finger landing while the
        // left button is held makes no second press.
        mouseHeld_[b] = keys_[mouseKey(b).id()].held || (b == 0 && simulated);
        if (mouseHeld_[b] != mouseWasHeld_[b])
            (mouseHeld_[b] ? mouseDownForStep_[b] : mouseUpForStep_[b]) = true;
    }

    auto held = [this](KeyName a, KeyName b) { return key(a) || key(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: "d" and "a" together give 1 - 1 = 0, and the smoothed axis returns
    // to rest.
    rawHorizontal_ = held("d", "right") - held("a", "left");
    rawVertical_ = held("w", "up") - held("s", "down");
    horizontal_ = smoothAxis(horizontal_, rawHorizontal_, dt);
    vertical_ = smoothAxis(vertical_, rawVertical_, dt);
}

// Drops held keys and touches without reporting a release, and the events put off with them. A key
// still physically down reads as up until it is pressed again. The pointer keeps its last
// position.
void InputSystem::reset() {
    carry_.clear();
    deferredFingers_.clear();
    std::fill(std::begin(deferredKeys_), std::end(deferredKeys_), false);
    touchStates_.clear();
    touches_.clear();
    std::fill(std::begin(keys_), std::end(keys_), KeyState{});
    for (auto& a : axisOverrides_) a.reset();
    std::fill(std::begin(mouseHeld_), std::end(mouseHeld_), false);
    std::fill(std::begin(mouseWasHeld_), std::end(mouseWasHeld_), false);
    clearStepLatches();
    clockStood_ = false;
    mouseDelta_ = scroll_ = glm::vec2(0.0f);
    mousePresent_ = false;
    focusLost_ = false;
    horizontal_ = vertical_ = rawHorizontal_ = rawVertical_ = 0.0f;
}

// ---- queries ----

bool InputSystem::key(KeyName key) const {
    return key.valid() && keys_[key.id()].held;
}

bool InputSystem::keyDown(KeyName key) const {
    if (!key.valid()) return false;
    const KeyState& k = keys_[key.id()];
    // In a fixed step the key may already be up again: pressed in one frame and released in the
    // next with no step between, it shows both its down and its up to the following step.
    return inFixedStep() ? k.downForStep : k.held && k.changed;
}

bool InputSystem::keyUp(KeyName key) const {
    if (!key.valid()) return false;
    const KeyState& k = keys_[key.id()];
    return inFixedStep() ? k.upForStep : !k.held && k.changed;
}

bool InputSystem::mouseButton(int button) const {
    // Includes a finger acting as the left button, which key("mouse 0") does not see.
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

float InputSystem::axis(AxisName axis, bool raw) const {
    if (!axis.valid()) return 0.0f;
    // An override beats every device and is returned as set, with no smoothing, for raw and
    // smoothed queries alike.
    if (const auto& o = axisOverrides_[axis.id()]) return *o;
    // Below this the smoothed axis counts as at rest.
    auto dead = [](float v) { return std::fabs(v) < 0.001f ? 0.0f : v; };
    if (axis == AxisName("Horizontal")) return raw ? rawHorizontal_ : dead(horizontal_);
    if (axis == AxisName("Vertical")) return raw ? rawVertical_ : dead(vertical_);
    // From here on `raw` makes no difference, since mouse movement and scroll are not smoothed.
    if (axis == AxisName("Mouse X")) return mouseDelta_.x * kMouseAxisPerPixel;
    if (axis == AxisName("Mouse Y")) return mouseDelta_.y * kMouseAxisPerPixel;
    return scroll_.y * kMouseAxisPerPixel;  // "Mouse ScrollWheel"
}

// `edge` picks the question: 0 is held, 1 went down, and any other value went up. Each key is
// asked by itself, so pressing "left ctrl" while the left mouse button is held reports Fire1 as
// down once more.
bool InputSystem::button(ButtonName button, int edge) const {
    if (!button.valid()) return false;
    for (KeyName k : kButtonKeys[button.id()]) {
        if (!k.valid()) continue;
        if (k == KeyName("mouse 0")) {  // the effective left button, touches included
            // Asking keyDown here instead would miss touches, and a finger would no longer trigger
            // Fire1.
            if (edge == 0 ? mouseButton(0) : edge == 1 ? mouseButtonDown(0) : mouseButtonUp(0))
                return true;
        } else if (edge == 0 ? key(k) : edge == 1 ? keyDown(k) : keyUp(k)) {
            return true;
        }
    }
    return false;
}

bool InputSystem::anyKey() const {
    // keys_ holds the mouse buttons as well, so this test is there for the finger that acts as the
    // left button.
    if (std::any_of(std::begin(mouseHeld_), std::end(mouseHeld_), [](bool b) { return b; }))
        return true;
    return std::any_of(std::begin(keys_), std::end(keys_),
                       [](const KeyState& k) { return k.held; });
}

bool InputSystem::anyKeyDown() const {
    for (int b = 0; b < 3; ++b)
        if (mouseButtonDown(b)) return true;
    // mouseButtonDown has already chosen between latch and frame for the buttons; the keys need
    // the same choice here.
    if (inFixedStep())
        return std::any_of(std::begin(keys_), std::end(keys_),
                           [](const KeyState& k) { return k.downForStep; });
    return std::any_of(std::begin(keys_), std::end(keys_),
                       [](const KeyState& k) { return k.held && k.changed; });
}

}  // namespace engine
