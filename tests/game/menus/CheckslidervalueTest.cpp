/*
 * Drives a slider bound to a saved integer preference and checks that the store and the static
 * step number both follow it. The fixture installs an in-memory store, builds a live scene holding
 * the slider and its binding, and hands the slider back to the test. A saved value must be written
 * before the scene is built, since the tests expect the step to be right as soon as the build
 * returns.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/Slider.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "player/Checkslidervalue.h"
#include "support/World.h"

namespace {

using services::Prefs;

class Sensitivity : public ::testing::Test {
  protected:
    // The body runs after the members are constructed, so this store is the last one installed
    // before a test starts.
    Sensitivity() { Prefs::install(store); }
    ~Sensitivity() override { Prefs::install(nullptr); }

    /// The sensitivity slider with its binding, woken in a live scene.
    engine::Slider& make(float minValue = 0.0f, float maxValue = 10.0f, bool whole = true) {
        engine::Slider* slider = nullptr;
        world.build([&] {
            auto& o = world.create("Sensitivityslider");
            slider = &o.addComponent<engine::Slider>();
            slider->setRange(minValue, maxValue);
            slider->setWholeNumbers(whole);
            o.addComponent<Checkslidervalue>()._Slidervalue = slider;
        });
        return *slider;
    }

    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
    testing_support::World world;
};

TEST_F(Sensitivity, TheSliderShowsTheStoredStepAndMovingItStoresTheRoundedUpStep) {
    Prefs::SetInt("Sensitivityvalue", 6);
    engine::Slider& slider = make(0.0f, 10.0f, false);
    EXPECT_FLOAT_EQ(slider.value(), 6.0f);
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 6);

    struct Case {
        float moved;
        int stored;
    };
    // Rounding is upwards, not to the nearest step: 3.2 is stored as 4 and 0.01 as 1, while whole
    // values such as 7 stay put.
    for (Case c : {Case{3.2f, 4}, Case{7.0f, 7}, Case{0.01f, 1}, Case{0.0f, 0}, Case{9.999f, 10}}) {
        SCOPED_TRACE(c.moved);
        slider.setValue(c.moved);
        EXPECT_EQ(Prefs::GetInt("Sensitivityvalue"), c.stored);
        EXPECT_EQ(Checkslidervalue::Sensitivityvalue, c.stored);
    }
}

TEST_F(Sensitivity, TheStepStaysAnIndexOfTheElevenEntryTable) {
    // A hand-edited or damaged save, and a slider built with too wide a range.
    struct Case {
        int stored;
        int step;
    };
    for (Case c : {Case{99, 10}, Case{-4, 0}, Case{10, 10}}) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt("Sensitivityvalue", c.stored);
        // 3 matches none of the expected steps, so a pass proves that the new component wrote the
        // static.
        Checkslidervalue::Sensitivityvalue = 3;
        world.build([&] { world.create("Probe").addComponent<Checkslidervalue>(); });
        EXPECT_EQ(Checkslidervalue::Sensitivityvalue, c.step);
    }

    Prefs::SetInt("Sensitivityvalue", 3);
    engine::Slider& wide = make(0.0f, 20.0f);
    // The slider's own range admits 15, so the limit of 10 has to come from the binding.
    wide.setValue(15.0f);
    EXPECT_EQ(Prefs::GetInt("Sensitivityvalue"), 10);
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 10);
}

TEST_F(Sensitivity, AFreshRunStartsAtStepThree) {
    make();
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 3);
}

}  // namespace
