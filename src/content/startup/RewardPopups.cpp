/*
 * Builds the rate, share and coin reward popups, each a dimmed root with a headed panel on it.
 * frame() makes those two, the handler goes on the root, and the panel is stored as the handler's
 * PopUp. Buttons call the handler, and the handler reaches texts, stars and buttons through
 * pointers stored while building. Those pointers aren't owned, so the widgets must stay alive as
 * long as their handler. Popupsound comes last in each builder, once the buttons it hooks are
 * there.
 */
#include "content/startup/RewardPopups.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/startup/Popupsound.h"
#include "content/theme/HudStyle.h"
#include "menus/Keybutton.h"
#include "monetisation/CoinsClaimPopHandler.h"
#include "monetisation/RatePopHandler.h"
#include "monetisation/SharePopHandler.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;
using Icon = IconArt::Icon;

const glm::vec2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f};
constexpr glm::vec4 kGold{0.85f, 0.58f, 0.12f, 1.0f};

/// The dimmed backdrop that takes every tap, and the panel with its coloured header.
engine::SceneObject& frame(engine::SceneObject& canvas, const std::string& name,
                           engine::SceneObject*& panel, glm::vec2 size, const std::string& title,
                           const glm::vec4& header) {
    // Callers need both objects, so the root is returned and the panel comes back through the
    // reference parameter. The handler lives on the root, while widgets are placed on the panel.
    engine::SceneObject& root =
        S::flat(canvas, name, UiPlacement::fill(), {0.01f, 0.02f, 0.03f, 0.82f}).object();
    panel = &S::headedPanel(root, "PopUp", UiPlacement::centered({0, 0}, size), header, title, 38)
                 .object();
    return root;
}

// Returns the object instead of the button, because a handler stores its close button as an
// object. The Back role ties it to the back key.
engine::SceneObject& closeButton(engine::SceneObject& panel, const std::string& name,
                                 std::function<void()> onClick) {
    engine::Button& close = S::iconButton(panel, name, UiPlacement::at({1, 1}, {-6, -6}, {64, 64}),
                                          IconArt::make(Icon::Close, 64), std::move(onClick));
    close.object().addComponent<Keybutton>().role = Keybutton::Role::Back;
    return close.object();
}

void coinsClaimPopup(engine::SceneObject& canvas, engine::AudioSource& sound) {
    engine::SceneObject* panel = nullptr;
    engine::SceneObject& root = frame(canvas, "Coinsclaimpopup", panel, {620, 540}, "REWARD!",
                                      {0.16f, 0.12f, 0.05f, 0.95f});
    auto& pop = root.addComponent<CoinsClaimPopHandler>();
    pop.PopUp = panel;
    // Glow and coin share a centre: 92 + 170 / 2 and 112 + 130 / 2 both give 177 below the panel's
    // top. Change one size and its offset must follow. The glow is made first so that it lies
    // behind the coin.
    engine::Ui::makeImage(*panel, "Glow", UiPlacement::at(kTop, {0, -92}, {170, 170}),
                          SpriteArt::circle(128), {1.0f, 0.73f, 0.22f, 0.16f})
        .raycastTarget = false;
    engine::Ui::makeImage(*panel, "Coinicon", UiPlacement::at(kTop, {0, -112}, {130, 130}),
                          IconArt::make(Icon::Coin, 160, S::kAccent))
        .raycastTarget = false;
    pop.Desc = &S::text(*panel, "Desc", UiPlacement::at(kTop, {0, -264}, {560, 40}),
                        "Thank you for Watching!", 26, S::kText);
    // The zero is only the starting text; the handler keeps this pointer so it can write the real
    // amount.
    pop.RewardDesc = &S::text(*panel, "RewardDesc", UiPlacement::at(kTop, {0, -308}, {560, 48}),
                              "Your reward 0 Coins", 34, S::kAccent, true);
    engine::Button& collect =
        S::button(*panel, "Coinsclaimclosebutton", UiPlacement::at(kBottom, {-140, 44}, {240, 76}),
                  "COLLECT", S::kGo, [&pop] { pop.Close(); });
    // This popup has no corner cross: COLLECT is also its close button, so it takes the Default
    // role and is stored as CloseBtn.
    collect.object().addComponent<Keybutton>().role = Keybutton::Role::Default;
    pop.CloseBtn = &collect.object();
    engine::Button& video =
        S::button(*panel, "Coinsclaimvideobutton", UiPlacement::at(kBottom, {130, 44}, {280, 76}),
                  "", kGold, [&pop] { pop.WatchVideoClick(); });
    engine::Ui::makeImage(video.object(), "Videoicon",
                          UiPlacement::at({0.0f, 0.5f}, {22, 0}, {40, 40}),
                          IconArt::make(Icon::Play, 64))
        .raycastTarget = false;
    // The icon covers 22 to 62 from the button's left edge, and the label's inset of 70 keeps the
    // words clear of it. The handler holds the label so it can change it.
    pop.Videocoinstext = &S::text(video.object(), "Videolabel", UiPlacement::fill(70, 0, 14, 0),
                                  "MORE COINS", 26, S::kText, true);
    // The video button's top is at 44 + 76 = 120 above the panel's bottom, so this caption at 124
    // sits just over it.
    S::text(*panel, "Videoline", UiPlacement::at(kBottom, {130, 124}, {280, 26}),
            "WATCH A VIDEO FOR", 16, S::kTextDim, true)
        .raycastTarget = false;
    Popupsound::add(root, sound);
}

