/*
 * Assembles the menu scene in code and wires it up by handing pointers to the components that
 * drive it. buildMenuScene adds children to one canvas from back to front, so the order of its
 * calls is the drawing order: backdrop, main menu, other pages, loading overlay, quit popup, fade.
 * mainMenu returns its Menupage component, whose remaining fields for the backdrop, sounds,
 * overlay and fade are filled in as those objects come into being. The helpers at the top,
 * declared in MenuPages.h, give the pages their common root, title and cash chip.
 */
#include "content/menu/MenuScene.h"

#include <algorithm>

#include "content/Ambience.h"
#include "content/art/IconArt.h"
#include "content/loading/LoadingScreen.h"
#include "content/menu/BackdropDrift.h"
#include "content/menu/ButtonFeel.h"
#include "content/menu/CoverFit.h"
#include "content/menu/Fadeflash.h"
#include "content/menu/GunTable.h"
#include "content/menu/MenuAnimators.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuPages.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudStyle.h"
#include "menus/Keybutton.h"
#include "menus/Menukeys.h"
#include "menus/Menupage.h"
#include "menus/Missionselectionpage.h"
#include "menus/Upgradepage.h"
#include "monetisation/Crosspromotion.h"
#include "monetisation/ExitPopHandler.h"
#include "monetisation/ShowAchHandler.h"
#include "monetisation/ShowLBHandler.h"
#include "monetisation/SocialBtnsController.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

