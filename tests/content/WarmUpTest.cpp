#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "content/WarmUp.h"
#include "content/art/ArtCache.h"
#include "menus/Loadinganim.h"
#include "platform/engine/core/Engine.h"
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

/// The real game: once the start-up (or loading) scene has done its warm-up, the scene built
/// next draws no sizeable picture of its own (a few small ones at most), so its first frame
/// does not wait for the artwork.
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
        for (int i = 0; i < 300 && !warm->done(); ++i) world.step();
        ASSERT_TRUE(warm->done());
    }
    /// Pixels of the pictures drawn while `scene` is built and started.
    std::size_t drawnBuilding(const std::string& scene) {
        const std::size_t before = content::ArtCache::pixelsDrawn();
        world.engine().scenes().loadNow(world.engine().scenes().indexOf(scene));
        world.step();
        return content::ArtCache::pixelsDrawn() - before;
    }
    // Four 128-pixel icons: well under a millisecond of drawing.
    static constexpr std::size_t kSmall = 4 * 128 * 128;
    testing_support::World world;
};

TEST_F(WarmedScenes, TheMenuAfterTheStartUpScene) {
    openAndWarm("Startup");
    EXPECT_LE(drawnBuilding("Menu"), kSmall);
}

TEST_F(WarmedScenes, AThemeAfterTheLoadingScene) {
    std::string error;
    const std::string theme = content::firstScene(3, error);
    Loadinganim::Levelname = theme;
    openAndWarm("Loading");
    EXPECT_LE(drawnBuilding(theme), kSmall);
}

}  // namespace
