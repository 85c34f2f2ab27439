/*
 * Builds the touch controls and the pictures that flash over play, and stores pointers to them in
 * the UIcontrol it is given. buildLevelControls first finds the raycaster that the zoom slider
 * needs, then adds the crosshair, stick, slider, buttons and health bar as children of the group.
 * Presses come back as calls on that same UIcontrol through small lambdas that hold it by
 * reference, so it has to outlive the widgets. buildPlayOverlays adds its pieces switched off,
 * ready to be shown through the stored pointers.
 */
#include "content/theme/ThemeControls.h"

#include <cmath>

#include "content/art/SpriteArt.h"
#include "content/theme/HudArt.h"
#include "content/theme/HudStyle.h"
#include "menus/Keybutton.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ImageCanvas.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "player/Checkzoomsliderbutton.h"
#include "player/Virtualjoystick.h"
#include "player/Zoomcontrol.h"
#include "shell/UIcontrol.h"
#include "weapon/Disableit.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;
using C = HudArt::Control;

// Anchors are fractions of the parent, x to the right and y up, so offsets from the right or top
// edge are negative when they point into the screen.
const glm::vec2 kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f}, kTopRight{1.0f, 1.0f};
constexpr glm::vec4 kFace{0.05f, 0.08f, 0.11f, 0.62f};
constexpr glm::vec4 kFireFace{0.62f, 0.12f, 0.10f, 0.78f};

/// A round control with a picture; it takes presses but does nothing by itself.
engine::Button& roundControl(engine::SceneObject& parent, const std::string& name,
                             const UiPlacement& place, C picture, const glm::vec4& face,
                             float inset = 0.24f) {
    // Both pictures are made on the first call and shared by later buttons; the colour of each
    // button comes from `face`, not from the disc.
    static const std::shared_ptr<const engine::Image> disc = SpriteArt::circle(128);
    static const std::shared_ptr<const engine::Image> rim = SpriteArt::ring(128, 5.0f);
    engine::Button& b = engine::Ui::makeButton(parent, name, place, "", {}, face, disc);
    // The rim and the icon lie over the disc, so they are taken out of raycasting and a press
    // lands on the button itself.
    engine::Ui::makeImage(b.object(), "Rim", UiPlacement::fill(), rim, {1.0f, 1.0f, 1.0f, 0.45f})
        .raycastTarget = false;
    // `inset` is a share of the width, not a length, so the icon scales with its button: the 160
    // wide fire button with 0.2 gets 32 on each side and a 96 wide icon.
    float pad = place.size.x * inset;
    engine::Ui::makeImage(b.object(), "Icon", UiPlacement::fill(pad, pad, pad, pad),
                          HudArt::control(picture, 128), S::kText)
        .raycastTarget = false;
    return b;
}

// For controls that care how long a finger stays down: press and release are separate events, so
// each gets its own callback.
void held(engine::SceneObject& o, std::function<void()> down, std::function<void()> up) {
    auto& trigger = o.addComponent<engine::EventTrigger>();
    trigger.addListener(engine::EventTrigger::Type::PointerDown, std::move(down));
    trigger.addListener(engine::EventTrigger::Type::PointerUp, std::move(up));
}

void joystick(engine::SceneObject& group, UIcontrol& c) {
    // The stick's background has its pivot at the lower-right corner: its centre reads as
    // no movement.
    UiPlacement place = UiPlacement::at(kBottomLeft, {290, 40}, {230, 230});
    // Set after at(), so the offset places this corner: the background spans 60 to 290 from the
    // left and 40 to 270 from the bottom. Changing the pivot alone would shift the picture and
    // also what the stick reads as its centre.
    place.pivot = {1.0f, 0.0f};
    engine::UiImage& bg =
        engine::Ui::makeImage(group, "Joystick", place, SpriteArt::joystickBase(256));
    engine::UiImage& knob = engine::Ui::makeImage(bg.object(), "Joystickknob",
                                                  UiPlacement::centered({0, 0}, {104, 104}),
                                                  SpriteArt::joystickKnob(128));
    // The knob lies on top of the background, which is the part that has to receive the touch.
    knob.raycastTarget = false;
    auto& stick = bg.object().addComponent<Virtualjoystick>();
    stick.Bgimage = &bg;
    stick.Joystickimage = &knob;
    c._joystickref = &stick;
}