namespace content {
namespace menu {

using content::IconArt;
using engine::UiPlacement;
using S = HudStyle;

// The Animator has to be on the root before a page component is wired: the callers fetch it back
// with getComponent and store it in their Setanim.
engine::SceneObject& pageRoot(engine::SceneObject& canvas, const std::string& name,
                              PageMotion::Style style) {
    engine::SceneObject& page = engine::Ui::makeRect(canvas, name, UiPlacement::fill()).object();
    page.addComponent<engine::CanvasGroup>();
    page.addComponent<engine::Animator>(pageController());
    page.addComponent<PageMotion>().style = style;
    return page;
}

// The chip starts at "0" and knows nothing of the balance. The caller keeps the returned text in
// its page's Availablecointstext, which is the way the number gets updated.
engine::Text& cashChip(engine::SceneObject& parent, const std::string& name,
                       const UiPlacement& place) {
    engine::SceneObject& chip = S::panel(parent, name, place, S::kPanel).object();
    engine::Ui::makeImage(chip, "Coinicon", UiPlacement::at({0.0f, 0.5f}, {12, 0}, {40, 40}),
                          IconArt::make(IconArt::Icon::Coin, 64, S::kAccent))
        .raycastTarget = false;
    // The left inset of 60 keeps the number off the coin, which starts at 12 and is 40 wide, so it
    // ends at 52.
    engine::Text& value =
        S::text(chip, "Cashtext", UiPlacement::fill(60, 4, 16, 4), "0", 28, S::kText, true);
    value.alignment = engine::Text::Alignment::MiddleRight;
    return value;
}

void markKey(engine::SceneObject& button, Keybutton::Role role) {
    button.addComponent<Keybutton>().role = role;
}

// Offsets run down from the top edge: the title fills 22 to 78 and the rule starts at 84, leaving
// a gap of 6. A taller title needs the rule moved as well.
void pageTitle(engine::SceneObject& page, const std::string& title) {
    S::text(page, "Title", UiPlacement::at({0.5f, 1.0f}, {0, -22}, {700, 56}), title, 44, S::kText,
            true);
    S::flat(page, "Titlerule", UiPlacement::at({0.5f, 1.0f}, {0, -84}, {220, 3}), S::kAccent)
        .raycastTarget = false;
}

namespace {

// Corners used both as anchor and as pivot, so an offset is the distance from that corner to the
// same corner of the item. Under a top corner, y is therefore negative.
const glm::vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomLeft{0.0f, 0.0f};
// What each social follow pays.
constexpr int kSocialCoins = 100;

// Declared ahead because mainMenu calls it and it is defined further down.
void socialPanel(engine::SceneObject& page);

// Builds the first page and returns its component for buildMenuScene to finish wiring. The button
// callbacks hold the component by reference, which works because it sits on the same page object
// as the buttons and lives as long as they do.
Menupage& mainMenu(engine::SceneObject& canvas) {
    engine::SceneObject& page = pageRoot(canvas, "Menupage");
    Menupage& menu = page.addComponent<Menupage>();
    menu.Setanim = page.getComponent<engine::Animator>();

    engine::Text& title =
        S::text(page, "Gametitle", UiPlacement::at(kTopLeft, {80, -70}, {900, 110}), "PRIMAL SCOPE",
                92, S::kAccent, true);
    title.alignment = engine::Text::Alignment::MiddleLeft;
    engine::Text& tagline =
        S::text(page, "Tagline", UiPlacement::at(kTopLeft, {86, -176}, {900, 36}),
                "HUNT THE GIANTS OF A LOST WORLD", 26, S::kText, true);
    tagline.alignment = engine::Text::Alignment::MiddleLeft;
    S::flat(page, "Taglinerule", UiPlacement::at(kTopLeft, {86, -222}, {300, 4}), S::kAccent)
        .raycastTarget = false;

    // The left column is stacked by hand: each y is the previous y less the previous height and a
    // gap. PLAY is at -270 and 96 high, so with a gap of 18 ARMOURY starts at -384. Changing one
    // height means shifting the items below it.
    engine::SceneObject& play =
        S::button(page, "Menuplaybutton", UiPlacement::at(kTopLeft, {80, -270}, {400, 96}), "PLAY",
                  S::kGo, [&menu] { menu.ShowChallengespage(); })
            .object();
    // Relies on S::button calling its caption child "Text"; the result of find is used directly,
    // so the name has to stay the same in both places.
    play.find("Text")->getComponent<engine::Text>()->fontSize = 44;
    markKey(play, Keybutton::Role::Default);
    S::button(page, "Armourybutton", UiPlacement::at(kTopLeft, {80, -384}, {400, 76}), "ARMOURY",
              S::kSteel, [&menu] {
                  menu.ShowUpgradenow();
                  Menupage::Playbuttonsound();
              });
    // This pair shares one row of the 400-wide column: 194 + 12 + 194 = 400, which puts the second
    // button at 80 + 194 + 12 = 286. The callback here just plays the click; the handler component
    // added below belongs to the button's real job.
    engine::Button& achievements =
        S::button(page, "Achievementsbutton", UiPlacement::at(kTopLeft, {80, -478}, {194, 60}),
                  "ACHIEVEMENTS", S::kPanelLight, [] { Menupage::Playbuttonsound(); });
    achievements.object().addComponent<ShowAchHandler>();
    engine::Button& leaderboard =
        S::button(page, "Leaderboardbutton", UiPlacement::at(kTopLeft, {286, -478}, {194, 60}),
                  "LEADERBOARD", S::kPanelLight, [] { Menupage::Playbuttonsound(); });
    leaderboard.object().addComponent<ShowLBHandler>();
    for (engine::Button* b : {&achievements, &leaderboard})
        b->object().find("Text")->getComponent<engine::Text>()->fontSize = 18;
    // Free roam on the back of an ankylosaur, away from the hunt.
    S::button(page, "Dinoparkbutton", UiPlacement::at(kTopLeft, {80, -552}, {400, 60}), "DINO PARK",
              S::kPanelLight, [] {
                  Menupage::Playbuttonsound();
                  engine::Engine::current().scenes().loadScene("DinoPark");
              });

    S::iconButton(page, "Settingsbutton", UiPlacement::at(kTopRight, {-20, -20}, {68, 68}),
                  IconArt::make(IconArt::Icon::Gear, 64), [&menu] { menu.ShowSettingsnow(); });
    menu.Availablecointstext =
        &cashChip(page, "Cashchip", UiPlacement::at(kTopRight, {-104, -24}, {220, 60}));

    // The saved number may run one past the last mission, which marks the whole set as done. A
    // missing entry counts as 1, and a stored 0 or negative value is raised to 1, so the text
    // never shows less than one mission.
    int unlocked = std::clamp(services::Prefs::GetInt(Upgradepage::Totalmissionsunlocked, 1), 1,
                              Missionselectionpage::kMissionCount + 1);
    // With 30 missions, a stored 7 gives "7 / 30" and 31 gives the completion text. The 30 is
    // written out in both strings, so it has to be changed together with kMissionCount. The text
    // is made once, while the scene is being built.
    std::string progress = unlocked > Missionselectionpage::kMissionCount
                               ? "ALL 30 MISSIONS COMPLETE"
                               : "MISSIONS UNLOCKED  " + std::to_string(unlocked) + " / 30";
    engine::Text& note =
        S::text(page, "Progresstext", UiPlacement::at(kBottomLeft, {84, 40}, {600, 30}), progress,
                20, S::kTextDim, true);
    note.alignment = engine::Text::Alignment::MiddleLeft;

    // Only when there are promoted games to show.
    engine::SceneObject& more =
        S::button(page, "Moregamesbutton", UiPlacement::at(kTopRight, {-20, -100}, {300, 60}),
                  "MORE GAMES", S::kPanelLight,
                  [] {
                      Menupage::Playbuttonsound();
                      // The ad manager may be absent, and then the button just clicks.
                      if (AdManager::instance) AdManager::instance->ShowLCMoreGames();
                  })
            .object();
    // Decided once, at build time: pictures that arrive later do not bring the button up by
    // themselves.
    more.setActive(!Crosspromotion::Pictures().empty());
    socialPanel(page);
    return menu;
}

/// The game's own exit popup, "Quit the game?" with YES and NO, and the back key's handler;
/// Escape answers NO.
void exitPopup(engine::SceneObject& canvas) {
    // The handler goes on the canvas and not on the panel, because the panel is switched off below
    // and the handler must stay on an active object to be able to open it.
    auto& exit = canvas.addComponent<ExitPopHandler>();
    // Covers the whole canvas and, unlike the decorative images, keeps its raycastTarget as it is,
    // so a click beside the box lands on this shade and not on a page button underneath.
    engine::SceneObject& panel =
        S::flat(canvas, "Quitpanel", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.72f}).object();
    engine::SceneObject& box =
        S::panel(panel, "Quitbox", UiPlacement::centered({0, 0}, {560, 270}), kOpaquePanel)
            .object();
    S::text(box, "Quittitle", UiPlacement::at({0.5f, 1}, {0, -34}, {500, 56}), "QUIT THE GAME?", 40,
            S::kText, true);
    S::flat(box, "Quitrule", UiPlacement::at({0.5f, 1}, {0, -98}, {200, 3}), S::kAccent)
        .raycastTarget = false;
    // The two buttons sit 120 either side of the middle and are 210 wide, so their inner edges are
    // at -15 and 15, a gap of 30.
    engine::SceneObject& yes =
        S::button(box, "Quityesbutton", UiPlacement::at({0.5f, 0}, {-120, 40}, {210, 76}), "YES",
                  S::kStop,
                  [&exit] {
                      Menupage::Playbuttonsound();
                      exit.YesClick();
                  })
            .object();
    markKey(yes, Keybutton::Role::Default);
    engine::SceneObject& no =
        S::button(box, "Quitnobutton", UiPlacement::at({0.5f, 0}, {120, 40}, {210, 76}), "NO",
                  S::kSteel,
                  [&exit] {
                      Menupage::Playbuttonsound();
                      exit.NoClick();
                  })
            .object();
    markKey(no, Keybutton::Role::Back);
    // The handler gets the shade and the box separately, along with both buttons. Hiding the shade
    // hides the box too, since the box is its child.
    exit.ExitInNoNet = &panel;
    exit.PopUp = &box;
    exit.YesBtn = &yes;
    exit.NoBtn = &no;
    panel.setActive(false);
}

/// One follow at a time, the next service not used yet, each paying its coins.
void socialPanel(engine::SceneObject& page) {
    engine::SceneObject& panel =
        engine::Ui::makeRect(page, "Socialpanel", UiPlacement::at({1, 0}, {-20, 40}, {300, 120}))
            .object();
    auto& social = panel.addComponent<SocialBtnsController>();
    S::text(panel, "Sociallabel", UiPlacement::at({0.5f, 1}, {0, -14}, {300, 28}),
            "FOLLOW US FOR COINS", 18, S::kTextDim, true)
        .raycastTarget = false;
    // One row per service. The last pointers lead into the controller's own fields, so the loop
    // below can fill in the button, coin text and reward of each service without repeating the
    // code four times.
    struct Service {
        const char* name;
        const char* label;
        glm::vec4 color;
        engine::Ref<engine::SceneObject>* button;
        engine::Ref<engine::Text>* coins;
        int* reward;
        void (SocialBtnsController::*click)();
    };
    // To add a service, the controller needs a matching set of button, text, reward and click
    // method; the row then ties them together.
    const Service services[] = {
        {"Facebookbutton", "FACEBOOK", S::kFacebook, &social.FacebookBtn, &social.FBCoinsTxt,
         &social.FBRewardCoins, &SocialBtnsController::FacebookBtnClick},
        {"Youtubebutton", "YOUTUBE", S::kYoutube, &social.YoutubeBtn, &social.YoutubeCoinsTxt,
         &social.YoutubeRewardCoins, &SocialBtnsController::YoutubeBtnClick},
        {"Twitterbutton", "TWITTER", S::kTwitter, &social.TwitterBtn, &social.TwitterCoinsTxt,
         &social.TwitterRewardCoins, &SocialBtnsController::TwitterBtnClick},
        {"Instagrambutton", "INSTAGRAM", S::kInstagram, &social.InstagramBtn,
         &social.InstagramCoinsTxt, &social.InstagramRewardCoins,
         &SocialBtnsController::InstagramBtnClick},
    };
    for (const Service& k : services) {
        // Copied out of the row so that the callback does not hold on to k: the table is a local
        // array and is gone when this function returns, long before a click. The controller itself
        // is captured by reference, as it lives on the panel.
        auto click = k.click;
        // All four buttons take the same rectangle, one on top of another, so the controller has
        // to keep just one of them active at a time.
        engine::Button& b = S::button(panel, k.name, UiPlacement::at({0.5f, 0}, {0, 8}, {300, 70}),
                                      "", k.color, [&social, click] {
                                          Menupage::Playbuttonsound();
                                          (social.*click)();
                                      });
        // The right inset of 126 ends the label where the coin begins: the coin's right edge is 92
        // in from the button's edge and it is 34 wide.
        engine::Text& label = S::text(b.object(), "Label", UiPlacement::fill(18, 0, 126, 0),
                                      k.label, 22, S::kText, true);
        label.alignment = engine::Text::Alignment::MiddleLeft;
        engine::Ui::makeImage(b.object(), "Coinicon",
                              UiPlacement::at({1, 0.5f}, {-92, 0}, {34, 34}),
                              IconArt::make(IconArt::Icon::Coin, 64, S::kAccent))
            .raycastTarget = false;
        engine::Text& coins =
            S::text(b.object(), "Coins", UiPlacement::at({1, 0.5f}, {-22, 0}, {64, 40}), "", 24,
                    S::kAccent, true);
        *k.button = &b.object();
        *k.coins = &coins;
        *k.reward = kSocialCoins;
    }
}

// One overlay is shared by two components: the menu receives the root that shows or hides it, and
// the armoury receives the hint line as its loading text. It therefore needs both pages to exist
// already.
void loadingOverlay(engine::SceneObject& canvas, Menupage& menu, Upgradepage& armoury) {
    LoadingScreen screen = loadingScreen(canvas, "Loadingset", "HEADING OUT", "");
    armoury.Loadingtext = screen.hint;
    menu.Loadingset = screen.root;
}

// Creates the menu's sounds and hands them over; no play call is made here.
void music(engine::Scene& scene, Menupage& menu) {
    engine::SceneObject& audio = scene.createObject("Menuaudio");
    // Gives each sound a child object and source of its own under "Menuaudio", so loop and volume
    // are set separately. The returned pointer refers to a component held by the scene, not to
    // anything local to this function.
    auto source = [&](const char* name, std::shared_ptr<engine::AudioClip> clip, bool loop,
                      float volume) {
        auto& s = scene.createObject(name, &audio).addComponent<engine::AudioSource>();
        s.setClip(std::move(clip));
        s.loop = loop;
        s.volume = volume;
        return &s;
    };
    menu.AudiosourceMenu = source(
        "Menumusic", Ambience::clip(Ambience::Kind::Forest, "Menu theme", 12.0f, 7), true, 0.5f);
    menu.Selectionaudiosource =
        source("Selectionmusic", Ambience::clip(Ambience::Kind::Wind, "Selection theme", 8.0f, 11),
               true, 0.45f);
    menu.Butttonsound =
        source("Buttonsound", engine::AudioSynth::uiClick("Button click"), false, 0.8f);
}

}  // namespace
}  // namespace menu

