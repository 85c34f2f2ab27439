/*
 * Runs a real engine for tests, with scripted input and class-level state reset on both sides of
 * its life.
 */
#include "support/EngineWorld.h"

#include <cmath>

#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Ui.h"

namespace testing_support {

EngineWorld::EngineWorld() {
    engine::StaticState::resetAll();
    engine::Log::clear();
    engine::Log::setEchoToStderr(false);
    engine_ = std::make_unique<engine::Engine>();
    input_ = std::make_shared<engine::ScriptInputSource>();
    input_->setLocator(&engine::Ui::onScreenCenter);
    engine::Input::installSource(input_);
}

EngineWorld::~EngineWorld() {
    shutDown();
}

void EngineWorld::shutDown() {
    if (!engine_) return;
    // The engine goes before the reset, so its objects can still use that state while they are
    // destroyed.
    engine_.reset();
    engine::StaticState::resetAll();
}

void EngineWorld::build(const std::function<void()>& build) {
    engine_->beginBatch();
    build();
    engine_->endBatch();
}

void EngineWorld::step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) engine_->step(frameTime);
}

void EngineWorld::stepSeconds(float seconds, float frameTime) {
    // Rounds to the nearest frame, since 1.9 / (1 / 60) may come out just under 114 and truncating
    // would lose a frame.
    int frames = static_cast<int>(std::lround(seconds / frameTime));
    step(frames, frameTime);
}

}  // namespace testing_support
