/*
 * Produces input events from code calls and timed scripts, and hands them over once per frame
 * through poll. Direct calls fill a queue of per-frame batches, while script commands wait in a
 * timeline sorted by due time on the engine's unscaled clock. A command that lasts puts its own
 * ending back on the timeline as a second entry, and a running drag adds an interpolated move in
 * each poll until that ending comes. Script positions are in reference pixels and converted on the
 * way out; those of the calls and of located objects are screen pixels already.
 */
#include "platform/engine/input/ScriptInputSource.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"

namespace engine {
namespace {

// Frame times add up in float and double at once; well under any frame.
constexpr double kTimeSlack = 1e-4;

// The engine's unscaled clock where the frame being polled began; between frames, where the
// next one will begin.
double frameStart() {
    // Without an engine both clock helpers stand at 0, so of a script only the commands at time 0
    // come due.
    if (!Engine::exists()) return 0.0;
    const Engine& e = Engine::current();
    return e.unscaledTimeExact() - static_cast<double>(e.unscaledDeltaTime());
}
double nextFrameStart() {
    return Engine::exists() ? Engine::current().unscaledTimeExact() : 0.0;
}

// Reference pixels (1280 x 720, top-left origin) to screen pixels (bottom-left origin), so a
// script means the same spot at any window size.
glm::vec2 fromReference(glm::vec2 p) {
    // At 1920 x 1080 the reference point (640, 180) becomes x = 640 * 1920 / 1280 = 960 and y =
    // (720 - 180) * 1080 / 720 = 810.
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {p.x * w / InputScript::kReferenceWidth,
            (InputScript::kReferenceHeight - p.y) * h / InputScript::kReferenceHeight};
}

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", t);
    return text;
}

// Leaves `relative` at its default; callers that want the finger's last position set it themselves
// afterwards.
InputEvent fingerEvent(InputEvent::Type type, int id, glm::vec2 position) {
    InputEvent e;
    e.type = type;
    e.finger = id;
    e.position = position;
    return e;
}

}  // namespace

// The order is the queued batch, then due script commands, then moves of running drags. Events are
// appended, so what other sources put into `out` stays.
void ScriptInputSource::poll(std::vector<InputEvent>& out) {
    if (!frames_.empty()) {
        auto& batch = frames_.front();
        out.insert(out.end(), std::make_move_iterator(batch.begin()),
                   std::make_move_iterator(batch.end()));
        // One batch goes per poll, even an empty one: the gaps that frame() fills in count as
        // frames.
        frames_.pop_front();
    }
    const double now = frameStart();
    // Commands that came due during a long frame go out together here, in timeline order.
    while (!timeline_.empty() && timeline_.front().due <= now + kTimeSlack) {
        // The entry is taken out before it runs because run() may call schedule(), which inserts
        // into this same vector.
        Timed t = std::move(timeline_.front());
        timeline_.erase(timeline_.begin());
        // An ending scheduled here may already be due and is then met by the same loop: a drag due
        // at 1.00 for 0.05 s, first seen at 1.10, is pressed and lifted in this one poll.
        run(t, now, out);
    }
    // Comes after the timeline, so a drag that has just ended is gone from the list and gets no
    // move after its lift.
    for (const ActiveDrag& d : drags_) {
        if (now <= d.start + kTimeSlack) continue;  // pressed this frame: it shows where it began
        // The divisor is above 0: a drag still listed ends later than now, and the line above
        // skipped those that have only just started. A drag from x 100 to 300 over 2 s, half a
        // second in, has u = 0.25 and stands at 150.
        double u = std::clamp((now - d.start) / (d.end - d.start), 0.0, 1.0);
        glm::vec2 at = d.from + (d.to - d.from) * static_cast<float>(u);
        out.push_back(fingerEvent(InputEvent::Type::FingerMove, d.finger, fromReference(at)));
    }
}

void ScriptInputSource::play(const InputScript& script) {
    // The base is where the next frame begins, so a command at time 0 goes out with the next poll.
    const double base = nextFrameStart();
    for (const ScriptCommand& c : script.commands) schedule(base + c.at, c, false);
}

