#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "content/WarmUp.h"
#include "content/art/ArtCache.h"
#include "content/theme/GameTables.h"
#include "content/theme/ThemeScene.h"
#include "menus/Loadinganim.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Screen.h"
#include "platform/services/Prefs.h"
#include "support/World.h"

namespace {

TEST(WarmUp, SpreadsItsJobsOverFramesByItsBudget) {
    struct Case {
        double budget;
        int framesForSix;
    };
    for (Case c : {Case{0.0, 6}, Case{10.0, 1}}) {
        testing_support::World world;
        auto& warm = world.create("Warm").addComponent<content::WarmUp>();
        warm.budgetSeconds = c.budget;
        warm.framesToWait = 0;
        int ran = 0;
        for (int i = 0; i < 6; ++i) warm.jobs.push_back([&ran] { ++ran; });
        int frames = 0;
        while (!warm.done() && frames < 20) {
            world.step();
            ++frames;
        }
        EXPECT_EQ(ran, 6);
        EXPECT_EQ(frames, c.framesForSix) << "budget " << c.budget;
    }
}

TEST(WarmUp, AnAsynchronousLoadWaitsForTheLastJob) {
    testing_support::World world;
    auto& scenes = world.engine().scenes();
    scenes.add("Next", [](engine::Scene&) {});
    content::WarmUp* warm = nullptr;
    world.build([&] {
        warm = &world.create("Warm").addComponent<content::WarmUp>();
        warm->budgetSeconds = 0.0;  // one job a frame
        for (int i = 0; i < 60; ++i) warm->jobs.push_back([] {});
    });
    scenes.loadSceneAsync("Next");
    world.step(50);  // the load alone would be done after 0.4 s
    EXPECT_NE(scenes.activeScene().name(), "Next");
    EXPECT_FALSE(warm->done());
    world.step(15);
    EXPECT_EQ(scenes.activeScene().name(), "Next");
    EXPECT_EQ(scenes.activationHolds(), 0);
}

/// The real game: once the start-up (or loading) scene has done its warm-up, the scene built
/// next draws no picture of its own and makes no sound at once (generated sounds are made a
/// little each frame), so its first frame does not wait for them. A picture added to a scene
/// but not to its warm-up shows up here by name.
class WarmedScenes : public ::testing::Test {
  protected:
    WarmedScenes() {
        engine::Screen::setSize(1280, 720);
        content::registerScenes(world.engine().scenes());
        services::Prefs::SetInt("IsGotWelcomeGift", 1);
        content::ArtCache::clear();
    }
    void openAndWarm(const std::string& scene) {
        world.engine().scenes().loadNow(world.engine().scenes().indexOf(scene));
        world.step();
        auto* warm = world.engine().findObjectOfType<content::WarmUp>();
        ASSERT_NE(warm, nullptr);
        // The warm-up spends a time budget a frame, so a loaded machine needs more frames.
        for (int i = 0; i < 20000 && !warm->done(); ++i) world.step();
        ASSERT_TRUE(warm->done());
    }
    /// Builds and starts `scene`: the build draws and makes nothing, the first frame makes
    /// only the sounds it plays (a short one each at most).
    void expectBuiltFromWarmedArt(const std::string& scene) {
        const std::size_t pixels = content::ArtCache::pixelsDrawn();
        const std::size_t frames = engine::AudioClip::framesMadeOnDemand();
        world.engine().scenes().loadNow(world.engine().scenes().indexOf(scene));
        EXPECT_EQ(engine::AudioClip::framesMadeOnDemand() - frames, 0u)
            << scene
            << " made sounds in its build; the last: " << engine::AudioClip::lastMadeOnDemand();
        world.step();
        EXPECT_EQ(content::ArtCache::pixelsDrawn() - pixels, 0u)
            << scene << " drew pictures; the last: " << content::ArtCache::lastMade();
        EXPECT_LE(engine::AudioClip::framesMadeOnDemand() - frames, kShortSounds)
            << scene
            << " made long sounds at once; the last: " << engine::AudioClip::lastMadeOnDemand();
    }
    static constexpr std::size_t kShortSounds = engine::AudioClip::kSampleRate;
    testing_support::World world;
};

TEST_F(WarmedScenes, TheMenuAfterTheStartUpScene) {
    openAndWarm("Startup");
    expectBuiltFromWarmedArt("Menu");
}

TEST_F(WarmedScenes, TheMenuOnAReturnFromAMission) {
    Loadinganim::Levelname = "Menu";
    openAndWarm("Loading");
    expectBuiltFromWarmedArt("Menu");
}

TEST_F(WarmedScenes, EveryThemeAfterTheLoadingScene) {
    for (const content::ThemeDef& theme : content::gameTables().themes) {
        content::ArtCache::clear();
        const std::string name = content::themeSceneName(theme.number);
        Loadinganim::Levelname = name;
        openAndWarm("Loading");
        expectBuiltFromWarmedArt(name);
    }
}

}  // namespace
