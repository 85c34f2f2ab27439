/*
 * Assembles the HUD of one mission as children of a root object and fills in the UIcontrol's
 * pointers on the way. buildLevelHud adds the layers one after another, and the order of those
 * calls is the drawing order, so moving a call changes what covers what. Texts known from the
 * mission are written once here; others start empty or with a placeholder and are reached later
 * through a stored pointer. Pop-ups and full-screen pages are built complete but inactive, and
 * their buttons call back into the same UIcontrol, which must outlive them.
 */
#include "content/theme/ThemeHud.h"

#include <cstdio>

#include "content/art/IconArt.h"
#include "content/loading/LoadingScreen.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudArt.h"
#include "content/theme/HudStyle.h"
#include "content/theme/ScopeSurround.h"
#include "content/theme/SelfHidingFade.h"
#include "content/theme/ThemeControls.h"
#include "content/theme/ThemeOutcome.h"
#include "content/theme/ThemeTutorial.h"
#include "menus/Keybutton.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/UIcontrol.h"

namespace content {
namespace {

using content::IconArt;
using engine::UiPlacement;
using S = HudStyle;

const glm::vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kTop{0.5f, 1.0f};

// Seconds are padded to two digits and minutes are not split into hours: 125 gives 2:05 and 3600
// gives 60:00. Even the largest int fits the 16 characters.
std::string clock(int seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

void topBar(engine::SceneObject& root, UIcontrol& c, const MissionDef& m) {
    // Has no picture of its own; it only groups the three panels under one object.
    engine::SceneObject& bar = engine::Ui::makeRect(root, "Topbar", UiPlacement::fill()).object();

    engine::SceneObject& target =
        S::panel(bar, "Targetpanel", UiPlacement::at(kTopLeft, {20, -20}, {210, 64})).object();
    engine::Ui::makeImage(target, "Targeticon", UiPlacement::at({0.0f, 0.5f}, {12, 0}, {44, 44}),
                          IconArt::make(IconArt::Icon::DinosaurHead, 64), S::kAccent)
        .raycastTarget = false;
    c.Targettext =
        &S::text(target, "Targettext", UiPlacement::fill(64, 4, 10, 4), "", 32, S::kText, true);

    engine::SceneObject& objective =
        S::panel(bar, "Objectivepanel", UiPlacement::at(kTop, {0, -26}, {560, 44}), S::kPanel)
            .object();
    c.Leveltargettext = &S::text(objective, "Leveltargettext", UiPlacement::fill(16, 2, 16, 2), "",
                                 20, S::kText, true);

    // The 100 from the right leaves room for the pause button, which controls() puts between 20
    // and 84 from the same edge.
    engine::SceneObject& timer =
        S::panel(bar, "Timerpanel", UiPlacement::at(kTopRight, {-100, -20}, {170, 64})).object();
    S::text(timer, "Timerlabel", UiPlacement::at({0.0f, 0.5f}, {14, 0}, {50, 30}), "TIME", 15,
            S::kTextDim, true);
    // A mission without a limit keeps its dashes: the timer only writes while time is left.
    std::string start = m.info.Leveltimervalue > 0 ? clock(m.info.Leveltimervalue) : "--:--";
    c.Leveltimertext = &S::text(timer, "Leveltimertext", UiPlacement::fill(60, 4, 12, 4), start, 32,
                                S::kText, true);
}

void controls(engine::SceneObject& root, UIcontrol& c) {
    engine::SceneObject& group =
        engine::Ui::makeRect(root, "Allcontrols", UiPlacement::fill()).object();
    // The pause button joins the play controls in this group, so switching the group off removes
    // them together. The map frame is a child of the root instead and is not affected.
    c.Allcontrols = &group;
    buildLevelControls(group, c);
    S::iconButton(group, "Pausebutton", UiPlacement::at(kTopRight, {-20, -20}, {64, 64}),
                  IconArt::make(IconArt::Icon::Pause, 64), [&c] { c.Showpauseset(); });

    // A frame only: the map camera draws the ground inside it.
    engine::UiImage& mapFrame = engine::Ui::makeImage(
        root, "Mapset", UiPlacement::at(kTopLeft, {20, -96}, {210, 150}), HudArt::mapFrame());
    mapFrame.raycastTarget = false;
    engine::SceneObject& map = mapFrame.object();
    // buildLevelHud reads this pointer after controls() returns, to keep the map clear of the
    // scope's surround.
    c.Mapset = &map;
    S::caption(map, "Maplabel", UiPlacement::at(kTopLeft, {8, -8}, {56, 24}), "MAP", 15);
}

// Everything on this card is fixed when it is built, so only the card itself is handed to `c`, not
// its texts.
void introScreen(engine::SceneObject& root, UIcontrol& c, const ThemeDef& theme,
                 const MissionDef& m) {
    engine::UiImage& screen =
        S::flat(root, "Introscreen", UiPlacement::fill(), {0.02f, 0.03f, 0.04f, 0.9f});
    engine::SceneObject& o = screen.object();
    c.Introscreen = &o;
    S::text(o, "Themename", UiPlacement::centered({0, 150}, {900, 40}), theme.name, 26, S::kAccent,
            true);
    S::text(o, "Missiontitle", UiPlacement::centered({0, 80}, {900, 90}),
            "MISSION " + std::to_string(m.number), 72, S::kText, true);
    S::flat(o, "Rule", UiPlacement::centered({0, 22}, {320, 3}), S::kAccent);
    S::text(o, "Objective", UiPlacement::centered({0, -30}, {900, 60}),
            m.info.Leveltargettextstring, 28, S::kText);
    // Zero or less counts as no limit, the same test as in topBar; 90 gives TIME LIMIT 1:30. Keep
    // the two tests alike, or the card and the timer would disagree.
    std::string limit = m.info.Leveltimervalue > 0 ? "TIME LIMIT " + clock(m.info.Leveltimervalue)
                                                   : "NO TIME LIMIT";
    S::text(o, "Limit", UiPlacement::centered({0, -80}, {900, 30}), limit, 20, S::kTextDim, true);
    S::text(o, "Getready", UiPlacement::at({0.5f, 0.0f}, {0, 60}, {600, 30}), "GET READY...", 20,
            S::kTextDim, true);
    o.setActive(false);
}

// Only the title is filled from the mission here. The picture, the sentence and the count are
// placeholders that get their content through the pointers in `c`.
void objectivePopup(engine::SceneObject& root, UIcontrol& c, const MissionDef& m) {
    engine::UiImage& shade = S::flat(root, "Leveltargetpopup", UiPlacement::fill(), S::kBackdrop);
    // It opens the moment the controls appear: only its box takes touches, so pause and the
    // controls around it answer at once.
    shade.raycastTarget = false;
    engine::SceneObject& popup = shade.object();
    c.Leveltargetpopup = &popup;
    engine::SceneObject& box =
        S::panel(popup, "Objectivebox", UiPlacement::centered({0, 0}, {600, 400})).object();
    engine::SceneObject& header =
        S::panel(box, "Header", UiPlacement::at(kTop, {0, -14}, {572, 60}),
                 {0.16f, 0.12f, 0.05f, 0.95f})
            .object();
    S::text(header, "Title", UiPlacement::fill(),
            "MISSION " + std::to_string(m.number) + " OBJECTIVE", 26, S::kAccent, true);
    engine::UiImage& picture = engine::Ui::makeImage(
        box, "Missionpicture", UiPlacement::at({0.0f, 0.5f}, {40, 20}, {150, 150}), nullptr);
    // A picture of another shape is fitted inside the 150 square without being stretched.
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    c.Levelobjectiveimage = &picture;
    // Placed from the right edge: its left side lands 200 from the box's left (600 - 30 - 370), 10
    // clear of the picture, which ends at 190.
    engine::Text& sentence =
        S::text(box, "Objectivetext", UiPlacement::at({1.0f, 0.5f}, {-30, 56}, {370, 96}), "", 24,
                S::kText, true);
    sentence.alignment = engine::Text::Alignment::MiddleLeft;
    c.Levelobjectivetext = &sentence;
    S::text(box, "Targetslabel", UiPlacement::at({1.0f, 0.5f}, {-230, -20}, {170, 36}), "TARGETS",
            18, S::kTextDim, true)
        .alignment = engine::Text::Alignment::MiddleLeft;
    // The count starts 230 from the right edge, exactly where the TARGETS label ends, so the two
    // read as one line. A wider count needs the label moved as well.
    engine::Text& count =
        S::text(box, "Objectivetarget", UiPlacement::at({1.0f, 0.5f}, {-30, -20}, {200, 60}), "0",
                54, S::kAccent, true);
    count.alignment = engine::Text::Alignment::MiddleLeft;
    c.Levelobjectivetargettext = &count;
    // Closing goes through `c` rather than a plain setActive(false) as on the x-ray help.
    S::button(box, "Objectiveclosebutton", UiPlacement::at({0.5f, 0.0f}, {0, 34}, {240, 68}),
              "GOT IT", S::kGo, [&c] { c.CloseLevelobjectivepopup(); })
        .object()
        .addComponent<Keybutton>()
        .role = Keybutton::Role::Default;
    popup.setActive(false);
}

// Neither button hides the panel by itself; both leave that to the call on `c`. Resume ends 45
// below the box's centre and Home starts at 65, so 20 separates them.
void pausePanel(engine::SceneObject& root, UIcontrol& c) {
    engine::SceneObject& pause =
        S::flat(root, "Pauseset", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.62f}).object();
    c.Pauseset = &pause;
    engine::SceneObject& box =
        S::panel(pause, "Pausebox", UiPlacement::centered({0, 0}, {440, 340})).object();
    S::text(box, "Title", UiPlacement::at(kTop, {0, -30}, {400, 60}), "PAUSED", 44, S::kText, true);
    S::flat(box, "Rule", UiPlacement::at(kTop, {0, -96}, {200, 3}), S::kAccent);
    S::button(box, "Resumebutton", UiPlacement::centered({0, -10}, {300, 70}), "RESUME", S::kGo,
              [&c] { c.Hidepauseset(); });
    S::button(box, "Homebutton", UiPlacement::centered({0, -100}, {300, 70}), "HOME", S::kSteel,
              [&c] { c.Gotohomenow(); });
    pause.setActive(false);
}

void overlays(engine::SceneObject& root, UIcontrol& c) {
    // Starts 110 below the top, clear of the objective strip, which ends at 70 (26 + 44).
    engine::SceneObject& alert = S::panel(root, "Chopperalertmessageobj",
                                          UiPlacement::at(kTop, {0, -110}, {700, 72}), S::kStop)
                                     .object();
    S::text(alert, "Text", UiPlacement::fill(12, 4, 12, 4), "THE ANIMAL YOU PROTECT HAS FALLEN", 26,
            S::kText, true);
    c.Chopperalertmessageobj = &alert;
    alert.setActive(false);
}

void blackScreen(engine::SceneObject& root, UIcontrol& c) {
    engine::UiImage& black =
        S::flat(root, "Blackscreen", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 1.0f});
    // The fade ends a second after the controls appear: it must not swallow their touches.
    black.raycastTarget = false;
    // Activating the object starts the fade and the fade deactivates it at the end, so whoever
    // shows it need not hide it again.
    black.object().addComponent<SelfHidingFade>();
    black.object().setActive(false);
    c.Blackscreen = &black.object();
}

void loadingOverlay(engine::SceneObject& root, UIcontrol& c) {
    // The loading scene's own look, so the way home reads as one loading screen.
    LoadingScreen screen = loadingScreen(root, "Loadingset", "BACK TO CAMP", "");
    // `screen` is a local that ends with this function, so the two parts needed later are stored
    // in `c`.
    c.Loadingtext = screen.hint;
    c.Loadingset = screen.root;
    screen.root->setActive(false);
}

}  // namespace

