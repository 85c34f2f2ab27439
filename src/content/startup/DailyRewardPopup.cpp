/*
 * Builds the daily reward popup and wires it to Dailyrewardscript, which does the claiming. A
 * full-window dimmed root carries the script, with one panel per look beneath it and a single pair
 * of buttons that serves them all. The script receives the panels, the buttons, the clips and the
 * audio source as plain fields. Both cash amounts come from the script's own constants, so
 * changing those changes the labels too.
 */
#include "content/startup/DailyRewardPopup.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/theme/HudStyle.h"
#include "menus/Dailyrewardscript.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;

// One look per run, in turn: the same gift, dressed differently.
const S::PopupLook kLooks[] = {
    {"Rewardlook1",
     "WELCOME BACK, HUNTER!",
     "Your camp kept a share of the last hunt for you.",
     {0.16f, 0.12f, 0.05f, 0.95f}},
    {"Rewardlook2",
     "SUPPLY DROP!",
     "A crate of cash landed by the ranger station.",
     {0.07f, 0.20f, 0.12f, 0.95f}},
    {"Rewardlook3",
     "TRACKER'S BONUS",
     "The lodge pays out for your fresh tracks.",
     {0.08f, 0.13f, 0.24f, 0.95f}},
};

// Builds one look and returns its panel for the caller to register. The claim and video buttons
// are left out because they belong to the root and are shared by the looks.
engine::SceneObject& look(engine::SceneObject& root, const S::PopupLook& l) {
    engine::SceneObject& panel =
        // Solid: the menu's title and buttons showed through the box.
        S::headedPanel(root, l.name, UiPlacement::centered({0, 30}, {720, 470}), l.header, l.title)
            .object();
    S::text(panel, "Desc", UiPlacement::at({0.5f, 1.0f}, {0, -112}, {640, 40}), l.line, 24,
            S::kText);
    engine::Ui::makeImage(panel, "Coinicon", UiPlacement::centered({-150, 10}, {110, 110}),
                          IconArt::make(IconArt::Icon::Coin, 128, S::kAccent))
        .raycastTarget = false;
    S::text(panel, "Amount", UiPlacement::centered({60, 10}, {300, 100}),
            std::to_string(Dailyrewardscript::kClaimCash), 84, S::kAccent, true);
    S::text(panel, "Videoline", UiPlacement::at({0.5f, 0.0f}, {0, 150}, {640, 34}),
            "or watch a video for " + std::to_string(Dailyrewardscript::kVideoCash) + " cash", 22,
            S::kTextDim);
    return panel;
}

}  // namespace

void buildDailyRewardPopup(engine::SceneObject& canvas, engine::SceneObject& soundHost) {
    engine::SceneObject& root =
        S::flat(canvas, "Dailyrewardpopup", UiPlacement::fill(), {0.01f, 0.02f, 0.03f, 0.82f})
            .object();
    auto& daily = root.addComponent<Dailyrewardscript>();
    // Panels are stored in the order of kLooks, so index 0 is the first row, and a new row is
    // picked up here without further changes. They all take the same place, one on top of another.
    for (const S::PopupLook& l : kLooks) daily.Rewardpopuptypes.push_back(&look(root, l));

    // Over the bottom of whichever look is showing; they come up after the delay.
    engine::Button& claim =
        S::button(root, "Claimrewardbutton", UiPlacement::centered({-170, -150}, {300, 76}),
                  "CLAIM " + std::to_string(Dailyrewardscript::kClaimCash), S::kGo,
                  [&daily] { daily.ClaimRewardbuttonfunction(); });
    // The pair must fit every look. A panel is 470 high and centred at 30, so it reaches down to
    // -205, and the buttons span -188 to -112. Side by side they cover -320 to -20 and 20 to 320,
    // leaving a gap of 40.
    engine::Button& video =
        S::button(root, "Watchvideorewardbutton", UiPlacement::centered({170, -150}, {300, 76}),
                  "   " + std::to_string(Dailyrewardscript::kVideoCash),
                  {0.85f, 0.58f, 0.12f, 1.0f}, [&daily] {
                      // The press is heard at once; the cash sound waits for the video's end.
                      if (daily.Soundsource && daily.Pressound)
                          daily.Soundsource->playOneShot(daily.Pressound);
                      daily.Watchvideorewardbuttonfunction();
                  });
    // The leading spaces in the button's label make room for this icon at its left end.
    engine::Ui::makeImage(video.object(), "Videoicon",
                          UiPlacement::at({0.0f, 0.5f}, {56, 0}, {44, 44}),
                          IconArt::make(IconArt::Icon::Play, 64))
        .raycastTarget = false;
    // Objects are handed over instead of Button components, so the script can switch the two on
    // and off whichever look is up.
    daily.Allclaimsbuttons = {&claim.object(), &video.object()};

    auto& sound = soundHost.addComponent<engine::AudioSource>();
    sound.volume = 0.8f;
    // Assigned after the video button's callback was written, which works because the callback
    // reads Soundsource and Pressound at the press, not while building.
    daily.Soundsource = &sound;
    daily.Opensound = engine::AudioSynth::tone("Daily reward open", 660.0f, 0.18f, 0.35f);
    daily.Rewardsound = engine::AudioSynth::tone("Daily reward cash", 988.0f, 0.3f, 0.4f);
    daily.Pressound = engine::AudioSynth::uiClick("Daily reward button");
}

}  // namespace content
