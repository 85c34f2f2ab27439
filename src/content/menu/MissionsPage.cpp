/*
 * Builds the mission selection page from the game tables: a sideways scrolling grid with one card
 * per mission. buildMissionsPage lays out the list and calls missionCard for each slot, which
 * makes a locked and an unlocked look on the same button. Pointers to both looks are stored on the
 * Missionselectionpage by mission index, next to each mission's mode, so the page component can
 * choose between them. A click passes the same zero-based index back to the page.
 */
#include <string>

#include "content/art/IconArt.h"
#include "content/menu/FocusRing.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuPages.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudStyle.h"
#include "menus/Missionselectionpage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/GridLayout.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

namespace content::menu {
namespace {

using content::IconArt;
using engine::UiPlacement;
using S = HudStyle;

// The grid holds 10 x 3 = 30 cards at most. The content width, the vertical padding and the index
// arithmetic below all follow from these two numbers.
constexpr int kColumns = 10, kRows = 3;
const glm::vec2 kCell{200.0f, 128.0f}, kSpacing{18.0f, 16.0f};
constexpr float kPad = 16.0f;
const glm::vec4 kInfrared{0.86f, 0.26f, 0.18f, 1.0f};

// Any name not listed falls back to the dinosaur head. kindWord tests the same names and falls
// back to "HUNT", so a new kind has to be added to both or its icon and word will disagree.
IconArt::Icon kindIcon(const std::string& picture) {
    if (picture == "brain") return IconArt::Icon::Brain;
    if (picture == "lungs") return IconArt::Icon::Lungs;
    if (picture == "heart") return IconArt::Icon::Heart;
    if (picture == "weakpoint") return IconArt::Icon::Star;
    if (picture == "flyer") return IconArt::Icon::Pterosaur;
    if (picture == "protect") return IconArt::Icon::Shield;
    if (picture == "reach") return IconArt::Icon::Flag;
    if (picture == "wave") return IconArt::Icon::Waves;
    return IconArt::Icon::DinosaurHead;
}

const char* kindWord(const std::string& picture) {
    if (picture == "brain") return "BRAIN";
    if (picture == "lungs") return "LUNGS";
    if (picture == "heart") return "HEART";
    if (picture == "weakpoint") return "WEAK POINT";
    if (picture == "flyer") return "FLYERS";
    if (picture == "protect") return "PROTECT";
    if (picture == "reach") return "RUNNERS";
    if (picture == "wave") return "WAVES";
    return "HUNT";
}

engine::Text& label(engine::SceneObject& parent, const std::string& name, const UiPlacement& place,
                    const std::string& text, int size, const glm::vec4& color,
                    engine::Text::Alignment align) {
    engine::Text& t = S::text(parent, name, place, text, size, color, true);
    t.alignment = align;
    return t;
}

/// One mission's button with its two looks; returns {locked, unlocked}.
std::pair<engine::SceneObject*, engine::SceneObject*> missionCard(engine::SceneObject& content,
                                                                  Missionselectionpage& page, int k,
                                                                  const MissionDef& m,
                                                                  const std::string& theme) {
    using A = engine::Text::Alignment;
    // The object's name counts from 1 while the callback passes k counting from 0, so
    // "Missionbutton1" reports 0. The placement here is only a start, as the grid on the parent
    // arranges the cards.
    engine::Button& button = S::button(content, "Missionbutton" + std::to_string(k + 1),
                                       UiPlacement::centered({0, 0}, kCell), "", S::kCardFace,
                                       [&page, k] { page.Challengeclicked(k); });
    engine::SceneObject& b = button.object();

    engine::SceneObject& open = engine::Ui::makeRect(b, "Unlocked", UiPlacement::fill()).object();
    label(open, "Missionlabel", UiPlacement::at({0, 1}, {14, -10}, {120, 20}), "MISSION", 15,
          S::kTextDim, A::MiddleLeft);
    label(open, "Number", UiPlacement::at({0, 1}, {12, -30}, {110, 56}), std::to_string(m.number),
          50, S::kText, A::MiddleLeft);
    // The name gives way to the infrared badge. On a 200-wide card the badge starts at 200 - 10 -
    // 40 = 150 and the shortened text ends at 14 + 126 = 140; without a badge it may run to 190.
    engine::Text& place = label(
        open, "Themename", UiPlacement::at({0, 0}, {14, 10}, {m.infrared ? 126.0f : 176.0f, 22}),
        theme, 15, S::kTextDim, A::MiddleLeft);
    // Long theme names shrink from size 15 down to 11 to fit that width.
    place.bestFit = true;
    place.bestFitMinSize = 11;
    place.bestFitMaxSize = 15;
    engine::Ui::makeImage(open, "Kindicon", UiPlacement::at({1, 1}, {-14, -12}, {46, 46}),
                          IconArt::make(kindIcon(m.picture), 64), S::kAccent)
        .raycastTarget = false;
    label(open, "Kind", UiPlacement::at({1, 1}, {-10, -62}, {110, 20}), kindWord(m.picture), 14,
          S::kAccent, A::MiddleRight);
    if (m.infrared) {
        engine::SceneObject& badge =
            S::panel(open, "Infraredbadge", UiPlacement::at({1, 0}, {-10, 10}, {40, 22}), kInfrared)
                .object();
        badge.getComponent<engine::UiImage>()->raycastTarget = false;
        label(badge, "Badgetext", UiPlacement::fill(), "IR", 15, S::kText, A::MiddleCenter);
    }

    // Created after the unlocked look and therefore drawn over it, darkening it by 82 per cent.
    // Neither look is switched off here; that is left to the page.
    engine::UiImage& shade =
        S::panel(b, "Locked", UiPlacement::fill(), {0.02f, 0.04f, 0.05f, 0.82f});
    shade.raycastTarget = false;
    engine::SceneObject& locked = shade.object();
    label(locked, "Number", UiPlacement::at({0, 1}, {14, -10}, {120, 24}), std::to_string(m.number),
          22, S::kTextDim, A::MiddleLeft);
    engine::Ui::makeImage(locked, "Lockicon", UiPlacement::centered({0, 4}, {52, 52}),
                          IconArt::make(IconArt::Icon::Lock, 64), S::kTextDim)
        .raycastTarget = false;
    label(locked, "Lockedtext", UiPlacement::at({0.5f, 0}, {0, 10}, {180, 20}), "LOCKED", 14,
          S::kTextDim, A::MiddleCenter);

    // Over both looks, hidden until the arrow keys choose this card.
    engine::UiImage& ring = engine::Ui::makeImage(b, "Focusring", UiPlacement::fill(-5, -5, -5, -5),
                                                  MenuArt::focusRing(), S::kAccent);
    ring.raycastTarget = false;
    ring.object().setActive(false);
    // FocusRing sits on the button and not on the ring, since the ring is inactive and could not
    // bring itself back.
    b.addComponent<FocusRing>().ring = &ring.object();
    // Both pointers have the same type, so the compiler would not notice a swap; the caller
    // unpacks them in this order.
    return {&locked, &open};
}

}  // namespace

void buildMissionsPage(engine::SceneObject& canvas) {
    const GameTables& tables = gameTables();
    engine::SceneObject& root = pageRoot(canvas, "Missionselectionpage");
    auto& page = root.addComponent<Missionselectionpage>();
    page.Setanim = root.getComponent<engine::Animator>();
    page.Colorvalue = kMissionsColor;

    pageTitle(root, "SELECT MISSION");
    markKey(
        S::iconButton(root, "Missionsbackbutton", UiPlacement::at({0, 1}, {20, -20}, {68, 68}),
                      IconArt::make(IconArt::Icon::ArrowLeft, 64), [&page] { page.ShowMenunow(); })
            .object(),
        Keybutton::Role::Back);
    page.Availablecointstext =
        &cashChip(root, "Cashchip", UiPlacement::at({1, 1}, {-20, -24}, {220, 60}));

    // A horizontal list: three missions per column, so the bar's position follows the
    // mission numbers from left to right.
    engine::ScrollRect& list = engine::Ui::makeScrollView(
        root, "Missionlist", UiPlacement::centered({0, -20}, {1180, 500}), false);
    list.horizontal = true;
    list.vertical = false;
    // Keeps the lowest 26 units free for the scrollbar, which is 14 high and starts 4 up, so it
    // ends at 18.
    list.viewport->setOffsetMin({0.0f, 26.0f});
    // 2 x 16 + 10 x 200 + 9 x 18 = 2194, wider than the 1180 of the list, which is what makes it
    // scroll.
    float width = 2.0f * kPad + kColumns * kCell.x + (kColumns - 1) * kSpacing.x;
    engine::RectTransform& content = *list.content;
    // Pinned to the left edge and stretched to the viewport's height, so a height of 0 in
    // sizeDelta means no extra height. With the pivot on the left, position 0 shows the first
    // column.
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {0.0f, 1.0f};
    content.pivot = {0.0f, 0.5f};
    content.sizeDelta = {width, 0.0f};
    content.setAnchoredPosition({0.0f, 0.0f});
    auto& grid = content.object().addComponent<engine::GridLayout>();
    grid.cellSize = kCell;
    grid.spacing = kSpacing;
    grid.columns = kColumns;
    // Centres the rows: 500 - 26 leaves 474, the rows take 3 x 128 + 2 x 16 = 416, and the spare
    // 58 is split into 29 above and 29 below. The 500 and 26 repeat the list height and viewport
    // inset set above and must change with them.
    float spare = 500.0f - 26.0f - (kRows * kCell.y + (kRows - 1) * kSpacing.y);
    grid.padding = {kPad, kPad, spare * 0.5f, spare * 0.5f};

    int count = std::min(static_cast<int>(tables.missions.size()), kColumns * kRows);
    // Sized in advance because the loop does not visit missions in rising order, so each pointer
    // is written to its own index and not appended.
    page.Totallocks.assign(static_cast<std::size_t>(count), nullptr);
    page.Totalunlocks.assign(static_cast<std::size_t>(count), nullptr);
    for (int i = 0; i < kColumns * kRows; ++i) {
        // For example, slot 1 holds index 3, slot 10, the first of the second row, holds index 1,
        // and slot 29 holds 9 x 3 + 2 = 29.
        int k = (i % kColumns) * kRows +
                i / kColumns;  // children run row by row, missions column by column
        // Must not be a break, since smaller indices can still follow: with 12 missions, slot 4
        // gives 12 and is skipped, but slot 10 gives 1.
        if (k >= count) continue;
        const MissionDef& m = tables.missions[static_cast<std::size_t>(k)];
        // Themes are numbered from 1 in the mission table; 0 or a number past the end gives an
        // empty name instead of a read outside the table.
        const std::string theme = m.theme >= 1 && m.theme <= static_cast<int>(tables.themes.size())
                                      ? tables.themes[static_cast<std::size_t>(m.theme - 1)].name
                                      : std::string();
        auto [locked, open] = missionCard(content.object(), page, k, m, theme);
        page.Totallocks[static_cast<std::size_t>(k)] = locked;
        page.Totalunlocks[static_cast<std::size_t>(k)] = open;
    }
    // Runs over the whole table, not just the first 30, so this list can be longer than the two
    // lock lists.
    for (const MissionDef& m : tables.missions)
        page.Alllevelsmodes.push_back(m.infrared ? Missionselectionpage::Leveltype::Infraredmode
                                                 : Missionselectionpage::Leveltype::Normallevel);

    engine::Scrollbar& bar = engine::Ui::makeScrollbar(
        list.object(), "Missionscrollbar",
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 4.0f}, {-24.0f, 14.0f}},
        engine::Scrollbar::Direction::LeftToRight);
    list.setHorizontalScrollbar(&bar);
    // The handle is tinted only if it has an image of its own.
    if (auto* handle = bar.handleRect->object().getComponent<engine::UiImage>())
        handle->color = {1.0f, 0.78f, 0.36f, 0.9f};
    // The page keeps the bar so that it can work with the list's scroll position.
    page._scrollrectref = &bar;

    S::text(root, "Draghint", UiPlacement::at({0.5f, 0}, {0, 26}, {900, 26}),
            "DRAG OR SCROLL THE LIST TO SEE EVERY MISSION  -  IR: BRING AN INFRARED GUN", 17,
            S::kTextDim, true);
}

}  // namespace content::menu
