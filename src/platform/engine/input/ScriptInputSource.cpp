#include "platform/engine/input/ScriptInputSource.h"

#include <algorithm>

#include "platform/engine/core/Log.h"

namespace engine {
namespace {

InputEvent fingerEvent(InputEvent::Type type, int id, glm::vec2 position) {
    InputEvent e;
    e.type = type;
    e.finger = id;
    e.position = position;
    return e;
}

}  // namespace

void ScriptInputSource::poll(std::vector<InputEvent>& out) {
    if (frames_.empty()) return;
    auto& batch = frames_.front();
    out.insert(out.end(), std::make_move_iterator(batch.begin()),
               std::make_move_iterator(batch.end()));
    frames_.pop_front();
}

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
    if (frames < 1) {
        Log::warning("ScriptInputSource.drag: needs at least 1 frame; moving in one step");
        frames = 1;
    }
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
