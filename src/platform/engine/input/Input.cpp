/*
 * Answers static input queries by forwarding them to the running engine's input system, and itself
 * holds the installed sources and the touch and mouse switches. Each query looks the system up
 * again and returns false, zero or an empty list when there is none. Sources and switches live
 * outside the engine, so they can be set before one exists.
 */
#include "platform/engine/input/Input.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/input/InputSource.h"
#include "platform/engine/input/InputSystem.h"

namespace engine {
namespace {

struct Settings {
    std::vector<std::shared_ptr<InputSource>> sources;
    bool multiTouch = true;
    bool mouseEmulation = true;
    bool touchSimulation = true;
};

Settings& settings() {
    // Built on first use, so code running during static initialisation can already install a
    // source.
    static Settings s;
    return s;
}

// Queries answer "nothing happened" until an engine with an input system runs.
const InputSystem* snapshot() {
    // The result may be null even while an engine exists, so each caller checks it.
    return Engine::exists() ? Engine::current().findSystem<InputSystem>() : nullptr;
}

// touches() returns a reference, so the empty answer needs a list that outlives the call.
const std::vector<Touch> kNoTouches;

}  // namespace

// Assigning a fresh Settings drops the shared hold on each source and turns all three switches
// back on.
PRIMAL_STATIC_RESET(Input, settings() = Settings{});

int Input::touchCount() {
    const InputSystem* s = snapshot();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::getTouch(int index) {
    const auto& all = touches();
    // The sign is tested before the cast below, which would turn -1 into a huge index. With two
    // touches, 0 and 1 are valid and 2 is logged.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::error("Input.getTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(all.size()) + " touches)");
        // The default touch reads as finger 0 in phase Began at the origin, so callers should
        // check touchCount() rather than rely on this result.
        return Touch{};
    }
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    const InputSystem* s = snapshot();
    return s ? s->touches() : kNoTouches;
}

bool Input::getKey(KeyName key) {
    const InputSystem* s = snapshot();
    return s && s->key(key);
}

bool Input::getKeyDown(KeyName key) {
    const InputSystem* s = snapshot();
    return s && s->keyDown(key);
}

bool Input::getKeyUp(KeyName key) {
    const InputSystem* s = snapshot();
    return s && s->keyUp(key);
}

bool Input::getMouseButton(int button) {
    const InputSystem* s = snapshot();
    return s && s->mouseButton(button);
}

bool Input::getMouseButtonDown(int button) {
    const InputSystem* s = snapshot();
    return s && s->mouseButtonDown(button);
}

bool Input::getMouseButtonUp(int button) {
    const InputSystem* s = snapshot();
    return s && s->mouseButtonUp(button);
}

glm::vec2 Input::mousePosition() {
    const InputSystem* s = snapshot();
    return s ? s->mousePosition() : glm::vec2(0.0f);
}

glm::vec2 Input::mouseDelta() {
    const InputSystem* s = snapshot();
    return s ? s->mouseDelta() : glm::vec2(0.0f);
}

glm::vec2 Input::mouseScrollDelta() {
    const InputSystem* s = snapshot();
    return s ? s->scrollDelta() : glm::vec2(0.0f);
}

bool Input::focusLost() {
    const InputSystem* s = snapshot();
    return s && s->focusLost();
}

float Input::getAxis(AxisName axis) {
    const InputSystem* s = snapshot();
    // The flag selects the raw value; getAxisRaw passes true.
    return s ? s->axis(axis, false) : 0.0f;
}

float Input::getAxisRaw(AxisName axis) {
    const InputSystem* s = snapshot();
    return s ? s->axis(axis, true) : 0.0f;
}

bool Input::getButton(ButtonName button) {
    const InputSystem* s = snapshot();
    // The second argument picks the question: 0 for held, 1 for pressed this frame, 2 for released
    // this frame.
    return s && s->button(button, 0);
}

bool Input::getButtonDown(ButtonName button) {
    const InputSystem* s = snapshot();
    return s && s->button(button, 1);
}

bool Input::getButtonUp(ButtonName button) {
    const InputSystem* s = snapshot();
    return s && s->button(button, 2);
}

bool Input::backPressed() {
    return getKeyDown("escape");
}

bool Input::mouseEmulatesTouch() {
    const InputSystem* s = snapshot();
    return s && s->mouseDrivesTouch();
}

bool Input::mousePresent() {
    const InputSystem* s = snapshot();
    return s && s->mousePresent();
}

bool Input::anyKey() {
    const InputSystem* s = snapshot();
    return s && s->anyKey();
}

bool Input::anyKeyDown() {
    const InputSystem* s = snapshot();
    return s && s->anyKeyDown();
}

void Input::installSource(std::shared_ptr<InputSource> source) {
    if (!source) {
        Log::error("Input.installSource: no source given");
        return;
    }
    auto& list = settings().sources;
    // Compares pointers, so installing the same source twice keeps one entry in its first place.
    if (std::find(list.begin(), list.end(), source) == list.end())
        list.push_back(std::move(source));
    // Runs for a repeated source as well. Without an engine the source just waits in the list.
    if (Engine::exists()) Engine::current().system<InputSystem>();
}

void Input::removeSource(const std::shared_ptr<InputSource>& source) {
    // A source that is not in the list, or a null pointer, changes nothing.
    std::erase(settings().sources, source);
}

void Input::clear() {
    // Only the sources go; the three switches keep their values.
    settings().sources.clear();
    // Looks the system up with findSystem, unlike installSource, as without a system there is no
    // held state to forget.
    if (Engine::exists())
        if (auto* s = Engine::current().findSystem<InputSystem>()) s->reset();
}

const std::vector<std::shared_ptr<InputSource>>& Input::sources() {
    // This is the live list, so installing or removing a source while iterating over it can
    // invalidate the iterators.
    return settings().sources;
}

bool Input::multiTouchEnabled() {
    // Read from the settings rather than the input system, so it also answers without an engine.
    return settings().multiTouch;
}
void Input::setMultiTouchEnabled(bool enabled) {
    settings().multiTouch = enabled;
}
bool Input::mouseTouchEmulation() {
    return settings().mouseEmulation;
}
void Input::setMouseTouchEmulation(bool enabled) {
    settings().mouseEmulation = enabled;
}
bool Input::simulateMouseWithTouches() {
    return settings().touchSimulation;
}
void Input::setSimulateMouseWithTouches(bool enabled) {
    settings().touchSimulation = enabled;
}

}  // namespace engine