void ScriptInputSource::schedule(double due, ScriptCommand c, bool finish) {
    Timed t{due, seq_++, std::move(c), finish};
    // upper_bound places a new entry behind those with the same due time, so simultaneous commands
    // keep script order: 2 goes into 1, 2, 2, 3 just before the 3.
    auto at = std::upper_bound(timeline_.begin(), timeline_.end(), t,
                               [](const Timed& a, const Timed& b) { return a.due < b.due; });
    timeline_.insert(at, std::move(t));
}

// Turns one due command into events. Drag and Hold come through twice, the second time with
// `finish` set to end what the first began.
void ScriptInputSource::run(const Timed& t, double now, std::vector<InputEvent>& out) {
    using K = ScriptCommand::Kind;
    using T = InputEvent::Type;
    const ScriptCommand& c = t.command;
    auto lift = [&](int finger) {
        InputEvent e = fingerEvent(T::FingerUp, finger, {});
        e.relative = true;  // where the finger last was
        out.push_back(std::move(e));
    };
    // The name is looked up when the command runs, not when the script starts, so the object has
    // to be on screen at that moment. A miss is logged and the caller then sends nothing.
    auto locate = [&]() -> std::optional<glm::vec2> {
        std::optional<glm::vec2> centre;
        if (locate_) centre = locate_(c.name);
        const std::string where = c.line > 0 ? " (script line " + std::to_string(c.line) + ")" : "";
        if (!centre)
            Log::warning("------ input: no UI object named \"" + c.name + "\" on screen at " +
                         seconds(now) + " s" + where + ", skipped ------");
        else
            Log::info("------ input: pressing \"" + c.name + "\"" + where + " ------");
        return centre;
    };
    switch (c.kind) {
        case K::Press:
            out.push_back(fingerEvent(T::FingerDown, c.finger, fromReference(c.from)));
            break;
        case K::Move:
            out.push_back(fingerEvent(T::FingerMove, c.finger, fromReference(c.from)));
            break;
        case K::Release:
            lift(c.finger);
            break;
        case K::Drag:
            if (t.finish) {
                // Removed here so that poll adds no further move for this finger.
                std::erase_if(drags_, [&](const ActiveDrag& d) { return d.finger == c.finger; });
                // The interpolated moves stop short of the target, so the exact end point is sent
                // before the lift, which takes the finger's last position.
                out.push_back(fingerEvent(T::FingerMove, c.finger, fromReference(c.to)));
                lift(c.finger);
                break;
            }
            out.push_back(fingerEvent(T::FingerDown, c.finger, fromReference(c.from)));
            // Timed from the due moment, not from the frame that noticed it, so a late frame does
            // not stretch the drag.
            drags_.push_back({c.finger, c.from, c.to, t.due, t.due + c.duration});
            schedule(t.due + c.duration, c, true);
            break;
        case K::Tap:
            if (auto centre = locate()) {
                out.push_back(fingerEvent(T::FingerDown, kNamedFinger, *centre));
                out.push_back(fingerEvent(T::FingerUp, kNamedFinger, *centre));
            }
            break;
        case K::Hold:
            if (t.finish) {
                lift(kNamedFinger);
            } else if (auto centre = locate()) {
                // The ending is scheduled only once the finger is really down; for an object that
                // was not found no stray lift follows.
                out.push_back(fingerEvent(T::FingerDown, kNamedFinger, *centre));
                schedule(t.due + c.duration, c, true);
            }
            break;
        case K::Key: {
            InputEvent e;
            e.type = c.down ? T::KeyDown : T::KeyUp;
            e.name = c.name;
            out.push_back(std::move(e));
            break;
        }
        case K::Wheel: {
            InputEvent e;
            e.type = T::MouseWheel;
            e.delta = {0.0f, c.wheel};
            out.push_back(std::move(e));
            break;
        }
        case K::Hover:
            if (auto centre = locate()) {
                InputEvent e;
                e.type = T::MouseMove;
                e.position = *centre;
                out.push_back(std::move(e));
            }
            break;
    }
}

