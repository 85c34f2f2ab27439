/*
 * Shows one ad at a time over the game and reports how it ended. A request reaches present()
 * through the installed Forwarder; present() fills the parts and stops game time, update() counts
 * unscaled time and redraws the texts, and finish() restores the time scale and calls back. ended_
 * doubles as the state: while it holds a callback, an ad is up. buildAdOverlay() has to wire
 * Adscreen before present() can accept an ad.
 */
#include "content/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "content/ads/HouseAdArt.h"
#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/theme/HudStyle.h"
#include "menus/Keybutton.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;
using services::AdKind;

/// Hands the networks' requests to the overlay while it lives.
class Forwarder : public services::AdScreen {
  public:
    // The screen is shared, so other code may still hold it after the overlay is gone; onDestroy()
    // clears the pointer, and from then on present() refuses and showing() is false.
    explicit Forwarder(AdOverlay* overlay) : overlay(overlay) {}
    bool present(const services::AdPresentation& ad, Ended ended) override {
        return overlay && overlay->present(ad, std::move(ended));
    }
    bool showing() const override { return overlay && overlay->showing(); }
    AdOverlay* overlay;
};

/// Whole seconds left, counted up (5.2 s left reads 6) but not for a frame's rounding error.
int wholeSecondsLeft(float s) {
    // The small deduction keeps 5.0004 s at 5 instead of 6, and the lower limit of 0 covers time
    // past the end.
    return static_cast<int>(std::ceil(std::max(0.0f, s - 1e-3f)));
}

std::string secondsText(float s) {
    // Minutes and seconds come from the already rounded value, so 59.5 s reads 1:00 and not 0:60.
    int whole = wholeSecondsLeft(s);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", whole / 60, whole % 60);
    return buffer;
}

}  // namespace

void AdOverlay::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, AdOverlay, Closepressed);
}

void AdOverlay::awake() {
    screen_ = std::make_shared<Forwarder>(this);
    services::AdScreen::install(screen_);
    if (Adscreen) Adscreen->setActive(false);
}

void AdOverlay::onDestroy() {
    // Going with the run: nobody is told (the networks' listeners may be gone already), but a
    // game that carries on gets its time back.
    if (ended_ && engine::Engine::exists() && engine::Engine::current().timeScale() == 0.0f)
        engine::Engine::current().setTimeScale(pausedScale_);
    ended_ = nullptr;
    static_cast<Forwarder&>(*screen_).overlay = nullptr;
    // Another screen may have been installed since; that one is left in place.
    if (&services::AdScreen::current() == screen_.get()) services::AdScreen::install(nullptr);
}

bool AdOverlay::present(const services::AdPresentation& ad, services::AdScreen::Ended ended) {
    // A second request is refused while an ad is up, which leaves the running ad, its callback and
    // the saved time scale untouched.
    if (ended_ || !Adscreen) return false;
    ad_ = ad;
    // A missing callback is replaced by one that does nothing, because an empty ended_ would mean
    // that no ad is up and update() would not run the ad.
    ended_ = ended ? std::move(ended) : [](bool) {};
    elapsed_ = 0.0f;
    HouseAdCard card = houseAdCard(cards_++);
    if (Picture) Picture->sprite = card.picture;
    if (Headline) Headline->text = card.headline;
    if (Body) Body->text = card.body;
    if (Tag) Tag->text = card.tag;
    if (Sourcetext)
        Sourcetext->text =
            std::string(ad.kind == AdKind::RewardedVideo ? "Rewarded video" : "Sponsored") +
            "  |  " + ad.network;
    bool video = ad.kind == AdKind::RewardedVideo;
    if (Progress) Progress->setActive(video);
    if (Forfeittext) Forfeittext->object().setActive(video);
    // The game holds still under the ad, as a phone's game does under a full-screen ad.
    engine::Engine& e = engine::Engine::current();
    // Saved before the stop. If the game was already paused this is 0, and the ad's end leaves it
    // paused.
    pausedScale_ = e.timeScale();
    e.setTimeScale(0.0f);
    Adscreen->setActive(true);
    // Replaces the previous ad's countdown and button state before the first update().
    refresh();
    engine::Log::info("------ ad on screen: " + std::string(services::adKindName(ad.kind)) +
                      " of " + ad.network + " ------");
    return true;
}

