/*
 * Assembles the settings page: a root holding the page component, a dimming backdrop, and a box
 * with rows for graphics, sound and sensitivity above the link buttons. Most taps are passed
 * straight on to the page component, which also receives pointers to the animator, the quality
 * faces and the two sound buttons. Those callbacks hold the page by reference, so it must live as
 * long as the controls built under the root.
 */
#include <string>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/menu/MenuPages.h"
#include "content/theme/HudStyle.h"
#include "menus/Settingspage.h"
#include "monetisation/FBShareHandler.h"
#include "monetisation/RateBtnHandler.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "player/Checkslidervalue.h"

namespace content::menu {
namespace {

using content::IconArt;
using engine::UiPlacement;
using S = HudStyle;
using A = engine::Text::Alignment;

// As tall as the row's 58-unit buttons, so the words sit level with their middles.
void rowLabel(engine::SceneObject& box, const std::string& text, float y) {
    // Spans x 40 to 260, which leaves 10 units before the buttons that start at 270.
    S::text(box, text + "label", UiPlacement::at({0, 1}, {40, y}, {220, 58}), text, 22, S::kTextDim,
            true)
        .alignment = A::MiddleLeft;
}

// Both sound buttons come from here with the same placement, so they cover each other exactly and
// only one should be active at a time.
engine::SceneObject& soundFace(engine::SceneObject& box, const char* name, IconArt::Icon icon,
                               const char* label, std::function<void()> onClick) {
    engine::Button& b = S::button(box, name, UiPlacement::at({0, 1}, {270, -212}, {190, 58}), "",
                                  S::kSteel, std::move(onClick));
    // The icon ignores raycasts, so a tap on it still reaches the button it decorates.
    engine::Ui::makeImage(b.object(), "Icon", UiPlacement::at({0, 0.5f}, {16, 0}, {36, 36}),
                          IconArt::make(icon, 64), S::kText)
        .raycastTarget = false;
    S::text(b.object(), "Label", UiPlacement::fill(60, 0, 10, 0), label, 24, S::kText, true);
    return b.object();
}

}  // namespace

void buildSettingsPanel(engine::SceneObject& canvas) {
    engine::SceneObject& root = pageRoot(canvas, "Settingspage", PageMotion::Style::Pop);
    auto& page = root.addComponent<Settingspage>();
    page.Setanim = root.getComponent<engine::Animator>();
    // Keeps taps off the menu beneath; a click on it, outside the box, closes the panel.
    engine::UiImage& backdrop =
        S::flat(root, "Settingsbackdrop", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.62f});
    auto& outside = backdrop.object().addComponent<engine::Button>();
    outside.transition = engine::Selectable::Transition::None;
    outside.addListener([&page] { page.SettingsDown(); });

    engine::SceneObject& box =
        S::panel(root, "Settingsbox", UiPlacement::centered({0, 0}, {720, 540}), kOpaquePanel)
            .object();
    S::text(box, "Title", UiPlacement::at({0.5f, 1}, {0, -28}, {500, 50}), "SETTINGS", 40, S::kText,
            true);
    S::flat(box, "Titlerule", UiPlacement::at({0.5f, 1}, {0, -84}, {200, 3}), S::kAccent)
        .raycastTarget = false;
    markKey(S::iconButton(box, "Settingsclosebutton", UiPlacement::at({1, 1}, {-18, -18}, {60, 60}),
                          IconArt::make(IconArt::Icon::Close, 64), [&page] { page.SettingsDown(); })
                .object(),
            Keybutton::Role::Back);