// Grows the queue with empty batches up to the one asked for: frame(2) on an empty queue makes
// three.
std::vector<InputEvent>& ScriptInputSource::frame(std::size_t ahead) {
    while (frames_.size() <= ahead) frames_.emplace_back();
    return frames_[ahead];
}

void ScriptInputSource::press(int id, glm::vec2 position) {
    push(fingerEvent(InputEvent::Type::FingerDown, id, position));
}

void ScriptInputSource::moveTo(int id, glm::vec2 position) {
    push(fingerEvent(InputEvent::Type::FingerMove, id, position));
}

void ScriptInputSource::release(int id) {
    // The position is the finger's own: the input system keeps where it last was.
    InputEvent e = fingerEvent(InputEvent::Type::FingerUp, id, {});
    e.relative = true;
    push(std::move(e));
}

void ScriptInputSource::cancel(int id) {
    push(fingerEvent(InputEvent::Type::FingerCancel, id, {}));
}

void ScriptInputSource::drag(int id, glm::vec2 from, glm::vec2 to, int frames) {
    // A count of 0 would give no moves at all, and a negative one could turn into a huge batch
    // index in the unsigned cast below.
    if (frames < 1) {
        Log::warning("ScriptInputSource.drag: needs at least 1 frame; moving in one step");
        frames = 1;
    }
    // With 4 frames from x 0 to 100, batch 0 holds the press at 0, batches 1 to 4 the moves to 25,
    // 50, 75 and 100, and batch 5 the lift. Other calls made meanwhile land in batch 0, ahead of
    // these moves.
    push(fingerEvent(InputEvent::Type::FingerDown, id, from));
    for (int k = 1; k <= frames; ++k) {
        float u = static_cast<float>(k) / static_cast<float>(frames);
        push(fingerEvent(InputEvent::Type::FingerMove, id, from + (to - from) * u),
             static_cast<std::size_t>(k));
    }
    InputEvent up = fingerEvent(InputEvent::Type::FingerUp, id, to);
    push(std::move(up), static_cast<std::size_t>(frames) + 1);
}

void ScriptInputSource::tap(glm::vec2 position, int id) {
    press(id, position);
    push(fingerEvent(InputEvent::Type::FingerUp, id, position));
}

void ScriptInputSource::keyDown(const std::string& name) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.name = name;
    push(std::move(e));
}

void ScriptInputSource::keyUp(const std::string& name) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.name = name;
    push(std::move(e));
}

void ScriptInputSource::keyTap(const std::string& name) {
    keyDown(name);
    keyUp(name);
}

void ScriptInputSource::setAxis(const std::string& name, float value) {
    InputEvent e;
    e.type = InputEvent::Type::SetAxis;
    e.name = name;
    e.value = value;
    push(std::move(e));
}

void ScriptInputSource::clearAxis(const std::string& name) {
    InputEvent e;
    e.type = InputEvent::Type::ClearAxis;
    e.name = name;
    push(std::move(e));
}

// Sends an offset, marked relative; mouseMoveTo sends a position instead.
void ScriptInputSource::mouseMove(float dx, float dy) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.delta = {dx, dy};
    e.relative = true;
    push(std::move(e));
}

void ScriptInputSource::mouseMoveTo(glm::vec2 position) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = position;
    push(std::move(e));
}

void ScriptInputSource::mouseDown(int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButtonDown;
    e.button = button;
    e.relative = true;  // at the current pointer position
    push(std::move(e));
}

void ScriptInputSource::mouseUp(int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButtonUp;
    e.button = button;
    e.relative = true;
    push(std::move(e));
}

void ScriptInputSource::scroll(float notches) {
    InputEvent e;
    e.type = InputEvent::Type::MouseWheel;
    e.delta = {0.0f, notches};
    push(std::move(e));
}

void ScriptInputSource::loseFocus() {
    InputEvent e;
    e.type = InputEvent::Type::FocusLost;
    push(std::move(e));
}

}  // namespace engine