// Draws the part of a circle that crosses the canvas; the centre may lie outside it. The band
// covers points less than 4 from the outline, so it is 8 wide.
std::shared_ptr<const engine::Image> arcPicture(int w, int h, glm::vec2 centre, float radius) {
    engine::ImageCanvas cv(w, h);
    cv.fill([=](glm::vec2 p) { return std::abs(engine::sdf::circle(p, centre, radius)) - 4.0f; },
            glm::vec4(1.0f, 1.0f, 1.0f, 0.55f));
    // Ticks along the arc, one per tenth of the travel.
    for (int i = -4; i <= 4; ++i) {
        // The nine ticks are 0.09 radians apart, from -0.36 to 0.36 around the point straight to
        // the right of the centre. With a radius of 111 each runs from 97 to 105, just inside the
        // band's inner edge at 107.
        float a = static_cast<float>(i) * 0.09f;
        glm::vec2 dir{std::cos(a), std::sin(a)};
        cv.fill(
            [=](glm::vec2 p) {
                return engine::sdf::segment(p, centre + dir * (radius - 14.0f),
                                            centre + dir * (radius - 6.0f), 2.5f);
            },
            glm::vec4(1.0f, 1.0f, 1.0f, 0.7f));
    }
    return cv.finish("Zoomarc");
}

// Needs `_Graphicraycasterref` to be looked up beforehand, since both components added here take
// their raycaster from it.
void zoomSlider(engine::SceneObject& group, UIcontrol& c) {
    // The slider's own rectangle is its invisible background (its height scales the value);
    // the knob rides an arc 1.85 half-widths out from its centre.
    // Anchored with the buttons below it, so a short, wide window does not bring them up into
    // it (where 16:9 puts it: 400 units up, 310 in).
    UiPlacement place = UiPlacement::at({1.0f, 0.0f}, {-310, 400}, {120, 220});
    place.pivot = {0.5f, 0.5f};  // the arc's centre
    engine::UiImage& bg =
        engine::Ui::makeImage(group, "Zoomslider", place, nullptr, glm::vec4(0.0f));
    bg.raycastTarget = false;
    // Half of the 120 width times 1.85 gives 111. The arc picture's left edge is 70 right of the
    // slider's centre and its middle is level with it, so the point (-70, 90) in the picture falls
    // on the slider's centre. Change the picture's size, its placement and that point together, or
    // the arc no longer matches the knob's path.
    const float radius = 60.0f * 1.85f;
    // The arc band: from 70 to 125 units right of the centre, 90 above and below.
    engine::UiImage& arc = engine::Ui::makeImage(bg.object(), "ZoomsliderAngularmove",
                                                 UiPlacement::centered({97.5f, 0}, {55, 180}),
                                                 arcPicture(55, 180, {-70.0f, 90.0f}, radius));
    (void)arc;
    static const std::shared_ptr<const engine::Image> knobPicture = SpriteArt::joystickKnob(96);
    engine::UiImage& knob = engine::Ui::makeImage(
        bg.object(), "Zoomsliderknob", UiPlacement::centered({0, 0}, {52, 52}), knobPicture);
    S::caption(bg.object(), "Zoomsliderlabel", UiPlacement::centered({97, -112}, {70, 24}), "ZOOM",
               15);
    auto& slider = bg.object().addComponent<Zoomcontrol>();
    slider.Bgimage = &bg;
    slider.Joystickimage = &knob;
    slider._Raycaster = c._Graphicraycasterref;
    // Added after the slider because it is given a pointer to it.
    auto& tester = bg.object().addComponent<Checkzoomsliderbutton>();
    tester._zoomcontrolref = &slider;
    tester._Raycaster = c._Graphicraycasterref;
}

