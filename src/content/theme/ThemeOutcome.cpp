/*
 * Builds what a mission ends with: the page offering to continue, the result panel with its
 * promoted-game tile, and two pop-ups that go on top. buildOutcomePanels adds them in drawing
 * order, and the helpers store in the UIcontrol the texts, images and page objects that change
 * later. The continue page has three interchangeable looks, kept in lists whose order links each
 * look to its fill image. Buttons only forward to the UIcontrol, which must therefore outlive
 * them.
 */
#include "content/theme/ThemeOutcome.h"

#include "content/ads/HouseAdArt.h"
#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/theme/BesideFit.h"
#include "content/theme/FreeGiftPopup.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudStyle.h"
#include "content/theme/ThemeScene.h"
#include "content/theme/VideoOfferPopup.h"
#include "menus/Freegiftpopup.h"
#include "monetisation/Crosspromotion.h"
#include "monetisation/Internaladvertisement.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"
#include "shell/UIcontrol.h"

namespace content {
namespace {

using engine::UiPlacement;
using S = HudStyle;
using Icon = IconArt::Icon;

const glm::vec2 kTop{0.5f, 1.0f};

// Builds one line of the result table and returns its value text, so that the caller can keep a
// pointer to it. `name` goes to that text and, with "row" added, to the panel round it. `y` is
// measured from the box's top and is negative downwards.
engine::Text& statRow(engine::SceneObject& box, const std::string& name, const std::string& label,
                      Icon icon, float y) {
    engine::SceneObject& row =
        S::panel(box, name + "row", UiPlacement::at(kTop, {0, y}, {460, 52}), S::kPanelLight)
            .object();
    engine::Ui::makeImage(row, "Icon", UiPlacement::at({0.0f, 0.5f}, {14, 0}, {34, 34}),
                          IconArt::make(icon, 64), S::kAccent)
        .raycastTarget = false;
    S::text(row, "Label", UiPlacement::at({0.0f, 0.5f}, {64, 0}, {220, 40}), label, 20, S::kTextDim,
            true)
        .alignment = engine::Text::Alignment::MiddleLeft;
    engine::Text& value = S::text(row, name, UiPlacement::at({1.0f, 0.5f}, {-18, 0}, {200, 44}),
                                  "0", 28, S::kText, true);
    value.alignment = engine::Text::Alignment::MiddleRight;
    return value;
}

}  // namespace

// Takes the first picture that is present and skips null entries, so one missing picture does not
// empty the tile. With neither pictures nor themes the result is null, which callers must expect.
std::shared_ptr<const engine::Image> promotedGamePicture() {
    // The game's own promoted pictures are read at every start; painting a land instead costs
    // the loading screen a third of a second, so it is left for a run without them.
    for (const auto& picture : Crosspromotion::Pictures())
        if (picture) return picture;
    const auto& themes = gameTables().themes;
    // Prefers the second theme and falls back to the first when there is only one; the size is
    // checked before indexing.
    return themes.empty() ? nullptr : themeAdPicture(themes[themes.size() > 1 ? 1 : 0]);
}

namespace {

/// Beside the result: one of the maker's games to try next. Until a promoted game has its
/// picture the tile shows one of our own lands.
void promotedGameTile(engine::SceneObject& set, engine::SceneObject& box, UIcontrol& c) {
    // Centred 440 to the right, the 300 wide tile starts at 290, which is 20 beyond the result
    // box's edge at 270. It is a child of `set`, not of `box`, so it shows and hides with the
    // whole page.
    engine::SceneObject& tile =
        S::panel(set, "Promotedgame", UiPlacement::centered({440, 0}, {300, 330})).object();
    tile.addComponent<BesideFit>().Box = &box;
    S::text(tile, "Promotedtitle", UiPlacement::at(kTop, {0, -18}, {280, 34}), "TRY OUR GAMES", 24,
            S::kAccent, true);
    engine::UiImage& picture = engine::Ui::makeImage(
        tile, "Gameimage", UiPlacement::centered({0, 4}, {260, 200}), promotedGamePicture());
    // The picture keeps its shape inside 260 by 200. The same two numbers are given to the
    // advertisement below as its limits, so change them together.
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    S::text(tile, "Promotedline", UiPlacement::at({0.5f, 0.0f}, {0, 18}, {280, 30}),
            "TAP TO TAKE A LOOK", 18, S::kTextDim, true);
    // The whole tile is the button.
    tile.addComponent<engine::Button>();
    auto& ad = tile.addComponent<Internaladvertisement>();
    ad.Gameimage = &picture;
    ad.Maxwidth = 260.0f;
    ad.Maxheight = 200.0f;
    // Stored so that the tile can be reached from the UIcontrol once the page is shown.
    c.Crosspromotiontile = &ad;
}

// Lays the box out from the top down: the header ends at 112, the rows run from 136 to 368, then
// come the rule at 384 and the cash panel from 404 to 460. The buttons hang from the bottom and
// start at 480 (620 - 140), so another row needs a taller box.
void resultPanel(engine::SceneObject& root, UIcontrol& c, const MissionDef& mission) {
    engine::SceneObject& set =
        S::flat(root, "Levelcompleteset", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.8f}).object();
    c.Levelcompleteset = &set;
    engine::SceneObject& box =
        S::panel(set, "Resultbox", UiPlacement::centered({0, 0}, {540, 620}), S::kPanelSolid)
            .object();
    engine::SceneObject& header =
        S::panel(box, "Header", UiPlacement::at(kTop, {0, -16}, {508, 96}),
                 {0.16f, 0.12f, 0.05f, 0.95f})
            .object();
    // The 88 on the left clears the mission tile, which ends at 86 (10 + 76). The same 88 on the
    // right keeps both texts centred in the header.
    c.Levelstatstext = &S::text(header, "Levelstatstext", UiPlacement::fill(88, 40, 88, 4), "", 32,
                                S::kAccent, true);
    c.Levelcaptiontext = &S::text(header, "Levelcaptiontext", UiPlacement::fill(88, 4, 88, 58), "",
                                  20, S::kText, true);
    // The mission's own tile: its picture, between the tile and its mirror the title.
    engine::Ui::makeImage(header, "Missiontile", UiPlacement::at({0.0f, 0.5f}, {10, 0}, {76, 76}),
                          missionPicture(mission))
        .raycastTarget = false;

