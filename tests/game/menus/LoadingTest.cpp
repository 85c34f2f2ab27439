/*
 * Runs the loading screen in simulated time and checks its percentage text, its fill bar and the
 * moment it moves on to the named scene. The fixture registers a loading scene and an empty menu
 * scene; loading the first one builds the component, and stepping the world then drives it. A
 * separate overlay counter is tested in the same world without loading either scene.
 */
#include <gtest/gtest.h>

#include "menus/Dummyloading.h"
#include "menus/Loadinganim.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "support/World.h"

namespace {

class LoadingScreen : public ::testing::Test {
  protected:
    LoadingScreen() {
        auto& scenes = world.engine().scenes();
        // The first scene added is the one the tests load as index 0. The pointer is filled only
        // when this callback runs, so it is null before that load.
        scenes.add("Loading", [this](engine::Scene& scene) {
            auto& o = scene.createObject("Loadinganim");
            anim = &o.addComponent<Loadinganim>();
            anim->_Loadingnumbertext =
                &scene.createObject("Number", &o).addComponent<engine::Text>();
            anim->_ProgressBarSlider =
                &scene.createObject("Fill", &o).addComponent<engine::UiImage>();
        });
        scenes.add("Menu", [](engine::Scene&) {});
    }

    testing_support::World world;
    Loadinganim* anim = nullptr;
};

TEST_F(LoadingScreen, CountsUpByFourAndLoadsTheNextSceneAfterOneSecond) {
    Loadinganim::Levelname = "Menu";
    world.engine().scenes().loadNow(0);
    ASSERT_TRUE(anim);
    std::vector<std::string> shown;
    // Several frames may show the same number, so only changes are recorded; the limit of 30
    // frames ends the loop if the counter stalls.
    for (int i = 0; i < 30 && shown.size() < 3; ++i) {
        world.step();
        const std::string& now = anim->_Loadingnumbertext->text;
        if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "8", "12"}));

    world.stepSeconds(0.9f);
    EXPECT_EQ(anim->_Loadingnumbertext->text, "100");
    EXPECT_FLOAT_EQ(anim->_ProgressBarSlider->fillAmount(), 1.0f);
    EXPECT_EQ(anim->Currentload(), nullptr);  // still waiting out its second
    world.stepSeconds(0.2f);
    ASSERT_NE(anim->Currentload(), nullptr);
    world.stepSeconds(0.6f);
    EXPECT_EQ(world.engine().scenes().activeScene().name(), "Menu");
}

TEST_F(LoadingScreen, WithNoSceneNamedItStays) {
    world.engine().scenes().loadNow(0);
    world.stepSeconds(3.0f);
    EXPECT_EQ(world.engine().scenes().activeScene().name(), "Loading");
    EXPECT_EQ(anim->_Loadingnumbertext->text, "100");
}

TEST_F(LoadingScreen, TheStandInCounterClimbsByFiveToAHundred) {
    auto& counter = world.create("Overlay").addComponent<Dummyloading>();
    counter._Loadingnumbertext = &world.create("Number").addComponent<engine::Text>();
    world.stepSeconds(0.2f);
    // Checking for a multiple of 5 keeps the test independent of the exact number of ticks in 0.2
    // seconds.
    EXPECT_EQ(counter.Number % 5, 0);
    EXPECT_GT(counter.Number, 0);
    world.stepSeconds(1.0f);
    EXPECT_EQ(counter._Loadingnumbertext->text, "100");
}

}  // namespace
