/*
 * Assembles the popup that offers a gun for watching a video: a dimmed backdrop carrying the offer
 * component, one panel per look, and two buttons shared by all the looks. The component's lists
 * are parallel, so look i, its gun picture and its gun name sit at the same index and must be
 * filled in the same order. The gun pictures are drawn once and shared by every popup built
 * afterwards. The button handlers call back into the component, which decides what happens next.
 */
#include "content/theme/VideoOfferPopup.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/menu/GunModels.h"
#include "content/menu/GunTable.h"
#include "content/theme/HudStyle.h"
#include "menus/Watchvideoupgradescript.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;
using Icon = IconArt::Icon;

// The same offer in three dresses, shown in turn.
const S::PopupLook kLooks[] = {
    {"Offerlook1",
     "SPECIAL OFFER!",
     "Watch one short video and this rifle is yours.",
     {0.16f, 0.12f, 0.05f, 0.95f}},
    {"Offerlook2",
     "ARMOURY DEAL",
     "A ranger left this beauty behind. Claim it with a video.",
     {0.07f, 0.20f, 0.12f, 0.95f}},
    {"Offerlook3",
     "HUNTER'S CHOICE",
     "Top marksmen carry it. One video and it is in your kit.",
     {0.08f, 0.13f, 0.24f, 0.95f}},
};

// Each call appends one gun image and one name text to the offer, and the caller appends the
// returned panel. Calling it once per look, in order, is what keeps the three lists in step.
engine::SceneObject& look(engine::SceneObject& root, const S::PopupLook& l,
                          Watchvideoupgradescript& offer) {
    engine::SceneObject& panel =
        S::headedPanel(root, l.name, UiPlacement::centered({0, 30}, {760, 500}), l.header, l.title)
            .object();
    S::text(panel, "Desc", UiPlacement::at({0.5f, 1.0f}, {0, -112}, {700, 36}), l.line, 22,
            S::kText);
    engine::Ui::makeImage(panel, "Spot", UiPlacement::centered({0, 4}, {460, 200}),
                          SpriteArt::circle(128), {1.0f, 0.78f, 0.3f, 0.16f})
        .raycastTarget = false;
    // Starts without a picture, as the name below starts blank; the offer receives pointers to
    // both so that they can be filled in later.
    engine::UiImage& gun = engine::Ui::makeImage(
        panel, "Gunimage", UiPlacement::centered({0, 4}, {420, 190}), nullptr, S::kText);
    gun.raycastTarget = false;
    // The pictures are 384 by 176 and this box is 420 by 190. At full height a picture is about
    // 414 wide, so keeping its proportions leaves a thin margin instead of stretching the gun.
    gun.preserveAspect = true;
    offer.Allgunimagesinpopup.push_back(&gun);
    offer.Allgunnamesinpopup.push_back(&S::text(panel, "Gunname",
                                                UiPlacement::at({0.5f, 0.0f}, {0, 150}, {700, 40}),
                                                "", 30, S::kAccent, true));
    return panel;
}

}  // namespace

const std::array<std::shared_ptr<const engine::Image>, 3>& offerGunPictures() {
    // A function-local static runs its initialiser on the first call only, so later calls return
    // the finished pictures without drawing again.
    static const std::array<std::shared_ptr<const engine::Image>, 3> pictures = [] {
        std::array<std::shared_ptr<const engine::Image>, 3> out;
        const auto& guns = gunTable();
        // Built only to read its default gun indexes, which keeps the choice of offered guns in
        // the component rather than repeated here.
        const Watchvideoupgradescript defaults;
        for (std::size_t i = 0; i < out.size(); ++i) {
            auto index = static_cast<std::size_t>(defaults.Watchvideoupgradesindexes[i]);
            // An index past the table leaves a null picture in that slot. A negative one becomes a
            // huge number in the cast to size_t and fails the same test.
            if (index < guns.size()) out[i] = gunIcon(*gunMesh(guns[index]), 384, 176, 6);
        }
        return out;
    }();
    return pictures;
}

Watchvideoupgradescript& buildVideoOfferPopup(engine::SceneObject& root) {
    engine::SceneObject& popup =
        S::flat(root, "Watchvideoupgradepopup", UiPlacement::fill(), {0.01f, 0.02f, 0.03f, 0.84f})
            .object();
    auto& offer = popup.addComponent<Watchvideoupgradescript>();
    offer.Allweaponsimgs = offerGunPictures();

    for (const S::PopupLook& l : kLooks) offer.Rewardpopuptypes.push_back(&look(popup, l, offer));
    const auto& guns = gunTable();
    // The offer was built a moment ago and still holds its default indexes, the same ones
    // offerGunPictures reads, so name i belongs to picture i. An index outside the table gives an
    // empty name.
    for (std::size_t i = 0; i < 3; ++i) {
        auto index = static_cast<std::size_t>(offer.Watchvideoupgradesindexes[i]);
        offer.Allweaponsnames[i] = index < guns.size() ? guns[index].name : "";
    }

    // The sounds play from the canvas, which stays up while the popup closes.
    auto& sound = root.addComponent<engine::AudioSource>();
    sound.volume = 0.8f;
    offer.Soundsource = &sound;
    offer.Opensound = engine::AudioSynth::tone("Gun offer open", 587.0f, 0.2f, 0.35f);
    offer.Rewardsound = engine::AudioSynth::tone("Gun offer won", 1174.0f, 0.35f, 0.4f);
    auto click = engine::AudioSynth::uiClick("Gun offer button");

    // The handler holds references to the offer and the sound source, so both must outlive the
    // button. The click is captured by value and needs no owner elsewhere.
    engine::Button& video =
        S::button(popup, "Watchvideoupgradebutton", UiPlacement::centered({-160, -170}, {340, 76}),
                  "GET IT FREE", S::kGo, [&offer, &sound, click] {
                      sound.playOneShot(click);
                      offer.WatchvideoUpgradebuttonfunction();
                  });
    engine::Ui::makeImage(video.object(), "Videoicon",
                          UiPlacement::at({0.0f, 0.5f}, {30, 0}, {32, 32}),
                          IconArt::make(Icon::Play, 64))
        .raycastTarget = false;
    // The words move right of the play mark: centred on the button they ran into it.
    if (engine::SceneObject* words = video.object().find("Text"))
        UiPlacement::fill(52, 0, 8, 0).applyTo(engine::RectTransform::of(*words));
    engine::Button& close =
        S::button(popup, "Upgradeclosebutton", UiPlacement::centered({190, -170}, {280, 76}),
                  "NO THANKS", S::kSteel, [&offer, &sound, click] {
                      sound.playOneShot(click);
                      offer.Closebuttonfunction();
                  });
    offer.Allclaimsbuttons = {&video.object(), &close.object()};
    return offer;
}

}  // namespace content