void ratePopup(engine::SceneObject& canvas, engine::AudioSource& sound) {
    engine::SceneObject* panel = nullptr;
    engine::SceneObject& root = frame(canvas, "Ratepopup", panel, {660, 470}, "ENJOYING THE HUNT?",
                                      {0.07f, 0.20f, 0.12f, 0.95f});
    auto& pop = root.addComponent<RatePopHandler>();
    pop.PopUp = panel;
    pop.Desc = &S::text(*panel, "Desc", UiPlacement::at(kTop, {0, -124}, {580, 60}),
                        "How many stars would you give Primal Scope?", 24, S::kText);
    // Static, so the two star pictures are made once and shared by the five stars, and by later
    // builds of the popup too.
    static const auto emptyStar = IconArt::make(Icon::Star, 128, {0.22f, 0.27f, 0.32f, 1.0f});
    static const auto fullStar = IconArt::make(Icon::Star, 128, S::kAccent);
    for (int i = 0; i < 5; ++i) {
        // Spreads the stars evenly about the middle: i = 0 gives -220, i = 2 gives 0 and i = 4
        // gives 220. At 96 wide and 110 apart they leave gaps of 14.
        float x = -220.0f + 110.0f * static_cast<float>(i);
        engine::Button& star = engine::Ui::makeButton(
            *panel, "Star" + std::to_string(i + 1), UiPlacement::at(kTop, {x, -196}, {96, 96}), "",
            [&pop, i] { pop.StarClick(i + 1); }, glm::vec4(1.0f), emptyStar);
        // The button itself shows the empty star, and this full one covers it exactly. Lighting a
        // star therefore means showing its fill, with no change to the button.
        engine::UiImage& fill =
            engine::Ui::makeImage(star.object(), "Fill", UiPlacement::fill(), fullStar);
        fill.raycastTarget = false;
        // Fills are indexed from 0 but StarClick counts from 1, so a click on star 4 passes 4 and
        // its fill is FillStars[3].
        pop.FillStars.push_back(&fill.object());
    }
    S::text(*panel, "Ratehint", UiPlacement::at(kBottom, {0, 66}, {400, 30}), "TAP A STAR TO RATE",
            18, S::kTextDim, true)
        .raycastTarget = false;
    // THANK YOU and RATE US occupy the same rectangle, 52 to 124 above the panel's bottom, and the
    // hint lies within it at 66 to 96. Whichever button is up covers the hint. The handler gets
    // both objects so that it can choose between them.
    pop.ThankYouBtn =
        &S::button(*panel, "Ratethankyoubutton", UiPlacement::at(kBottom, {0, 52}, {300, 72}),
                   "THANK YOU", S::kSteel, [&pop] { pop.ThankYouClick(); })
             .object();
    pop.RateBtn = &S::button(*panel, "Ratebutton", UiPlacement::at(kBottom, {0, 52}, {300, 72}),
                             "RATE US", S::kGo, [&pop] { pop.RateClick(); })
                       .object();
    closeButton(*panel, "Rateclosebutton", [&pop] { pop.Close(); });
    Popupsound::add(root, sound);
}

void sharePopup(engine::SceneObject& canvas, engine::AudioSource& sound) {
    engine::SceneObject* panel = nullptr;
    engine::SceneObject& root = frame(canvas, "Sharepopup", panel, {620, 440}, "SHARE THE HUNT",
                                      {0.08f, 0.13f, 0.24f, 0.95f});
    auto& pop = root.addComponent<SharePopHandler>();
    pop.PopUp = panel;
    engine::Ui::makeImage(*panel, "Shareicon", UiPlacement::at(kTop, {0, -106}, {100, 100}),
                          IconArt::make(Icon::DinosaurHead, 128), S::kAccent)
        .raycastTarget = false;
    pop.Desc = &S::text(*panel, "Desc", UiPlacement::at(kTop, {0, -216}, {560, 72}),
                        "Tell your friends about your trophies!", 22, S::kText);
    // SHARE takes the Default role and the cross below takes Back, so the two keys lead to
    // different buttons.
    S::button(*panel, "Sharebutton", UiPlacement::at(kBottom, {0, 40}, {300, 72}), "SHARE", S::kGo,
              [&pop] { pop.ShareClick(); })
        .object()
        .addComponent<Keybutton>()
        .role = Keybutton::Role::Default;
    pop.CloseBtn = &closeButton(*panel, "Shareclosebutton", [&pop] { pop.Close(); });
    Popupsound::add(root, sound);
}

}  // namespace

// Call order is stacking order on the canvas, so a popup added after the last call would cover the
// coin reward.
void buildRewardPopups(engine::SceneObject& canvas, engine::AudioSource& sound) {
    ratePopup(canvas, sound);
    sharePopup(canvas, sound);
    // Over the others: it confirms what rating or sharing paid.
    coinsClaimPopup(canvas, sound);
}

}  // namespace content