void xrayLens(engine::SceneObject& group, UIcontrol& c) {
    engine::Button& lens =
        roundControl(group, "Xraylensbutton", UiPlacement::at(kTopRight, {-20, -100}, {84, 84}),
                     C::Xray, kFace, 0.22f);
    lens.addListener([&c] { c.EnableXraylensnow(); });
    static const std::shared_ptr<const engine::Image> ring = SpriteArt::radialFill(128, 10.0f);
    // Padding of -6 pushes the ring outside the 84 wide button, which makes it 96 across.
    engine::UiImage& fill =
        engine::Ui::makeImage(lens.object(), "Xrayfill", UiPlacement::fill(-6, -6, -6, -6), ring,
                              {0.35f, 1.0f, 0.55f, 0.95f});
    // A filled image shows only a share of itself, here swept round from the top, so the ring can
    // stand for an amount.
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Radial360;
    fill.fillOrigin = engine::UiImage::Origin360Top;
    fill.raycastTarget = false;
    c.Xrayfillimg = &fill;
    c.Xraylensbutton = &lens;
}

void healthBar(engine::SceneObject& group, UIcontrol& c) {
    engine::SceneObject& bar =
        S::panel(group, "Healthbar", UiPlacement::at({0.5f, 0.0f}, {0, 22}, {380, 40})).object();
    S::text(bar, "Healthlabel", UiPlacement::at({0.0f, 0.5f}, {12, 0}, {70, 24}), "HEALTH", 14,
            S::kTextDim, true)
        .raycastTarget = false;
    // Track and value share one picture and one padding, so the coloured bar covers the dark one
    // exactly. The 88 on the left clears the label, which ends at 82, and leaves a bar 278 wide.
    static const std::shared_ptr<const engine::Image> track = SpriteArt::horizontalBar(256, 24);
    engine::Ui::makeImage(bar, "Healthtrack", UiPlacement::fill(88, 11, 14, 11), track,
                          {0.0f, 0.0f, 0.0f, 0.5f})
        .raycastTarget = false;
    engine::UiImage& value = engine::Ui::makeImage(
        bar, "Healthvalue", UiPlacement::fill(88, 11, 14, 11), track, {0.35f, 0.85f, 0.35f, 1.0f});
    // Filling from the left lets the bar shorten towards its label without squeezing the picture.
    value.type = engine::UiImage::Type::Filled;
    value.fillMethod = engine::UiImage::FillMethod::Horizontal;
    value.fillOrigin = engine::UiImage::OriginLeft;
    value.raycastTarget = false;
    c.Healthvalue = &value;
}

}  // namespace

void buildLevelControls(engine::SceneObject& group, UIcontrol& c) {
    // A raycaster already set is kept; otherwise the nearest one is taken, looking at the group
    // first and then up through its parents. This has to come before zoomSlider, which uses the
    // pointer. If none is found, it stays null.
    if (!c._Graphicraycasterref)
        for (engine::SceneObject* o = &group; o; o = o->parent())
            if (auto* r = o->getComponent<engine::GraphicRaycaster>()) {
                c._Graphicraycasterref = r;
                break;
            }

    // Added first so that the controls built after it draw over it.
    engine::UiImage& cross = engine::Ui::makeImage(
        group, "Crosshair", UiPlacement::centered({0, 0}, {54, 54}), SpriteArt::crosshair(96));
    cross.raycastTarget = false;
    c.Crosshair = &cross;

    joystick(group, c);
    zoomSlider(group, c);

    engine::Button& fire =
        roundControl(group, "Firebutton", UiPlacement::at(kBottomRight, {-40, 40}, {160, 160}),
                     C::Fire, kFireFace, 0.2f);
    // Both ends of the press matter: a plain listener would have no release on which to call
    // Stopshootnow.
    held(
        fire.object(), [&c] { c.Shootnow(); }, [&c] { c.Stopshootnow(); });

    engine::Button& zoom = roundControl(
        group, "Zoombutton", UiPlacement::at(kBottomRight, {-220, 36}, {96, 96}), C::Scope, kFace);
    zoom.addListener([&c] { c.CheckZoomstatus(); });

    engine::Button& jump = roundControl(
        group, "Jumpbutton", UiPlacement::at(kBottomRight, {-70, 224}, {88, 88}), C::Jump, kFace);
    held(
        jump.object(), [&c] { c.CheckJumpfunc(); }, [&c] { c.DisableJumpe(); });

    // The top of this button is 248 from the bottom (160 + 88), and the zoom slider's rectangle
    // starts at 290 (400 - 110). Both hang from the lower-right corner, so the gap of 42 does not
    // depend on the window's shape.
    engine::Button& crouch =
        roundControl(group, "Crouchbutton", UiPlacement::at(kBottomRight, {-214, 160}, {88, 88}),
                     C::Crouch, kFace);
    crouch.addListener([&c] { c.CheckCrouchStatus(); });

    xrayLens(group, c);
    healthBar(group, c);
}

