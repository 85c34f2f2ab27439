/*
 * Builds the gift popup's UI tree and hands the controller component pointers to the parts it
 * works with. Each of the three packs is a button holding a prize with a cover on top, and a tap
 * passes the pack's index to the controller. Parts created later are drawn over earlier ones, so
 * the order of creation is part of the design. The gun's picture is left empty here and supplied
 * through a callback. The popup ends up inactive.
 */
#include "content/theme/FreeGiftPopup.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/menu/GunModels.h"
#include "content/menu/GunTable.h"
#include "content/theme/HudStyle.h"
#include "menus/Freegiftpopup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;
using Icon = IconArt::Icon;

constexpr glm::vec2 kPackSize{230, 290};
// With packs 230 wide this leaves gaps of 40. The three span 770, inside the 868 that the box
// leaves them.
constexpr float kPackSpacing = 270.0f;
const glm::vec4 kCrate{0.45f, 0.16f, 0.12f, 1.0f};
const glm::vec4 kRibbon{1.0f, 0.78f, 0.28f, 1.0f};

// Decoration lies over the pack buttons, so it must not catch taps meant for them. The same image
// is returned so that the call can wrap a creation call.
engine::UiImage& noTap(engine::UiImage& image) {
    image.raycastTarget = false;
    return image;
}

/// What a pack holds once opened: a coin and an amount, or the gun to win.
engine::SceneObject& prizeSet(engine::SceneObject& pack, int prize, Freegiftpopup& gift) {
    // The pack's index doubles as the prize kind, so pack order and the Freegiftpopup prize
    // constants are tied together. Object names count from 1.
    engine::SceneObject& set =
        engine::Ui::makeRect(pack, "Set" + std::to_string(prize + 1), UiPlacement::fill()).object();
    noTap(engine::Ui::makeImage(set, "Glow", UiPlacement::centered({0, 30}, {200, 200}),
                                SpriteArt::circle(128), {1.0f, 0.78f, 0.3f, 0.22f}));
    if (prize == Freegiftpopup::Gunprize) {
        auto& gun = noTap(engine::Ui::makeImage(
            set, "Gunimg", UiPlacement::centered({0, 30}, {210, 105}), nullptr, S::kText));
        gun.preserveAspect = true;
        // The image has no picture yet; the controller keeps this pointer so that one can be set
        // later.
        gift.Gunimg = &gun;
        S::text(set, "Amount", UiPlacement::at({0.5f, 0.0f}, {0, 52}, {220, 50}), "NEW GUN", 34,
                S::kAccent, true);
    } else {
        // The large prize gets a second coin, created first so that it lies behind, with the front
        // coin moved left to leave it visible.
        const bool large = prize == Freegiftpopup::Cashlarge;
        if (large)
            noTap(engine::Ui::makeImage(set, "Coinback", UiPlacement::centered({26, 50}, {96, 96}),
                                        IconArt::make(Icon::Coin, 128, S::kAccent)));
        noTap(engine::Ui::makeImage(set, "Coin",
                                    UiPlacement::centered({large ? -16 : 0, 30}, {120, 120}),
                                    IconArt::make(Icon::Coin, 128, S::kAccent)));
        // The text is made from the controller's own constants, so a changed amount shows here
        // without another edit.
        S::text(set, "Amount", UiPlacement::at({0.5f, 0.0f}, {0, 52}, {220, 56}),
                std::to_string(large ? Freegiftpopup::kLargeCash : Freegiftpopup::kSmallCash), 46,
                S::kAccent, true);
    }
    return set;
}

/// The wrapping over a pack: a red crate with a gold ribbon and a question mark.
engine::UiImage& cover(engine::SceneObject& pack) {
    engine::UiImage& c = S::panel(pack, "Cover", UiPlacement::fill(6, 6, 6, 6), kCrate);
    c.raycastTarget = false;
    // The ribbons are 12 shorter than the pack, matching the cover's inset of 6 on each side: 278
    // tall and 218 wide.
    noTap(S::flat(c.object(), "Ribbonv", UiPlacement::centered({0, 0}, {34, kPackSize.y - 12}),
                  kRibbon));
    noTap(S::flat(c.object(), "Ribbonh", UiPlacement::centered({0, 40}, {kPackSize.x - 12, 30}),
                  kRibbon));
    noTap(engine::Ui::makeImage(c.object(), "Bow", UiPlacement::centered({0, 40}, {70, 70}),
                                SpriteArt::circle(96), kRibbon));
    S::text(c.object(), "Mark", UiPlacement::centered({0, -60}, {120, 90}), "?", 72, S::kText,
            true);
    return c;
}

}  // namespace

// The sizes and colour must match those requested by the builder: coins at 64 for the burst and
// 128 for the prizes, circles at 96 for the bow and 128 for the glow. Change both places together.
void drawFreeGiftArt() {
    for (int size : {64, 128}) IconArt::make(Icon::Coin, size, S::kAccent);
    SpriteArt::circle(96);
    SpriteArt::circle(128);
}

