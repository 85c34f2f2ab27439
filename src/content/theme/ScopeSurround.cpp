/*
 * Blackens the screen around the scope's lens picture while leaving the `keepClear` rectangles
 * open. Each late update runs layout(), which first fits the lens between those rectangles, then
 * cuts them out of the bands around it and lays black panels over what remains. The panels are
 * children of the lens object and are reused from one layout to the next. A snapshot of the
 * measured rectangles skips the rebuild while nothing has moved.
 */
#include "content/theme/ScopeSurround.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

using engine::UiRect;

// The comparisons are strict, so rectangles that only share an edge do not overlap and are not
// cut.
bool overlaps(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// `from` less `hole`: up to four rectangles (below, above, left, right of the hole).
void subtract(const UiRect& from, const UiRect& hole, std::vector<UiRect>& out) {
    if (!overlaps(from, hole)) {
        out.push_back(from);
        return;
    }
    // The hole is first clipped to `from`. The pieces below and above take the full width, those
    // at the sides only the hole's height, so none overlap: a 100 by 100 square with a hole from
    // 40 to 60 both ways gives two pieces of 100 by 40 and two of 40 by 20.
    const glm::vec2 lo = from.min(), hi = from.max();
    const glm::vec2 hlo = glm::max(hole.min(), lo), hhi = glm::min(hole.max(), hi);
    if (hlo.y > lo.y) out.push_back(UiRect::fromMinMax(lo, {hi.x, hlo.y}));
    if (hhi.y < hi.y) out.push_back(UiRect::fromMinMax({lo.x, hhi.y}, hi));
    if (hlo.x > lo.x) out.push_back(UiRect::fromMinMax({lo.x, hlo.y}, {hlo.x, hhi.y}));
    if (hhi.x < hi.x) out.push_back(UiRect::fromMinMax({hhi.x, hlo.y}, {hi.x, hhi.y}));
}

}  // namespace

void ScopeSurround::onEnable() {
    // An empty snapshot matches no measurement, which forces a full layout on enabling.
    laidOutFor_.clear();
    layout();
}

void ScopeSurround::lateUpdate() {
    layout();
}

// Returns panel `i`, making panels up to that index on first need. They start without a size, and
// layout() places them.
engine::UiImage& ScopeSurround::panel(std::size_t i) {
    while (panels_.size() <= i) {
        engine::UiImage& p = engine::Ui::makeImage(
            object(), "Scopedark" + std::to_string(panels_.size()),
            engine::UiPlacement::centered({0, 0}, {0, 0}), nullptr, {0.0f, 0.0f, 0.0f, 1.0f});
        p.raycastTarget = false;
        panels_.push_back(&p);
    }
    return *panels_[i];
}

void ScopeSurround::layout() {
    engine::RectTransform& own = engine::RectTransform::of(object());
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    std::vector<UiRect> holes;
    for (const auto& r : keepClear)
        if (r && r->object().activeInHierarchy()) holes.push_back(engine::Ui::screenRect(*r));

    // On a narrow window the lens picture would reach over a kept-clear rectangle beside it:
    // the lens shrinks until it stops short of it.
    const float scale = std::max(own.transform().localScale.x, 1e-3f);
    UiRect lens = engine::Ui::screenRect(own);
    // `half` is half the lens width at scale 1, so the fit does not build on an earlier shrink:
    // 600 pixels at scale 0.75 give 400, and a gap of 300 gives 0.75 again.
    const float half = lens.width * 0.5f / scale, centre = lens.x + lens.width * 0.5f;
    float fit = 1.0f;
    for (const UiRect& r : holes) {
        // Only rectangles level with some part of the lens can limit it. A gap of zero or less
        // means the rectangle reaches the centre line, where shrinking would not help.
        if (r.y >= lens.y + lens.height || r.y + r.height <= lens.y || half <= 0.0f) continue;
        float gap = std::max(centre - (r.x + r.width), r.x - centre);
        if (gap > 0.0f) fit = std::min(fit, gap / half);
    }
    fit = std::clamp(fit, 0.5f, 1.0f);
    if (fit != scale) {
        own.transform().localScale = {fit, fit, 1.0f};
        // The new scale changes the rectangle on screen, so it is measured again before the bands
        // are cut.
        lens = engine::Ui::screenRect(own);
    }

    // Holds everything measured that the panels depend on; any new input to the layout belongs
    // here too, or its changes would go unnoticed.
    std::vector<float> seen{w, h, lens.x, lens.y, lens.width, lens.height};
    for (const UiRect& r : holes) seen.insert(seen.end(), {r.x, r.y, r.width, r.height});
    if (seen == laidOutFor_) return;
    laidOutFor_ = seen;

    // The screen outside the lens picture: bands below and above it, then left and right.
    std::vector<UiRect> dark;
    const float lensTop = lens.y + lens.height, lensRight = lens.x + lens.width;
    if (lens.y > 0.0f) dark.push_back({0.0f, 0.0f, w, lens.y});
    if (lensTop < h) dark.push_back({0.0f, lensTop, w, h - lensTop});
    // Limits the side bands to the height between the lower and upper bands, within the screen.
    const float bandLo = std::max(lens.y, 0.0f), bandHi = std::min(lensTop, h);
    if (lens.x > 0.0f) dark.push_back(UiRect::fromMinMax({0.0f, bandLo}, {lens.x, bandHi}));
    if (lensRight < w) dark.push_back(UiRect::fromMinMax({lensRight, bandLo}, {w, bandHi}));
    // Each hole is cut from what the earlier holes left.
    for (const UiRect& hole : holes) {
        std::vector<UiRect> cut;
        for (const UiRect& r : dark) subtract(r, hole, cut);
        dark.swap(cut);
    }

    // Panels are placed in the overlay's own units, pinned at its pivot.
    std::size_t used = 0;
    for (const UiRect& r : dark) {
        // Converting through `own` also allows for its scale, which the panels inherit as
        // children.
        auto lo = engine::RectTransformUtility::screenPointToLocalPointInRectangle(own, r.min());
        auto hi = engine::RectTransformUtility::screenPointToLocalPointInRectangle(own, r.max());
        if (!lo || !hi) continue;
        engine::UiImage& p = panel(used++);
        engine::RectTransform& rect = engine::RectTransform::of(p.object());
        // Local points are measured from the pivot, so anchoring there lets the midpoint serve as
        // the anchored position and the difference as the size.
        rect.setAnchors(own.pivot, own.pivot);
        rect.pivot = {0.5f, 0.5f};
        rect.setAnchoredPosition((*lo + *hi) * 0.5f);
        rect.sizeDelta = *hi - *lo;
        p.object().setActive(true);
    }
    // Panels left over from a layout with more pieces are hidden and kept for later.
    for (std::size_t i = used; i < panels_.size(); ++i)
        if (panels_[i]) panels_[i]->object().setActive(false);
}

}  // namespace content
