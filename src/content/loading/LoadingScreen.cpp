/*
 * Builds the widget tree shared by the loading screens and keeps its spinner turning. The function
 * makes a root that fills the parent, hangs the painting, title, spinner, bar, counter and hint
 * under it, and returns raw pointers to the parts that change later. The scene objects own those
 * parts, so the pointers are good only while the root lives. Nothing here moves the bar or the
 * counter: the caller writes to them, while the spinner runs by itself.
 */
#include "content/loading/LoadingScreen.h"

#include <cmath>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/menu/CoverFit.h"
#include "content/menu/MenuArt.h"
#include "content/theme/HudStyle.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

namespace content {

using engine::UiPlacement;
using S = HudStyle;
using A = engine::Text::Alignment;

// The angle falls, which turns the arc clockwise, and fmod keeps it between -360 and 0 so it loses
// no float precision on a long load. At the default 300 degrees a second one turn takes 1.2 s.
void Spinner::update() {
    angle_ = std::fmod(angle_ - degreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
    object().transform().setLocalEulerAngles({0.0f, 0.0f, angle_});
}

LoadingScreen loadingScreen(engine::SceneObject& parent, const std::string& name,
                            const std::string& title, const std::string& hint) {
    LoadingScreen out;
    // A raycast target: taps stop here. Black behind a painting that keeps its shape.
    engine::SceneObject& root = S::flat(parent, name, UiPlacement::fill(), {0, 0, 0, 1}).object();
    out.root = &root;
    engine::UiImage& painting = engine::Ui::makeImage(root, "Loadingpainting", UiPlacement::fill(),
                                                      MenuArt::missionsBackground());
    painting.raycastTarget = false;
    painting.object().addComponent<CoverFit>();
    S::flat(root, "Shade", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.45f}).raycastTarget = false;

    S::text(root, "Loadingtitle", UiPlacement::centered({0, 130}, {900, 70}), title, 56, S::kText,
            true);
    // A bright arc going round its dim track.
    const auto ring = SpriteArt::ring(128, 12.0f);
    engine::Ui::makeImage(root, "Spinnertrack", UiPlacement::centered({0, 52}, {64, 64}), ring,
                          {1.0f, 1.0f, 1.0f, 0.16f})
        .raycastTarget = false;
    engine::UiImage& arc = engine::Ui::makeImage(
        root, "Spinner", UiPlacement::centered({0, 52}, {64, 64}), ring, S::kAccent);
    arc.raycastTarget = false;
    arc.type = engine::UiImage::Type::Filled;
    arc.fillMethod = engine::UiImage::FillMethod::Radial360;
    // 0.28 of a full circle is an arc of about 101 degrees. The spinner sits on this object alone,
    // so the track under it stays still.
    arc.setFillAmount(0.28f);
    arc.object().addComponent<Spinner>();

    const auto bar = SpriteArt::horizontalBar(256, 32);
    engine::Ui::makeImage(root, "Progresstrack", UiPlacement::centered({0, -16}, {720, 26}), bar,
                          {0.14f, 0.18f, 0.22f, 1.0f})
        .raycastTarget = false;
    // Same place and size as the track, so the fill amount reads directly as progress: 0.5 covers
    // the left 360 of the 720 units.
    engine::UiImage& fill = engine::Ui::makeImage(
        root, "Progressfill", UiPlacement::centered({0, -16}, {720, 26}), bar, S::kAccent);
    fill.raycastTarget = false;
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
    fill.fillOrigin = engine::UiImage::OriginLeft;
    fill.setFillAmount(0.0f);
    out.bar = &fill;

    // Right-aligned, with its right edge at -36 + 60 = 24, just short of the percent sign's box,
    // which starts at 46 - 20 = 26. More digits grow to the left and the sign never has to move.
    engine::Text& number =
        S::text(root, "Loadingnumber", UiPlacement::centered({-36, -64}, {120, 40}), "0", 30,
                S::kText, true);
    number.alignment = A::MiddleRight;
    out.number = &number;
    S::text(root, "Percent", UiPlacement::centered({46, -64}, {40, 40}), "%", 26, S::kTextDim, true)
        .alignment = A::MiddleLeft;

    engine::SceneObject& tip =
        S::panel(root, "Hintpanel", UiPlacement::at({0.5f, 0}, {0, 60}, {1000, 92})).object();
    tip.getComponent<engine::UiImage>()->raycastTarget = false;
    engine::Ui::makeImage(tip, "Hinticon", UiPlacement::at({0, 0.5f}, {22, 0}, {44, 44}),
                          IconArt::make(IconArt::Icon::DinosaurHead, 64), S::kAccent)
        .raycastTarget = false;
    // The left inset of 84 clears the icon, which ends at 22 + 44 = 66.
    engine::Text& text =
        S::text(tip, "Hinttext", UiPlacement::fill(84, 8, 24, 8), hint, 22, S::kText);
    text.alignment = A::MiddleLeft;
    out.hint = &text;
    return out;
}

}  // namespace content