void AdOverlay::update() {
    if (!ended_) return;
    // Scaled time stands still while the ad is up, so the ad runs on unscaled time.
    elapsed_ += engine::Time::unscaledDeltaTime();
    float length = static_cast<float>(ad_.seconds);
    // A 15 s interstitial closes itself at 15 s; a 15 s rewarded video stays until 16.5 s so that
    // its end card can be read.
    if (ad_.kind == AdKind::Interstitial ? elapsed_ >= length
                                         : elapsed_ >= length + kEndCardSeconds) {
        finish(true);
        return;
    }
    refresh();
}

void AdOverlay::refresh() {
    float length = static_cast<float>(ad_.seconds);
    float left = length - elapsed_;
    if (ad_.kind == AdKind::Interstitial) {
        if (Countdowntext)
            Countdowntext->text = "Closes in " + std::to_string(wholeSecondsLeft(left));
        if (Closebutton) Closebutton->object().setActive(elapsed_ >= kInterstitialLockSeconds);
        return;
    }
    // For a 15 s video at 9.2 s, 5.8 s are left: the countdown reads 0:06, the reward line says 6
    // s and the bar is about 61% full.
    bool done = left <= 0.0f;
    if (Countdowntext) Countdowntext->text = done ? "Done" : secondsText(left);
    if (Closebutton) Closebutton->object().setActive(true);
    if (Progressfill) Progressfill->setFillAmount(length > 0 ? elapsed_ / length : 1.0f);
    if (Progresstext)
        Progresstext->text =
            done ? "REWARD EARNED!" : "Reward in " + std::to_string(wholeSecondsLeft(left)) + " s";
    if (Forfeittext) Forfeittext->object().setActive(!done);
}

void AdOverlay::Closepressed() {
    if (!ended_) return;
    // Checked here as well as in refresh(), since this method can be called without the button
    // being visible.
    if (ad_.kind == AdKind::Interstitial && elapsed_ < kInterstitialLockSeconds) return;
    // A 15 s video closed at 12 s reports false, and one closed during its end card reports true.
    finish(elapsed_ >= static_cast<float>(ad_.seconds));
}

void AdOverlay::finish(bool watchedToEnd) {
    // Taken out and cleared before the call: the callback may ask for the next ad at once, and
    // present() refuses while ended_ is set. The explicit clear is needed because a moved-from
    // callable is not guaranteed to be empty.
    services::AdScreen::Ended ended = std::move(ended_);
    ended_ = nullptr;
    if (Adscreen) Adscreen->setActive(false);
    if (engine::Engine::exists()) {
        engine::Engine& e = engine::Engine::current();
        // Something that paused the game meanwhile keeps its own time scale.
        if (e.timeScale() == 0.0f) e.setTimeScale(pausedScale_);
    }
    engine::Log::info(std::string("------ ad closed: ") +
                      (watchedToEnd ? "watched to the end" : "closed early") + " ------");
    // Called last, when the screen is hidden and game time restored, so that whatever it starts is
    // not undone here.
    if (ended) ended(watchedToEnd);
}

