#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "support/EngineWorld.h"

// A world with a scripted input source installed; `script` calls land on the next step().
class InputTest : public ::testing::Test {
  protected:
    InputTest() : script(std::make_shared<engine::ScriptInputSource>()) {
        engine::Input::installSource(script);
    }
    ~InputTest() override { engine::Input::clear(); }

    /// The touch of `fingerId` in this frame's list; fails the test when it is missing.
    engine::Touch touch(int fingerId) {
        for (const auto& t : engine::Input::touches())
            if (t.fingerId == fingerId) return t;
        ADD_FAILURE() << "no touch with finger id " << fingerId;
        return {};
    }

    testing_support::EngineWorld world;
    std::shared_ptr<engine::ScriptInputSource> script;
};