void addMenuScene(engine::SceneManager& scenes) {
    // The result is dropped on purpose: the call matters for its check of the table.
    gunTable();
    // Just the builder function is registered here; no menu object is made at this point.
    scenes.add(kMenuSceneName, buildMenuScene);
}

void buildMenuScene(engine::Scene& scene) {
    using namespace menu;
    engine::Canvas& canvas = engine::Ui::makeCanvas("Menucanvas", 0);
    // The pages are laid out on 1280 x 720 with items at opposite edges: blended to a short,
    // wide window or a square one, the bottom row rose into the buttons or ran off the sides.
    canvas.scaleMode = engine::Canvas::ScaleMode::Expand;
    engine::SceneObject& c = canvas.object();
    engine::UiImage& background =
        engine::Ui::makeImage(c, "Bgimage", UiPlacement::fill(), MenuArt::menuBackground());
    background.raycastTarget = false;
    background.object().addComponent<CoverFit>();
    // Negative insets make this layer larger than the canvas, 90 at each side and 60 at top and
    // bottom: 1460 x 840 on a 1280 x 720 canvas. That leaves room for it to move without an edge
    // coming into view.
    engine::UiImage& motes = engine::Ui::makeImage(
        c, "Bganim", UiPlacement::fill(-90, -60, -90, -60), MenuArt::lightMotes(), kMenuColor);
    motes.raycastTarget = false;

    Menupage& menu = mainMenu(c);
    // The pages share this one background image, so the menu gets the image together with the
    // three pictures it can show.
    menu.Bgimage = &background;
    menu.Normlabg = MenuArt::menuBackground();
    menu.Levelsbg = MenuArt::missionsBackground();
    menu.Upgradebg = MenuArt::armouryBackground();
    menu.Colorvalue = kMenuColor;
    menu.Bganim = &motes.object().addComponent<engine::Animator>(backdropController());
    motes.object().addComponent<BackdropDrift>();
    music(scene, menu);

    // Later siblings are drawn over earlier ones, so the settings panel comes after the pages it
    // can cover, and the loading overlay after all of them.
    buildMissionsPage(c);
    Upgradepage& armoury = buildArmouryPage(scene, c);
    buildSettingsPanel(c);
    loadingOverlay(c, menu, armoury);

    c.addComponent<Menukeys>();
    exitPopup(c);

    // Added after every other child so that it lies on top. It starts fully transparent and
    // inactive, so it neither tints the screen nor takes clicks until it is switched on through
    // Fadeobj.
    engine::SceneObject& fade =
        S::flat(c, "Fadeobj", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.0f}).object();
    fade.addComponent<Fadeflash>();
    fade.setActive(false);
    menu.Fadeobj = &fade;
    // Has to stay the last step, when the buttons of all pages and of the quit popup exist; a
    // button created afterwards would be missed by this call.
    ButtonFeel::addToButtons(c);
}

}  // namespace content