AdOverlay& buildAdOverlay(engine::SceneObject& parent) {
    engine::Canvas& canvas = engine::Ui::makeCanvas("Adoverlay", 1000, &parent);
    // The card and the progress row span 1180 of 1280 units: blended to a squarer window they
    // ran off both sides, to a wider one the reward line sat on the card.
    canvas.scaleMode = engine::Canvas::ScaleMode::Expand;
    engine::SceneObject& root = canvas.object();
    // Sits on the canvas root rather than on the screen it hides, so hiding an ad does not
    // deactivate the overlay itself.
    auto& overlay = root.addComponent<AdOverlay>();

    // The backdrop catches every touch, so nothing under the ad can be pressed.
    engine::SceneObject& screen =
        S::flat(root, "Adscreen", UiPlacement::fill(), {0.015f, 0.02f, 0.03f, 1.0f}).object();
    overlay.Adscreen = &screen;

    engine::SceneObject& badge =
        S::panel(screen, "Adbadge", UiPlacement::at({0, 1}, {24, -18}, {74, 40}), S::kAccent)
            .object();
    badge.getComponent<engine::UiImage>()->raycastTarget = false;
    engine::Text& ad =
        S::text(badge, "Text", UiPlacement::fill(), "AD", 24, {0.08f, 0.06f, 0.02f, 1.0f}, true);
    ad.alignment = engine::Text::Alignment::MiddleCenter;
    engine::Text& source = S::text(
        screen, "Adsource", UiPlacement::at({0, 1}, {112, -26}, {600, 28}), "", 20, S::kTextDim);
    source.alignment = engine::Text::Alignment::MiddleLeft;
    overlay.Sourcetext = &source;

    engine::SceneObject& timer =
        S::panel(screen, "Adtimer", UiPlacement::at({1, 1}, {-96, -18}, {170, 44})).object();
    timer.getComponent<engine::UiImage>()->raycastTarget = false;
    engine::Text& countdown =
        S::text(timer, "Adcountdown", UiPlacement::fill(), "", 22, S::kText, true);
    countdown.alignment = engine::Text::Alignment::MiddleCenter;
    overlay.Countdowntext = &countdown;
    engine::Button& close = S::iconButton(
        screen, "Adclosebutton", UiPlacement::at({1, 1}, {-22, -14}, {56, 56}),
        IconArt::make(IconArt::Icon::Close, 64), [&overlay] { overlay.Closepressed(); });
    close.object().addComponent<Keybutton>().role = Keybutton::Role::Back;
    overlay.Closebutton = &close;

    engine::SceneObject& card =
        S::panel(screen, "Adcard", UiPlacement::centered({0, -6}, {1180, 500}), S::kPanelLight)
            .object();
    // The picture area and the 640 by 360 art are both 16:9, so the art scales by 1.2 without
    // distortion. Across the card, 24 + 768 + 24 + 340 + 24 makes up the 1180 units.
    engine::UiImage& picture = engine::Ui::makeImage(
        card, "Adpicture", UiPlacement::at({0, 0.5f}, {24, 0}, {768, 432}), nullptr);
    picture.raycastTarget = false;
    overlay.Picture = &picture;
    engine::Text& headline =
        S::text(card, "Adheadline", UiPlacement::at({1, 1}, {-24, -40}, {340, 110}), "", 34,
                S::kAccent, true);
    overlay.Headline = &headline;
    engine::Text& body =
        S::text(card, "Adbody", UiPlacement::at({1, 1}, {-24, -160}, {340, 200}), "", 22, S::kText);
    body.lineSpacing = 1.2f;
    overlay.Body = &body;
    engine::SceneObject& tag =
        S::panel(card, "Adtag", UiPlacement::at({1, 0}, {-24, 40}, {340, 62}), S::kGo).object();
    tag.getComponent<engine::UiImage>()->raycastTarget = false;
    engine::Text& tagText =
        S::text(tag, "Text", UiPlacement::fill(8, 0, 8, 0), "", 20, S::kText, true);
    tagText.alignment = engine::Text::Alignment::MiddleCenter;
    overlay.Tag = &tagText;

    // A bare container, so present() can hide the whole row at once for an interstitial.
    engine::SceneObject& progress =
        engine::Ui::makeRect(screen, "Adprogress", UiPlacement::at({0.5f, 0}, {0, 24}, {1180, 66}))
            .object();
    overlay.Progress = &progress;
    engine::Text& ptext =
        S::text(progress, "Progresstext", UiPlacement::at({0, 1}, {0, 0}, {500, 32}), "", 24,
                S::kAccent, true);
    ptext.alignment = engine::Text::Alignment::MiddleLeft;
    overlay.Progresstext = &ptext;
    engine::Text& forfeit =
        S::text(progress, "Forfeittext", UiPlacement::at({1, 1}, {0, 0}, {640, 32}),
                "Closing early forfeits the reward", 22, S::kText);
    forfeit.alignment = engine::Text::Alignment::MiddleRight;
    overlay.Forfeittext = &forfeit;
    S::flat(progress, "Track", UiPlacement::at({0.5f, 0}, {0, 6}, {1180, 14}), {1, 1, 1, 0.16f})
        .raycastTarget = false;
    engine::UiImage& fill =
        S::flat(progress, "Fill", UiPlacement::at({0.5f, 0}, {0, 6}, {1180, 14}), S::kAccent);
    fill.raycastTarget = false;
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
    fill.fillOrigin = engine::UiImage::OriginLeft;
    fill.setFillAmount(0.0f);
    overlay.Progressfill = &fill;

    screen.setActive(false);
    return overlay;
}

}  // namespace content