    rowLabel(box, "GRAPHICS", -120);
    const char* names[3] = {"Lowbutton", "Medbutton", "Highbutton"};
    const char* labels[3] = {"LOW", "MED", "HIGH"};
    for (int i = 0; i < 3; ++i) {
        // Columns start at 270, 410 and 550. Buttons 126 wide leave gaps of 14, and the last one
        // ends at 676 inside the 720-wide box.
        UiPlacement place =
            UiPlacement::at({0, 1}, {270.0f + 140.0f * static_cast<float>(i), -120}, {126, 58});
        // Four units larger than the button on each side and made before it, so it shows as a rim
        // around the face.
        S::panel(box, std::string(names[i]) + "frame",
                 UiPlacement::at({0, 1}, {266.0f + 140.0f * i, -116}, {134, 66}), S::kSteel)
            .raycastTarget = false;
        // The index is captured by value because the loop variable is gone by the time of a tap.
        engine::Button& b = S::button(box, names[i], place, labels[i], S::kQualityFace,
                                      [&page, i] { page.Changequalitysettins(i); });
        // Slot i has to hold the face of the button that passes i to the page.
        page.Graphicsquailtybuttons[static_cast<std::size_t>(i)] =
            b.object().getComponent<engine::UiImage>();
    }

    rowLabel(box, "SOUND", -212);
    // Name and face are opposites: Soundon reads OFF and its tap calls Soundonfunc. The face tells
    // the present state, the name the change a tap asks for.
    page.Soundon =
        &soundFace(box, "Soundon", IconArt::Icon::SoundOff, "OFF", [&page] { page.Soundonfunc(); });
    page.Soundoff =
        &soundFace(box, "Soundoff", IconArt::Icon::SoundOn, "ON", [&page] { page.Soundofffunc(); });

    rowLabel(box, "SENSITIVITY", -300);
    // A top of -316 and a height of 26 put its middle at -329, level with the middle of the
    // 58-unit label that starts at -300.
    engine::Slider& slider =
        engine::Ui::makeSlider(box, "Sensitivityslider",
                               UiPlacement::at({0, 1}, {276, -316}, {330, 26}), 0.0f, 10.0f, true);
    engine::SceneObject& s = slider.object();
    // These paths must match the names of the slider's child objects.
    s.find("Background")->getComponent<engine::UiImage>()->color = {0.20f, 0.25f, 0.30f, 1.0f};
    s.find("Fill Area/Fill")->getComponent<engine::UiImage>()->color = S::kAccent;
    auto* handle = s.find("Handle Slide Area/Handle")->getComponent<engine::UiImage>();
    handle->sprite = content::SpriteArt::circle(64);
    handle->rectTransform().sizeDelta = {40.0f, 14.0f};  // a little larger than the track
    engine::Text& value =
        S::text(box, "Sensitivityvalue", UiPlacement::at({1, 1}, {-40, -300}, {60, 58}), "0", 26,
                S::kText, true);
    value.alignment = A::MiddleRight;
    // The cast drops the fraction, so 7.9 would read "7". The text stays "0" until the slider
    // first reports a change.
    slider.onValueChanged.addListener(
        [&value](float v) { value.text = std::to_string(static_cast<int>(v)); });
    s.addComponent<Checkslidervalue>()._Slidervalue = &slider;

    // Rating and sharing from here pay nothing: the popups after a mission do.
    S::button(box, "Settingsratebutton", UiPlacement::at({0.5f, 0}, {-166, 112}, {306, 58}),
              "RATE US", S::kGo, [] {})
        .object()
        .addComponent<RateBtnHandler>();
    // As with the rate button, the click callback is empty and the action is left to the handler
    // component on the same object.
    S::button(box, "Settingssharebutton", UiPlacement::at({0.5f, 0}, {166, 112}, {306, 58}),
              "SHARE", S::kSteel, [] {})
        .object()
        .addComponent<FBShareHandler>();
    // This row sits 72 units below the one above, 14 clear of its buttons. Centres at -166 and 166
    // leave 26 between the pair.
    S::button(box, "Settingsprivacybutton", UiPlacement::at({0.5f, 0}, {-166, 40}, {306, 58}),
              "PRIVACY POLICY", S::kPanelLight, [&page] { page.Privacypolicyclicked(); });
    S::button(box, "Settingstermsbutton", UiPlacement::at({0.5f, 0}, {166, 40}, {306, 58}),
              "TERMS OF SERVICE", S::kPanelLight, [&page] { page.Termsbuttonclicked(); });
}

}  // namespace content::menu