    // Rows are 52 high and 60 apart, which leaves 8 between them.
    c.Totalkills = &statRow(box, "Totalkills", "KILLS", Icon::DinosaurHead, -136);
    c.Totalheadshots = &statRow(box, "Totalheadshots", "HEADSHOTS", Icon::Brain, -196);
    c.Totaltime = &statRow(box, "Totaltime", "TIME LEFT", Icon::Clock, -256);
    // statRow starts values at "0", which here would read as no time left; the dashes match the
    // HUD timer of a mission without a limit.
    c.Totaltime->text = "--:--";
    c.Totalreward = &statRow(box, "Totalreward", "REWARD", Icon::Coin, -316);
    c.Totalreward->color = S::kAccent;

    S::flat(box, "Rule", UiPlacement::at(kTop, {0, -384}, {300, 3}), S::kAccent);
    engine::SceneObject& cash =
        S::panel(box, "Cashpanel", UiPlacement::at(kTop, {0, -404}, {300, 56}), S::kPanelLight)
            .object();
    engine::Ui::makeImage(cash, "Coin", UiPlacement::at({0.0f, 0.5f}, {16, 0}, {36, 36}),
                          IconArt::make(Icon::Coin, 64), S::kAccent)
        .raycastTarget = false;
    engine::Text& balance =
        S::text(cash, "Totalcoinstext", UiPlacement::fill(64, 4, 16, 4), "0", 28, S::kText, true);
    balance.alignment = engine::Text::Alignment::MiddleRight;
    c.Totalcoinstext = &balance;