void buildPlayOverlays(engine::SceneObject& root, UIcontrol& c) {
    engine::UiImage& blood =
        engine::Ui::makeImage(root, "Hiteffect", UiPlacement::fill(), HudArt::blood(1));
    // It covers the whole screen, so touches must pass through to the controls below.
    blood.raycastTarget = false;
    blood.object().addComponent<Disableit>().Timedelay = 0.7f;
    blood.object().setActive(false);
    c.Hiteffect = &blood;
    // The overlay starts with the first picture; all three are handed over so that it can be
    // switched between them.
    c.Bloodlevel1 = HudArt::blood(1);
    c.Bloodlevel2 = HudArt::blood(2);
    c.Bloodlevel3 = HudArt::blood(3);

    engine::SceneObject& banner =
        S::panel(root, "Headshotobj", UiPlacement::centered({0, 150}, {360, 70}),
                 {0.45f, 0.06f, 0.04f, 0.88f})
            .object();
    S::text(banner, "Text", UiPlacement::fill(8, 4, 8, 4), "HEAD SHOT!", 38, S::kAccent, true)
        .raycastTarget = false;
    // The panel behind the text must let touches through as well, because the banner appears in
    // the middle of play.
    banner.getComponent<engine::UiImage>()->raycastTarget = false;
    banner.addComponent<Disableit>().Timedelay = 1.2f;
    banner.setActive(false);
    c.Headshotobj = &banner;

    // A callout beside the lens control rather than a blocking page: play goes on under it.
    // Level with the lens and left of the zoom slider, which it would otherwise cover.
    engine::SceneObject& help =
        S::panel(root, "Infraredhelp", UiPlacement::at({1.0f, 1.0f}, {-390, -100}, {300, 196}))
            .object();
    engine::Ui::makeImage(help, "Helpicon", UiPlacement::at({0.0f, 1.0f}, {16, -16}, {56, 56}),
                          HudArt::control(C::Xray, 128), {0.35f, 1.0f, 0.55f, 1.0f})
        .raycastTarget = false;
    S::text(help, "Title", UiPlacement::at({0.0f, 1.0f}, {84, -22}, {260, 40}), "X-RAY LENS", 26,
            S::kAccent, true)
        .alignment = engine::Text::Alignment::MiddleLeft;
    // Three lines between the title and the button: a fourth would be cut off.
    engine::Text& body = S::text(help, "Body", UiPlacement::fill(18, 62, 18, 62),
                                 "Tap the eye to see every dinosaur's organs for 15 s. It "
                                 "recharges after use.",
                                 17, S::kText);
    body.alignment = engine::Text::Alignment::UpperLeft;
    // `help` is a reference to the scene object, so the lambda stays valid after this function
    // returns, for as long as that object lives. The button's top is at 58 (12 + 46), just under
    // the body text's lower edge at 62.
    S::button(help, "Infraredhelpclose", UiPlacement::at({0.5f, 0.0f}, {0, 12}, {160, 46}),
              "GOT IT", S::kGo, [&help] { help.setActive(false); })
        .object()
        .addComponent<Keybutton>()
        .role = Keybutton::Role::Default;
    help.setActive(false);
    c.Infraredhelp = &help;
}

}  // namespace content