// The tutorial test looks for an empty mission list before calling front(), which is undefined on
// an empty vector. If the first mission belongs to theme 2, only a HUD built for theme 2 gets the
// tutorial.
void buildLevelHud(engine::SceneObject& root, UIcontrol& c, const ThemeDef& theme,
                   const MissionDef& mission) {
    // Drawn in child order: the scope overlay lowest, the loading overlay on top of all.
    engine::UiImage& scope = engine::Ui::makeImage(
        root, "Sniperscope", UiPlacement::centered({0, 0}, {720, 720}), nullptr);
    scope.raycastTarget = false;
    c.Sniperscope = &scope;
    // The reference is kept until controls() has made the map, because the clear rectangle can
    // only be registered once that object exists.
    auto& surround = scope.object().addComponent<ScopeSurround>();
    topBar(root, c, mission);
    controls(root, c);
    // The map's camera draws under the HUD: the dark round the lens leaves it a window.
    if (c.Mapset) surround.keepClear.push_back(&engine::RectTransform::of(*c.Mapset));
    overlays(root, c);
    introScreen(root, c, theme, mission);
    buildPlayOverlays(root, c);  // over the intro card: the x-ray help may open during it
    // Only the theme of the first mission teaches the controls.
    if (!gameTables().missions.empty() && gameTables().missions.front().theme == theme.number)
        buildTutorial(root, c);
    blackScreen(root, c);  // fades over the intro, under the objective popup
    objectivePopup(root, c, mission);
    // Added after the objective popup so that the resume and result pages cover it; the pause
    // panel then goes over them.
    buildOutcomePanels(root, c, mission);
    pausePanel(root, c);
    loadingOverlay(root, c);
}

}  // namespace content