    S::iconButton(box, "Homebutton", UiPlacement::at({0.5f, 0.0f}, {-150, 60}, {80, 80}),
                  IconArt::make(Icon::Home, 64), [&c] { c.Gotohomenow(); });
    engine::Button& next =
        S::button(box, "Nextbutton", UiPlacement::at({0.5f, 0.0f}, {50, 60}, {260, 80}), "NEXT",
                  S::kGo, [&c] { c.Gotohomenow(); });
    // The label is looked up among the button's children and stored, so that its wording can
    // change after the button is built.
    c.Nextbuttontext = next.object().getComponentInChildren<engine::Text>();
    promotedGameTile(set, box, c);
    set.setActive(false);
}

// Makes an image that can be shown in part. `sprite` is taken by value and moved on, so the shared
// pictures passed in by resumeLooks keep their own pointers.
engine::UiImage& filled(engine::SceneObject& parent, const std::string& name,
                        const UiPlacement& place, std::shared_ptr<const engine::Image> sprite,
                        const glm::vec4& color, engine::UiImage::FillMethod method) {
    engine::UiImage& fill = engine::Ui::makeImage(parent, name, place, std::move(sprite), color);
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = method;
    // The starting point has to suit the method: a ring fills from its top, a bar from its left
    // end.
    if (method == engine::UiImage::FillMethod::Radial360)
        fill.fillOrigin = engine::UiImage::Origin360Top;
    else
        fill.fillOrigin = engine::UiImage::OriginLeft;
    fill.raycastTarget = false;
    return fill;
}

/// Three looks for the same offer, rotated between pages: a ring round the icon, a bar under
/// it, and a ring round a large heart or clock with the seconds beside it.
void resumeLooks(engine::SceneObject& box, UIcontrol& c) {
    // One ring picture serves as track and fill of the first look and as fill of the third, so a
    // fill covers its track exactly.
    static const std::shared_ptr<const engine::Image> ring = SpriteArt::radialFill(192, 14.0f);
    static const std::shared_ptr<const engine::Image> bar = SpriteArt::horizontalBar(256, 24);
    const glm::vec4 green{0.35f, 0.95f, 0.5f, 1.0f};
    using FM = engine::UiImage::FillMethod;

    // The looks hang from the same height, 190 below the box's top, and only one of them is meant
    // to be visible at a time.
    engine::SceneObject& ringLook =
        engine::Ui::makeRect(box, "Resumeset0", UiPlacement::at(kTop, {0, -190}, {200, 200}))
            .object();
    engine::Ui::makeImage(ringLook, "Track", UiPlacement::fill(), ring, {0.0f, 0.0f, 0.0f, 0.45f})
        .raycastTarget = false;
    // Fills are added in the order ring, bar, star, the same order in which the loop at the end
    // adds the looks, so one index fits both lists. Keep both orders alike when adding a look.
    c.Resumefillimg.push_back(
        &filled(ringLook, "Fill", UiPlacement::fill(), ring, green, FM::Radial360));
    engine::UiImage& heart =
        engine::Ui::makeImage(ringLook, "Icon", UiPlacement::centered({0, 0}, {96, 96}),
                              IconArt::make(Icon::Heart, 128), {0.95f, 0.35f, 0.3f, 1.0f});
    heart.raycastTarget = false;
    c.Resumehealthobjs.push_back(&heart.object());
    // Lies in the same place as the heart, so one of the two must be hidden. The heart is the one
    // shown at first, in line with the "GET FULL HEALTH!" text that resumePage starts with.
    engine::UiImage& clock =
        engine::Ui::makeImage(ringLook, "Clockicon", UiPlacement::centered({0, 0}, {100, 100}),
                              IconArt::make(Icon::Clock, 128), {0.55f, 0.85f, 1.0f, 1.0f});
    clock.raycastTarget = false;
    clock.object().setActive(false);
    // Only the ring look adds a heart and a clock, so these two lists get one entry each here and
    // must not be indexed by look.
    c.Resumetimeobjs.push_back(&clock.object());

    engine::SceneObject& barLook =
        engine::Ui::makeRect(box, "Resumeset1", UiPlacement::at(kTop, {0, -190}, {440, 200}))
            .object();
    engine::Ui::makeImage(barLook, "Icon", UiPlacement::at(kTop, {0, -10}, {110, 110}),
                          IconArt::make(Icon::Play, 128), S::kAccent)
        .raycastTarget = false;
    engine::Ui::makeImage(barLook, "Track", UiPlacement::at({0.5f, 0.0f}, {0, 30}, {420, 30}), bar,
                          {0.0f, 0.0f, 0.0f, 0.5f})
        .raycastTarget = false;
    c.Resumefillimg.push_back(&filled(barLook, "Fill",
                                      UiPlacement::at({0.5f, 0.0f}, {0, 30}, {420, 30}), bar,
                                      S::kAccent, FM::Horizontal));

    engine::SceneObject& starLook =
        engine::Ui::makeRect(box, "Resumeset2", UiPlacement::at(kTop, {0, -190}, {200, 200}))
            .object();
    // Padding of -20 makes the glow 240 across, so it shows round the 200 wide ring; it is added
    // first to lie beneath it.
    engine::Ui::makeImage(starLook, "Glow", UiPlacement::fill(-20, -20, -20, -20),
                          SpriteArt::circle(128), {1.0f, 0.73f, 0.22f, 0.18f})
        .raycastTarget = false;
    c.Resumefillimg.push_back(
        &filled(starLook, "Fill", UiPlacement::fill(), ring, S::kAccent, FM::Radial360));
    engine::Ui::makeImage(starLook, "Icon", UiPlacement::centered({0, 0}, {100, 100}),
                          IconArt::make(Icon::Star, 128), S::kAccent)
        .raycastTarget = false;

    // All looks start hidden, so the page shows no icon or countdown until one of them is
    // activated.
    for (engine::SceneObject* look : {&ringLook, &barLook, &starLook}) {
        c.Resumessets.push_back(look);
        look->setActive(false);
    }
}

// The looks fill the space from 190 to 390 below the top, between the offer's type, which ends at
// 114, and the line of text at 404. A taller look would run into that line.
void resumePage(engine::SceneObject& root, UIcontrol& c) {
    engine::SceneObject& page =
        S::flat(root, "Resumepageset", UiPlacement::fill(), {0.05f, 0.0f, 0.0f, 0.7f}).object();
    c.Resumepageset = &page;
    engine::SceneObject& box =
        S::panel(page, "Resumebox", UiPlacement::centered({0, 0}, {560, 640}), S::kPanelSolid)
            .object();
    S::text(box, "Title", UiPlacement::at(kTop, {0, -24}, {520, 50}), "CONTINUE?", 40, S::kText,
            true);
    c.Resumetyptext = &S::text(box, "Resumetyptext", UiPlacement::at(kTop, {0, -74}, {520, 40}),
                               "GET FULL HEALTH!", 26, S::kAccent, true);
    resumeLooks(box, c);
    S::text(box, "Offer", UiPlacement::at(kTop, {0, -404}, {520, 30}),
            "WATCH A SHORT VIDEO TO KEEP HUNTING", 17, S::kTextDim, true);
    // The page is not hidden here; what happens to it after the tap is left to the UIcontrol.
    S::button(box, "Watchvideobutton", UiPlacement::at({0.5f, 0.0f}, {0, 108}, {340, 76}),
              "WATCH VIDEO", S::kGo, [&c] { c.Watchvideobuttonclicked(); });
    S::button(box, "Nothanksbutton", UiPlacement::at({0.5f, 0.0f}, {0, 30}, {220, 50}), "NO THANKS",
              S::kSteel, [&c] {
                  // The offer is taken down before the failure is shown, so refusing it goes
                  // straight on to the result.
                  c.HideResumepage();
                  c.ShowLevelFail();
              });
    page.setActive(false);
}

}  // namespace

// The resume page goes in first and so lies under the result panel, with the two pop-ups above
// both.
void buildOutcomePanels(engine::SceneObject& root, UIcontrol& c, const MissionDef& mission) {
    resumePage(root, c);
    resultPanel(root, c, mission);
    // The address of the popup's object is kept, so the object must stay alive as long as `c` may
    // use it.
    c.Freegiftpopup = &buildFreeGiftPopup(root).object();  // over the result it follows
    buildVideoOfferPopup(root);                            // opened by the result's NEXT
}

}  // namespace content
