/*
 * Builds the armoury: a 3D turntable carrying the gun models, and over it the page of figures,
 * arrows and buttons that Upgradepage drives. The builder first copies the gun table into the
 * page's lists, then the turntable adds a model and an icon per gun in the same order, so one
 * index means the same gun in each of these lists. The helpers create the widgets and store
 * pointers to them in the page, and the buttons call back into the page. Those callbacks hold a
 * reference to the page, which sits on the root above the buttons.
 */
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/menu/GunModels.h"
#include "content/menu/GunTable.h"
#include "content/menu/MenuAnimators.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuPages.h"
#include "content/menu/TurntableFraming.h"
#include "content/menu/TurntableSpin.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudStyle.h"
#include "menus/Upgradepage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

namespace content::menu {
namespace {

using content::IconArt;
using engine::UiPlacement;
using S = HudStyle;
using A = engine::Text::Alignment;

// Farthest a gun may reach from the turntable's axis, metres: so turning, no barrel passes
// behind the arrows.
constexpr float kTurntableReach = 0.5f;
// Follows from the Pedestaltop disc below: its centre at -0.335 plus half its height of 0.02 gives
// -0.325. Move the disc and this must move too, or guns on bipods float or sink.
constexpr float kTurntableTop = -0.325f;  // height of the turntable's top face

// The Gunicon image in the figures panel is 120 by 40 units as well, so the icons keep their shape
// there; change both together.
constexpr glm::ivec2 kIconSize{120, 40};  // pixels of each gun's icon

// Where the turntable shows on screen: right of the figures panel.
constexpr float kViewCentre = 226.0f;  // canvas units right of the screen centre

// Each call makes a new material, so recolouring one part leaves the others alone. An unlit
// material shows its colour whatever the lamp does.
std::shared_ptr<engine::Material> material(const char* name, glm::vec4 color, bool unlit = false) {
    auto m = engine::Material::make(name);
    m->setColor(color);
    m->unlit = unlit;
    return m;
}

/// The turntable in the 3D scene: camera and light, the 30 gun models and the pedestal.
void turntable(engine::Scene& scene, Upgradepage& page, const std::vector<GunDef>& guns) {
    // The whole set hangs under this one object, so the layer call at the end reaches all of it.
    engine::SceneObject& set = scene.createObject("Armouryset");
    // The armoury is lit as a room.
    engine::RenderSettings::ambientLight = {0.36f, 0.38f, 0.44f, 1.0f};

    engine::SceneObject& cam = scene.createObject("Upgradecam", &set);
    auto& camera = cam.addComponent<engine::Camera>();
    camera.fieldOfView = 36.0f;
    auto& framing = cam.addComponent<TurntableFraming>();
    // Copied from the camera, so the field of view has to be set before this line.
    framing.wideFieldOfView = camera.fieldOfView;
    camera.nearClip = 0.1f;
    camera.farClip = 30.0f;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = {0.05f, 0.07f, 0.10f, 1.0f};
    // A mask with one bit set: this camera draws the turntable's layer and nothing else of the
    // scene.
    camera.cullingMask = 1u << kTurntableLayer;
    // Standing 0.5 to the left of the turntable's axis puts the guns right of the middle of the
    // picture, clear of the figures panel. The widgets placed with kViewCentre count on this, so
    // the two belong together.
    cam.transform().localPosition = {-0.50f, 0.34f, 2.3f};
    cam.transform().setLocalEulerAngles({-9.0f, 0.0f, 0.0f});
    // A child of the camera, so its angles are relative to the view and the light keeps its
    // direction if the camera is moved.
    engine::SceneObject& lamp = scene.createObject("Armourylight", &cam);
    auto& light = lamp.addComponent<engine::Light>();
    light.color = {1.0f, 0.95f, 0.88f, 1.0f};
    light.intensity = 1.15f;
    lamp.transform().setLocalEulerAngles({-38.0f, -28.0f, 0.0f});
    page.Upgradecam = &cam;

    // The guns are children of this object and turn with it. The pedestal and wall hang under a
    // separate sibling, so they stay still.
    engine::SceneObject& table = scene.createObject("Allweapons", &set);
    page.Gunanim = &table.addComponent<engine::Animator>(turntableController());
    table.addComponent<TurntableSpin>();
    page.Allweapons = &table;
    // These three materials are shared by all the guns; changing one at run time changes every gun
    // that uses it.
    auto body = material("Gunbody", glm::vec4(1.0f));
    auto infraredGlass = material("Infraredglass", {0.25f, 1.0f, 0.45f, 1.0f}, true);
    auto glass = material("Scopeglass", {0.35f, 0.55f, 1.0f, 1.0f}, true);
    for (std::size_t i = 0; i < guns.size(); ++i) {
        engine::SceneObject& gun = scene.createObject("Gun" + std::to_string(i), &table);
        auto& r = gun.addComponent<engine::MeshRenderer>();
        r.mesh = gunMesh(guns[i]);
        r.setSharedMaterials({body, guns[i].infrared ? infraredGlass : glass});
        // The longest guns are shown a little smaller so every one fits the turntable.
        engine::Bounds b = r.mesh->bounds();
        // Takes the corner of the bounding box farthest from the vertical axis. Height plays no
        // part, since turning about that axis leaves it unchanged. A corner at x = 0.6, z = 0.08
        // gives a reach of about 0.605 and so a scale of about 0.83.
        float reach = 0.0f;
        for (float x : {b.min.x, b.max.x})
            for (float z : {b.min.z, b.max.z}) reach = std::max(reach, std::hypot(x, z));
        // Guns within reach keep scale 1 and are never enlarged; this also avoids dividing by a
        // reach of zero.
        float scale = reach > kTurntableReach ? kTurntableReach / reach : 1.0f;
        // The mesh bounds are unscaled, so the lowest point has to be scaled before it is set on
        // the turntable: with a lowest point of -0.2 and a scale of 0.8, y becomes -0.325 + 0.16 =
        // -0.165.
        gun.transform().localScale = glm::vec3(scale);
        // A gun on a bipod stands on it; the others float over the turntable.
        if (gunHasBipod(guns[i])) gun.transform().localPosition.y = kTurntableTop - b.min.y * scale;
        // Each gun starts hidden, or all of them would stand inside one another. The icon is made
        // from the mesh itself, and both lists grow once per turn of the loop to stay in step with
        // the gun table.
        gun.setActive(false);
        page.Gunicons.push_back(gunIcon(*r.mesh, kIconSize.x, kIconSize.y));
        page.Allguns.push_back(&gun);
    }

    engine::SceneObject& stand = scene.createObject("Menuset", &set);
    // The given y is the middle of the cylinder, not its foot.
    auto plinth = [&](const char* name, float radius, float height, float y,
                      std::shared_ptr<engine::Material> m) {
        engine::SceneObject& o = scene.createObject(name, &stand);
        o.addComponent<engine::MeshRenderer>(engine::MeshBuilder::cylinder(radius, height, 40),
                                             std::move(m));
        o.transform().localPosition = {0.0f, y, 0.0f};
    };
    // The three discs overlap slightly in height. The pedestal's top is at -0.34, the rim is 0.01
    // wider and shows as a glowing band around it, and the narrower cap rises above both to
    // -0.325.
    plinth("Pedestal", 0.62f, 0.12f, -0.40f, material("Pedestal", {0.16f, 0.18f, 0.21f, 1.0f}));
    plinth("Pedestalrim", 0.63f, 0.014f, -0.345f,
           material("Pedestalrim", {0.85f, 0.55f, 0.18f, 1.0f}, true));
    plinth("Pedestaltop", 0.58f, 0.02f, -0.335f,
           material("Pedestaltop", {0.26f, 0.29f, 0.33f, 1.0f}));
    // A lit wall behind the turntable so the dark guns stand out.
    engine::SceneObject& wall = scene.createObject("Backdrop", &stand);
    // White and unlit, so the spotlight texture shows in its own colours and the lamp does not
    // shade it.
    auto wallMaterial = material("Armourywall", glm::vec4(1.0f), true);
    wallMaterial->mainTexture = MenuArt::spotlight();
    wall.addComponent<engine::MeshRenderer>(engine::MeshBuilder::plane(7.0f, 5.0f), wallMaterial);
    wall.transform().localPosition = {0.0f, 0.0f, -2.6f};
    // The plane is built lying flat; a quarter turn about x stands it up to face the camera.
    wall.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    framing.backdrop = &wall.transform();
    page.Menuset = &stand;
    // The stand starts hidden like the guns; page.Menuset is the handle for switching it on.
    stand.setActive(false);

    // Has to come last: it reaches only objects that already exist, and anything added to the set
    // later would stay on another layer, unseen by this camera.
    set.setLayerRecursively(kTurntableLayer);
}

/// One figure: its name, its number and a bar; returns the number's text and the bar's fill.
std::pair<engine::Text*, engine::UiImage*> figure(engine::SceneObject& panel,
                                                  const std::string& name, float y) {
    // Positions are measured down from the panel's top edge. The bar's top lies 36 below the given
    // y and the bar is 14 high, so one figure takes 50 units.
    engine::Text& title =
        S::text(panel, name + "label", UiPlacement::at({0, 1}, {24, y}, {200, 26}), name, 19,
                S::kTextDim, true);
    title.alignment = A::MiddleLeft;
    engine::Text& value =
        S::text(panel, name + "value", UiPlacement::at({1, 1}, {-24, y}, {120, 30}), "0", 26,
                S::kText, true);
    value.alignment = A::MiddleRight;
    const auto bar = content::SpriteArt::horizontalBar(256, 24);
    // The width of 332 is the panel's 380 less a margin of 24 on each side, in line with the label
    // and the number.
    engine::Ui::makeImage(panel, name + "track", UiPlacement::at({0.5f, 1}, {0, y - 36}, {332, 14}),
                          bar, {0.20f, 0.25f, 0.30f, 1.0f})
        .raycastTarget = false;
    engine::UiImage& fill = engine::Ui::makeImage(
        panel, name + "bar", UiPlacement::at({0.5f, 1}, {0, y - 36}, {332, 14}), bar, S::kAccent);
    fill.raycastTarget = false;
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
    fill.fillOrigin = engine::UiImage::OriginLeft;
    return {&value, &fill};
}

// The panel covers 40 to 420 units from the left edge, which leaves 32 before the previous-gun
// arrow at 452. Widening it means moving that arrow.
void figuresPanel(engine::SceneObject& root, Upgradepage& page) {
    engine::SceneObject& panel =
        S::panel(root, "Gunpanel", UiPlacement::at({0, 1}, {40, -128}, {380, 476})).object();
    engine::UiImage& icon =
        engine::Ui::makeImage(panel, "Gunicon", UiPlacement::at({0, 1}, {18, -20}, {120, 40}),
                              IconArt::make(IconArt::Icon::Gun, 64), S::kAccent);
    icon.raycastTarget = false;
    page.Assignicon = &icon;
    engine::Text& name = S::text(panel, "Gunname", UiPlacement::at({0, 1}, {148, -18}, {218, 44}),
                                 "", 28, S::kText, true);
    name.alignment = A::MiddleLeft;
    // A long name shrinks from 28 down to 18 to stay in its box, which ends at 148 + 218 = 366,
    // inside the panel's 380.
    name.bestFit = true;
    name.bestFitMinSize = 18;
    name.bestFitMaxSize = 28;
    page.Assignname = &name;
    S::flat(panel, "Namerule", UiPlacement::at({0.5f, 1}, {0, -76}, {332, 2}), {1, 1, 1, 0.15f})
        .raycastTarget = false;

    // Rows start 78 apart and each takes 50, leaving 28 between one bar and the next label.
    auto [power, powerBar] = figure(panel, "POWER", -100);
    auto [damage, damageBar] = figure(panel, "DAMAGE", -178);
    auto [bullets, bulletsBar] = figure(panel, "BULLETS", -256);
    page.Assignpower = power;
    page.Powerbar = powerBar;
    page.Assigndamage = damage;
    page.Damagebar = damageBar;
    page.Assignbullets = bullets;
    page.Bulletsbar = bulletsBar;

    engine::SceneObject& ir =
        S::panel(panel, "Infraredrow", UiPlacement::at({0.5f, 0}, {0, 26}, {332, 64}),
                 S::kPanelLight)
            .object();
    ir.getComponent<engine::UiImage>()->raycastTarget = false;
    S::text(ir, "Infraredlabel", UiPlacement::at({0, 0.5f}, {16, 0}, {160, 30}), "INFRARED", 19,
            S::kTextDim, true)
        .alignment = A::MiddleLeft;
    engine::Text& status =
        S::text(ir, "Infraredstatus", UiPlacement::at({1, 0.5f}, {-16, 0}, {150, 30}), "DISABLE",
                24, S::kText, true);
    status.alignment = A::MiddleRight;
    page.Assinginfraredstatus = &status;
}

// Returns the button's image rather than the button, because the page keeps its arrows as images.
// The label is empty since the icon says it all.
engine::UiImage& arrow(engine::SceneObject& root, const std::string& name, glm::vec2 anchor,
                       glm::vec2 at, IconArt::Icon icon, std::function<void()> onClick) {
    engine::Button& b =
        engine::Ui::makeButton(root, name, UiPlacement::at(anchor, at, {84, 84}), "",
                               std::move(onClick), S::kText, IconArt::make(icon, 96));
    return *b.object().getComponent<engine::UiImage>();
}

// Each sound gets an object and a source of its own, so the buzz and the chime can overlap without
// one replacing the other's clip.
engine::AudioSource& sound(engine::SceneObject& root, const char* name,
                           std::shared_ptr<engine::AudioClip> clip) {
    engine::SceneObject& o = engine::Ui::makeRect(root, name, UiPlacement::fill()).object();
    auto& source = o.addComponent<engine::AudioSource>();
    source.setClip(std::move(clip));
    source.volume = 0.7f;
    return source;
}

/// The answers of the buy button: a notice and a buzz when the cash is short, a chime and a
/// flash of light on the gun when it is bought.
void buyFeedback(engine::SceneObject& root, Upgradepage& page) {
    // Sits just over the buy button, whose top is at 40 + 88 = 128, leaving a gap of 16.
    engine::SceneObject& notice =
        S::panel(root, "Nocashtext", UiPlacement::at({0.5f, 0}, {kViewCentre, 144}, {340, 48}),
                 {0.70f, 0.14f, 0.10f, 1.0f})
            .object();
    notice.getComponent<engine::UiImage>()->raycastTarget = false;
    S::text(notice, "Nocashlabel", UiPlacement::fill(8, 2, 8, 2), "NOT ENOUGH CASH", 24, S::kText,
            true);
    notice.setActive(false);
    page.Nocashtext = &notice;

    // Starts with zero alpha and inactive, so nothing shows until the page fades it. It is large
    // enough to lie over other controls, and must not be a raycast target or it would swallow
    // their clicks.
    engine::UiImage& flash = engine::Ui::makeImage(
        root, "Purchaseflash", UiPlacement::at({0.5f, 0.5f}, {kViewCentre, 20}, {760, 460}),
        MenuArt::spotlight(), {1.0f, 0.93f, 0.72f, 0.0f});
    flash.raycastTarget = false;
    flash.object().setActive(false);
    page.Purchaseflash = &flash;

    page.Nocashsound =
        &sound(root, "Nocashsound", engine::AudioSynth::tone("No cash", 150.0f, 0.22f));
    page.Purchasesound =
        &sound(root, "Purchasesound", engine::AudioSynth::tone("Purchase", 1046.5f, 0.3f, 0.4f));
}

}  // namespace

Upgradepage& buildArmouryPage(engine::Scene& scene, engine::SceneObject& canvas) {
    const GameTables& tables = gameTables();
    const std::vector<GunDef>& guns = gunTable();

    engine::SceneObject& root = pageRoot(canvas, "Upgradepage");
    auto& page = root.addComponent<Upgradepage>();
    page.Setanim = root.getComponent<engine::Animator>();
    page.Colorvalue = kArmouryColor;
    // Three lists grow together here, one entry per gun, so entry i of each describes gun i.
    // Despite its name, Bikescosts holds the prices of the guns, and Bullets is the size of the
    // clip.
    for (const GunDef& g : guns) {
        Upgradepage::Weapons w;
        w.Powervalue = g.power;
        w.Damage = g.damage;
        w.Bullets = g.clip;
        w.Weaponinfrared = g.infrared ? Upgradepage::Weapons::Infrared::ENABLE
                                      : Upgradepage::Weapons::Infrared::DISABLE;
        page.UpgradeWeapons.push_back(w);
        page.Bikescosts.push_back(g.cost);
        page.Gunnames.push_back(g.name);
    }
    // Kept in mission order, so a mission's index finds its theme.
    for (const MissionDef& m : tables.missions) page.Themenumbers.push_back(m.theme);
    page.Randomloadingtexts = tables.RandomLoadingtexts;
    // Walks the same gun table in the same order as the loop above, which is what keeps models and
    // icons matched to names and prices.
    turntable(scene, page, guns);

    pageTitle(root, "ARMOURY");
    page.Missiontext =
        &S::text(root, "Missiontext", UiPlacement::at({0.5f, 1}, {0, -106}, {400, 26}), "", 20,
                 S::kAccent, true);
    S::iconButton(root, "Armourybackbutton", UiPlacement::at({0, 1}, {20, -20}, {68, 68}),
                  IconArt::make(IconArt::Icon::ArrowLeft, 64),
                  [&page] { page.Backbuttonclicked(); });
    // Escape leaves the armoury for the main menu, as the home button does.
    markKey(S::iconButton(root, "Armouryhomebutton", UiPlacement::at({0, 1}, {100, -20}, {68, 68}),
                          IconArt::make(IconArt::Icon::Home, 64), [&page] { page.ShowMenunow(); })
                .object(),
            Keybutton::Role::Back);
    page.Availablecahtext =
        &cashChip(root, "Cashchip", UiPlacement::at({1, 1}, {-20, -24}, {220, 60}));

    figuresPanel(root, page);

    // Hangs 150 below the top edge, under the mission text, which ends at 106 + 26 = 132.
    engine::SceneObject& notice =
        S::panel(root, "Infraredtextobj",
                 UiPlacement::at({0.5f, 1}, {kViewCentre, -150}, {640, 52}),
                 {0.62f, 0.14f, 0.10f, 0.92f})
            .object();
    notice.getComponent<engine::UiImage>()->raycastTarget = false;
    S::text(notice, "Noticetext", UiPlacement::fill(12, 2, 12, 2),
            "INFRARED MISSION: TAKE A GUN WITH INFRARED", 21, S::kText, true);
    notice.setActive(false);
    page.Infraredtextobj = &notice;

    // The arrows are anchored to opposite edges of the screen, so a wider screen moves them apart
    // while the left one keeps its distance from the figures panel.
    page.Previousbutton = &arrow(root, "Previousgun", {0, 0.5f}, {452, 10},
                                 IconArt::Icon::ArrowLeft, [&page] { page.Prevbuttonclicked(); });
    page.Nextbutton = &arrow(root, "Nextgun", {1, 0.5f}, {-28, 10}, IconArt::Icon::ArrowRight,
                             [&page] { page.Nextbuttonclicked(); });
    markKey(page.Previousbutton->object(), Keybutton::Role::Previous);
    markKey(page.Nextbutton->object(), Keybutton::Role::Next);

    // Buy and play share this place and the same key role, so either can take the other's
    // position; the page holds both objects to switch between them.
    const UiPlacement action = UiPlacement::at({0.5f, 0}, {kViewCentre, 40}, {340, 88});
    engine::Button& buy =
        S::button(root, "Buybutton", action, "", S::kBuy, [&page] { page.Purchasegunnow(); });
    S::text(buy.object(), "Buylabel", UiPlacement::at({0, 0.5f}, {26, 0}, {110, 50}), "BUY", 36,
            S::kText, true)
        .alignment = A::MiddleLeft;
    engine::Ui::makeImage(buy.object(), "Coinicon", UiPlacement::at({1, 0.5f}, {-150, 0}, {40, 40}),
                          IconArt::make(IconArt::Icon::Coin, 64, S::kAccent))
        .raycastTarget = false;
    // The price box reaches 22 + 124 = 146 units in from the right edge and the coin starts at
    // 150, so a right-aligned price grows towards the coin without touching it.
    page._Pricetext =
        &S::text(buy.object(), "Pricetext", UiPlacement::at({1, 0.5f}, {-22, 0}, {124, 50}), "0",
                 32, S::kText, true);
    page._Pricetext->alignment = A::MiddleRight;
    page.Buytbutton = &buy.object();
    markKey(buy.object(), Keybutton::Role::Default);

    buyFeedback(root, page);

    engine::Button& play =
        S::button(root, "Playbutton", action, "", S::kGo, [&page] { page.Playbuttonclicked(); });
    S::text(play.object(), "Playlabel", UiPlacement::fill(70, 0, 20, 0), "PLAY", 40, S::kText,
            true);
    engine::Ui::makeImage(play.object(), "Playicon", UiPlacement::at({0, 0.5f}, {40, 0}, {48, 48}),
                          IconArt::make(IconArt::Icon::Play, 64), S::kText)
        .raycastTarget = false;
    page.Playbutton = &play.object();
    markKey(play.object(), Keybutton::Role::Default);
    return page;
}

}  // namespace content::menu
