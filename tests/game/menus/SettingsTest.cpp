/*
 * Checks that the graphics choice is saved, applied to the engine and shown on its three buttons,
 * and that muting and the legal links behave. Quality tests compare four places that must agree:
 * the saved step, the page's current step, the engine level and the button colours. Some tests set
 * the engine to an unrelated level first, so that a match can only come from the page.
 */
#include "MenuFixture.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/render/QualitySettings.h"

namespace {

using menutest::MenuScene;
using services::Prefs;
using Step = Settingspage::Qualitysettingstab;

// Dark is opaque black, not transparent, so the alpha has to match as well.
const glm::vec4 kBright{1.0f}, kDark{0.0f, 0.0f, 0.0f, 1.0f};

class Settings : public MenuScene {
  protected:
    // Looks at all three buttons, so it also fails when a previously chosen one stays lit.
    void expectBright(int index) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("button " + std::to_string(i));
            EXPECT_EQ(settings->Graphicsquailtybuttons[static_cast<std::size_t>(i)]->color,
                      i == index ? kBright : kDark);
        }
    }
};

TEST_F(Settings, FirstStartStoresMediumAndRunsTheEngineAtLevelTwo) {
    engine::QualitySettings::setQualityLevel(5);
    build(false);
    EXPECT_EQ(Prefs::GetInt("Qualitylevel", -1), 1);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 2);
    EXPECT_EQ(settings->Currentqualitysettings, Step::Med);
    expectBright(1);
}

TEST_F(Settings, EachStepIsStoredAndMappedToItsEngineLevel) {
    build(false);
    menu->ShowSettingsnow();
    struct Case {
        int button;
        int engineLevel;
    };
    // The steps 0, 1 and 2 map to engine levels 1, 2 and 4. The order starts at 0 because a first
    // start already selects 1, so every row is a real change.
    for (Case c : {Case{0, 1}, Case{2, 4}, Case{1, 2}}) {
        SCOPED_TRACE(c.button);
        settings->Changequalitysettins(c.button);
        EXPECT_EQ(Prefs::GetInt("Qualitylevel"), c.button);
        EXPECT_EQ(engine::QualitySettings::qualityLevel(), c.engineLevel);
        EXPECT_EQ(static_cast<int>(settings->Currentqualitysettings), c.button);
        expectBright(c.button);
    }
}

TEST_F(Settings, TheStoredStepIsAppliedAgainWhenTheMenuIsBuilt) {
    Prefs::SetInt("Qualitylevel", 2);
    engine::QualitySettings::setQualityLevel(0);
    build(false);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 4);
    expectBright(2);
}

TEST_F(Settings, AStoredValueOutsideTheStepsKeepsTheStepChosenBefore) {
    Prefs::SetInt("Qualitylevel", 7);
    // No step has been chosen yet in this run, so the value 7 leaves the page at its initial one.
    build(false);  // fresh: Low
    EXPECT_EQ(settings->Currentqualitysettings, Step::Low);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 1);

    settings->Changequalitysettins(2);
    // Written straight to the store, so that the saved value and the page's High step disagree
    // when the check runs.
    Prefs::SetInt("Qualitylevel", -1);
    settings->CheckQualitysettins();
    EXPECT_EQ(settings->Currentqualitysettings, Step::High);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 4);
}

TEST_F(Settings, MutingSilencesTheListenerForTheRunOnly) {
    build(false);
    settings->Settingsup();
    // The visible button is the action on offer: "Soundoff" shows while sound is on, and the two
    // swap after muting.
    EXPECT_TRUE(shown(settings->Soundoff));
    EXPECT_FALSE(shown(settings->Soundon));

    settings->Soundofffunc();
    EXPECT_TRUE(Settingspage::IsMute);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(shown(settings->Soundon));
    EXPECT_FALSE(shown(settings->Soundoff));
    // Looks in the store itself to show that muting saves no key.
    EXPECT_FALSE(store->find("IsMute").has_value());

    settings->Soundonfunc();
    EXPECT_FALSE(Settingspage::IsMute);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(shown(settings->Soundoff));

    settings->Soundofffunc();
    engine::StaticState::resetAll();  // a new run
    EXPECT_FALSE(Settingspage::IsMute);
}

TEST_F(Settings, TheLegalPagesOpenThroughTheGameManagerOnly) {
    build(false);
    settings->Privacypolicyclicked();
    settings->Termsbuttonclicked();
    EXPECT_TRUE(world.services().browser->opened().empty());

    // Added after the settings page was built, so the links work only if the page finds the
    // manager at the time of the click.
    auto& gm = world.create("Gamemanager").addComponent<AdManager>();
    gm.IsMenuLoaded = true;
    gm.Privacypolicyurl = "https://primalscope.example/privacy";
    gm.Termofserviceurl = "https://primalscope.example/terms";
    settings->Privacypolicyclicked();
    settings->Termsbuttonclicked();
    // Compares the whole list, so the order and the absence of earlier openings are checked too.
    EXPECT_EQ(world.services().browser->opened(),
              (std::vector<std::string>{gm.Privacypolicyurl, gm.Termofserviceurl}));
}

}  // namespace
