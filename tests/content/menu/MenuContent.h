/*
 * Gives menu tests a world with the menu and loading scenes registered and a way to act on it as a
 * player would. Construction only registers scenes, so a test calls open() first and can store
 * preferences before that for the menu to find.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/loading/LoadingScene.h"
#include "content/menu/MenuScene.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "support/World.h"

/// The real menu and loading scenes, with stand-ins for the theme scenes.
class MenuContent : public ::testing::Test {
  protected:
    MenuContent() {
        // The screen size is shared by the whole process, so each test starts by setting it again.
        engine::Screen::setSize(1280, 720);
        auto& scenes = world.engine().scenes();
        content::addMenuScene(scenes);
        content::addLoadingScene(scenes);
        for (int theme = 1; theme <= 5; ++theme)
            scenes.add("Theme" + std::to_string(theme) + "_new", [](engine::Scene&) {});
    }

    void open() {
        world.engine().scenes().loadNow(world.engine().scenes().indexOf("Menu"));
        world.step();
    }
    bool onScreen(const char* name) { return engine::Ui::findByName(name) != nullptr; }
    /// A player's tap on a UI object, then time for the page it opens to settle.
    void tap(const std::string& name, float settle = 1.1f) {
        engine::SceneObject* o = engine::Ui::findByName(name);
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed but
        // carries on after the call.
        ASSERT_NE(o, nullptr) << name;
        world.input().tap(engine::Ui::screenCenter(*o));
        world.stepSeconds(settle);
    }
    std::string text(const char* path) {
        engine::SceneObject* o = world.scene().findPath(path);
        // The marker tells a missing object or text component apart from a text that is really
        // empty.
        return o && o->getComponent<engine::Text>() ? o->getComponent<engine::Text>()->text
                                                    : "<missing>";
    }

    testing_support::World world;
};