Freegiftpopup& buildFreeGiftPopup(engine::SceneObject& root) {
    engine::SceneObject& popup =
        S::flat(root, "Freegiftpopup", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.78f}).object();
    // The source first, so it is live when the popup's opening sound plays.
    auto& sound = popup.addComponent<engine::AudioSource>();
    auto& gift = popup.addComponent<Freegiftpopup>();

    engine::SceneObject& box =
        S::panel(popup, "Freegiftbox", UiPlacement::centered({0, 0}, {900, 560}), S::kPanelSolid)
            .object();
    engine::SceneObject& header =
        S::panel(box, "Header", UiPlacement::at({0.5f, 1.0f}, {0, -16}, {868, 84}),
                 {0.16f, 0.12f, 0.05f, 0.95f})
            .object();
    S::text(header, "Title", UiPlacement::fill(8, 30, 8, 4), "FREE GIFT!", 44, S::kAccent, true);
    S::text(header, "Subtitle", UiPlacement::fill(8, 4, 8, 52), "PICK ONE PACK", 20, S::kText,
            true);

    engine::SceneObject& packs =
        engine::Ui::makeRect(box, "Packs", UiPlacement::fill(16, 24, 16, 112)).object();
    // The indices 0, 1 and 2 give x positions of -270, 0 and 270. The tap handler copies the index
    // but refers to the controller, which must live as long as the button; both belong to the
    // popup.
    for (int i = 0; i < 3; ++i) {
        engine::Button& pack = engine::Ui::makeButton(
            packs, "Freegiftpack" + std::to_string(i + 1),
            UiPlacement::centered({(static_cast<float>(i) - 1.0f) * kPackSpacing, 0}, kPackSize),
            "", [&gift, i] { gift.CheckButtonfunc(i); }, S::kPanelLight,
            SpriteArt::roundedPanel(64, 64, 18.0f, glm::vec4(1.0f),
                                    glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), 2.0f));
        if (auto* face = pack.object().getComponent<engine::UiImage>()) {
            face->type = engine::UiImage::Type::Sliced;
            // The border is wider than the corner radius of 18, so slicing keeps the rounded
            // corners whole when the picture is stretched.
            face->border = glm::vec4(20.0f);
        }
        // The button's own label is not used, as the prize and the cover supply the pack's text.
        if (auto* label = pack.object().find("Text")) label->setActive(false);
        gift.Allpacks[static_cast<std::size_t>(i)] = &pack.object();
        // The prize must be created before the cover, or it would be drawn over the wrapping.
        gift.Allsets[static_cast<std::size_t>(i)] = &prizeSet(pack.object(), i, gift);
        gift.Allcoverimages[static_cast<std::size_t>(i)] = &cover(pack.object());
    }
    // Behind the revealed pack, over the other two.
    engine::UiImage& dark = S::flat(packs, "Blackscreen", UiPlacement::fill(-16, -24, -16, -8),
                                    {0.0f, 0.0f, 0.0f, 0.72f});
    gift.Blackscreen = &dark.object();

    // Uses the same margins as the packs' area and is created after it, so the coins share its
    // centre and appear on top.
    engine::SceneObject& burst =
        engine::Ui::makeRect(box, "Coineffect", UiPlacement::fill(16, 24, 16, 112)).object();
    const glm::vec2 coins[] = {{-150, 110}, {150, 120}, {-190, -40}, {190, -30}, {-110, -140},
                               {120, -130}, {0, 175},   {-60, 150},  {70, -170}};
    int n = 0;
    for (glm::vec2 at : coins) {
        // The size alternates between 44 and 57, since n * 13 modulo 26 is 0 for even n and 13 for
        // odd. It is computed before n goes up in the naming below.
        float size = 44.0f + static_cast<float>((n * 13) % 26);
        noTap(engine::Ui::makeImage(burst, "Coin" + std::to_string(++n),
                                    UiPlacement::centered(at, {size, size}),
                                    IconArt::make(Icon::Coin, 64, S::kAccent)));
    }
    gift.Coineffect = &burst;

    // Gun numbers start at 1, so number 1 reads entry 0; a number outside the table gives null.
    // The icon is requested only when the callback runs, not while the scene is built.
    gift.Gunsimages = [](int number) -> std::shared_ptr<const engine::Image> {
        const auto& guns = gunTable();
        if (number < 1 || number > static_cast<int>(guns.size())) return nullptr;
        return gunIcon(*gunMesh(guns[static_cast<std::size_t>(number - 1)]), 256, 128, 6);
    };

    sound.volume = 0.8f;
    gift.Soundsource = &sound;
    gift.Opensound = engine::AudioSynth::tone("Free gift open", 740.0f, 0.2f, 0.35f);
    gift.Picksound = engine::AudioSynth::uiClick("Free gift pick");
    gift.Rewardsound = engine::AudioSynth::tone("Free gift prize", 1046.0f, 0.35f, 0.4f);
    popup.setActive(false);
    return gift;
}

}  // namespace content
