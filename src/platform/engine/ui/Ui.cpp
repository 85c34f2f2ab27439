/*
 * Builds ready-wired UI objects in code and answers questions about what is on the screen. The
 * make functions stack: controls start from makeRect or makePanel, which create and place a child,
 * then add their parts and link them by reference. The lookups by name and the button list go
 * through the canvases in draw order, and pressableButtons hit-tests a button at its centre, so
 * its answer follows what a tap there would reach. Canvases are created in the active scene, so
 * making one needs a running Engine, while those lookups come back empty without it.
 */
#include "platform/engine/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

namespace {

// makeCanvas puts its root on this layer and child copies the parent's layer, so what the make
// functions build below that root lands there too. makeWorldCanvas leaves the layer as created.
constexpr int kUiLayer = 5;

bool isUnder(const SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Depth first, parent before children. An inactive or destroyed object ends the search of its
// whole branch.
SceneObject* findIn(SceneObject& o, std::string_view name) {
    if (!o.activeInHierarchy() || o.destroyed()) return nullptr;
    if (o.name == name) return &o;
    for (auto& c : o.children())
        if (auto* f = findIn(*c, name)) return f;
    return nullptr;
}

SceneObject& child(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.createChild(name);
    o.setLayer(parent.layer());
    return o;
}

glm::vec4 labelColorFor(const glm::vec4& background) {
    // Alpha is not weighed in. A background of (0.95, 0.7, 0.2) gives about 0.72 and so gets the
    // dark label.
    float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 0.55f ? glm::vec4(0.08f, 0.08f, 0.08f, 1.0f) : glm::vec4(1.0f);
}

}  // namespace

void UiPlacement::applyTo(RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.sizeDelta = size;
    rect.setAnchoredPosition(position);
}

UiRect Ui::screenRect(const RectTransform& rect) {
    Canvas* c = rect.canvas();
    // World corners are taken as screen pixels only on an overlay canvas; otherwise a default
    // rectangle is returned.
    if (!c || !c->isOverlay()) return {};
    auto corners = rect.worldCorners();
    // Starts inside out so that the first corner sets both ends. A rotated rectangle gives the
    // upright box around it.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& w : corners) {
        lo = glm::min(lo, glm::vec2(w));
        hi = glm::max(hi, glm::vec2(w));
    }
    return UiRect::fromMinMax(lo, hi);
}

glm::vec2 Ui::screenCenter(SceneObject& object) {
    auto* rect = object.getComponent<RectTransform>();
    // The origin returned here is also a valid screen point, so onScreenCenter checks for the
    // rectangle before it calls this.
    if (!rect) {
        Log::error("Ui::screenCenter: '" + object.name + "' is not a UI object (no RectTransform)");
        return glm::vec2(0.0f);
    }
    // Where a tap reaches it: at rest, not where an animation has it this frame.
    return glm::vec2(rect->hitLocalToWorld() * glm::vec4(rect->rect().center(), 0.0f, 1.0f));
}

std::vector<Button*> Ui::pressableButtons() {
    std::vector<Button*> out;
    if (!Engine::exists()) return out;
    UiSystem& ui = UiSystem::current();
    ui.refresh();
    auto canvases = ui.canvasesInDrawOrder();
    struct Found {
        int canvasRank, depth;
        Button* button;
    };
    std::vector<Found> found;
    glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (Canvas* canvas : canvases) {
        if (!canvas->isOverlay()) continue;
        for (Button* b : canvas->object().getComponentsInChildren<Button>()) {
            if (!b->isInteractable()) continue;
            glm::vec2 centre = screenCenter(b->object());
            if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y)
                continue;
            auto hits = GraphicRaycaster::raycastAll(centre);
            // Only the front hit counts. A button covered at its centre by something else is left
            // out, while a hit on its own image or label, at any depth below it, still means the
            // button.
            if (hits.empty() || !isUnder(hits.front().object, b->object())) continue;
            // The rank comes from the canvas that was hit, which with nested canvases need not be
            // the one being searched.
            int rank =
                static_cast<int>(std::find(canvases.begin(), canvases.end(), hits.front().canvas) -
                                 canvases.begin());
            found.push_back({rank, hits.front().depth, b});
        }
    }
    // Front to back: canvases later in the draw order come first, then greater depth; equal
    // entries keep the order they were found in.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.canvasRank != b.canvasRank) return a.canvasRank > b.canvasRank;
        return a.depth > b.depth;
    });
    for (auto& f : found) out.push_back(f.button);
    return out;
}

std::vector<std::string> Ui::interactableButtonsOnScreen() {
    std::vector<std::string> names;
    for (Button* b : pressableButtons()) names.push_back(b->object().name);
    return names;
}

// The canvas drawn last is searched first, so when several objects share a name, one on the
// topmost canvas wins.
SceneObject* Ui::findByName(std::string_view name) {
    if (!Engine::exists()) return nullptr;
    auto canvases = UiSystem::current().canvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* o = findIn((*it)->object(), name)) return o;
    return nullptr;
}

// Empty for an unknown name, an object without a rectangle or a centre off the screen. Nothing is
// hit-tested, so an object covered by another still gets a point.
std::optional<glm::vec2> Ui::onScreenCenter(std::string_view name) {
    SceneObject* o = findByName(name);
    if (!o || !o->getComponent<RectTransform>()) return std::nullopt;
    glm::vec2 c = screenCenter(*o);
    if (c.x < 0.0f || c.y < 0.0f || c.x > static_cast<float>(Screen::width()) ||
        c.y > static_cast<float>(Screen::height()))
        return std::nullopt;
    return c;
}

Canvas& Ui::makeCanvas(const std::string& name, int sortingOrder, SceneObject* parent) {
    SceneObject& o = Engine::current().scenes().activeScene().createObject(name, parent);
    o.setLayer(kUiLayer);
    // Called for its effect: the object has its RectTransform before the Canvas is added.
    RectTransform::of(o);
    Canvas& c = o.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    o.addComponent<GraphicRaycaster>();
    return c;
}

Canvas& Ui::makeWorldCanvas(const std::string& name, glm::vec2 size, float metresPerUnit,
                            SceneObject* parent) {
    SceneObject& o = Engine::current().scenes().activeScene().createObject(name, parent);
    RectTransform& r = RectTransform::of(o);
    r.sizeDelta = size;
    // Layout stays in canvas units and the scale turns them into metres: 200 by 100 units at 0.01
    // make 2 m by 1 m, before any scaling by the parent.
    o.transform().localScale = glm::vec3(metresPerUnit);
    Canvas& c = o.addComponent<Canvas>();
    c.renderMode = Canvas::RenderMode::WorldSpace;
    return c;
}

RectTransform& Ui::makeRect(SceneObject& parent, const std::string& name,
                            const UiPlacement& place) {
    RectTransform& r = RectTransform::of(child(parent, name));
    place.applyTo(r);
    return r;
}

UiImage& Ui::makePanel(SceneObject& parent, const std::string& name, const UiPlacement& place,
                       const glm::vec4& color) {
    return makeImage(parent, name, place, nullptr, color);
}

UiImage& Ui::makeImage(SceneObject& parent, const std::string& name, const UiPlacement& place,
                       std::shared_ptr<const Image> sprite, const glm::vec4& color) {
    RectTransform& r = makeRect(parent, name, place);
    UiImage& image = r.object().addComponent<UiImage>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Text& Ui::makeText(SceneObject& parent, const std::string& name, const UiPlacement& place,
                   const std::string& text, int fontSize, const glm::vec4& color,
                   Text::Alignment alignment) {
    RectTransform& r = makeRect(parent, name, place);
    Text& t = r.object().addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    // Lets the pointer through to what lies behind, so a label does not take the hit from its
    // button.
    t.raycastTarget = false;
    return t;
}

Button& Ui::makeButton(SceneObject& parent, const std::string& name, const UiPlacement& place,
                       const std::string& label, std::function<void()> onClick,
                       const glm::vec4& color, std::shared_ptr<const Image> sprite) {
    UiImage& image = makeImage(parent, name, place, std::move(sprite), color);
    Button& b = image.object().addComponent<Button>();
    b.targetGraphic = &image;
    if (onClick) b.onClick.addListener(std::move(onClick));
    float height = image.rectTransform().rect().height;
    // The label size follows the height at this moment and is not updated later: a height of 60
    // gives 25, 20 gives 8 raised to 10, and from about 114 up it stays at 48.
    int size = std::clamp(static_cast<int>(std::lround(height * 0.42f)), 10, 48);
    makeText(image.object(), "Text", UiPlacement::fill(6.0f, 2.0f, 6.0f, 2.0f), label, size,
             labelColorFor(color));
    return b;
}

Slider& Ui::makeSlider(SceneObject& parent, const std::string& name, const UiPlacement& place,
                       float minValue, float maxValue, bool wholeNumbers,
                       Slider::Direction direction) {
    RectTransform& root = makeRect(parent, name, place);
    SceneObject& o = root.object();
    bool horizontalBar =
        direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
    glm::vec2 size = root.rect().size();
    float thick = horizontalBar ? size.y : size.x;
    makePanel(o, "Background", UiPlacement::fill(), {0.25f, 0.25f, 0.25f, 0.9f});
    RectTransform& fillArea = makeRect(o, "Fill Area", UiPlacement::fill());
    UiImage& fill =
        makePanel(fillArea.object(), "Fill", UiPlacement::fill(), {0.95f, 0.7f, 0.2f, 1.0f});
    fill.raycastTarget = false;
    RectTransform& handleArea = makeRect(o, "Handle Slide Area", UiPlacement::fill());
    UiPlacement handlePlace = UiPlacement::fill();
    // Slider brings the handle's anchors together along the track, so the handle needs a length of
    // its own there: the bar's thickness, which makes it 20 by 20 on a 200 by 20 slider. Across
    // the track it stretches with its parent, so that size stays 0.
    handlePlace.size = horizontalBar ? glm::vec2(thick, 0.0f) : glm::vec2(0.0f, thick);
    UiImage& handle = makePanel(handleArea.object(), "Handle", handlePlace, glm::vec4(1.0f));

    Slider& s = o.addComponent<Slider>();
    // The references and the direction go in before setRange, which already positions the fill and
    // the handle from them.
    s.fillRect = &fill.rectTransform();
    s.handleRect = &handle.rectTransform();
    s.targetGraphic = &handle;
    s.direction = direction;
    s.setRange(minValue, maxValue);
    s.setWholeNumbers(wholeNumbers);
    s.setValueWithoutNotify(minValue);
    s.updateVisuals();
    return s;
}

Scrollbar& Ui::makeScrollbar(SceneObject& parent, const std::string& name, const UiPlacement& place,
                             Scrollbar::Direction direction) {
    UiImage& track = makePanel(parent, name, place, {0.1f, 0.1f, 0.1f, 0.6f});
    RectTransform& area = makeRect(track.object(), "Sliding Area", UiPlacement::fill());
    UiImage& handle =
        makePanel(area.object(), "Handle", UiPlacement::fill(), {0.85f, 0.85f, 0.85f, 1.0f});
    Scrollbar& bar = track.object().addComponent<Scrollbar>();
    bar.handleRect = &handle.rectTransform();
    bar.targetGraphic = &handle;
    bar.direction = direction;
    // Assigning handleRect, a plain field, moves nothing by itself, so the handle is positioned
    // here.
    bar.updateVisuals();
    return bar;
}

ScrollRect& Ui::makeScrollView(SceneObject& parent, const std::string& name,
                               const UiPlacement& place, bool verticalScrollbar) {
    // The root catches drags that start between items.
    UiImage& root = makePanel(parent, name, place, {0.0f, 0.0f, 0.0f, 0.2f});
    SceneObject& o = root.object();
    float barWidth = verticalScrollbar ? 20.0f : 0.0f;
    RectTransform& view = makeRect(o, "Viewport", UiPlacement::fill(0.0f, 0.0f, barWidth, 0.0f));
    view.object().addComponent<RectMask2D>();
    // Hangs from the viewport's top edge across its full width. It starts as tall as the viewport,
    // which leaves nothing to scroll until the caller makes it taller; with the pivot at the top,
    // added height goes downwards.
    UiPlacement contentPlace{
        {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, view.rect().height}};
    RectTransform& content = makeRect(view.object(), "Content", contentPlace);

    ScrollRect& sr = o.addComponent<ScrollRect>();
    sr.content = &content;
    sr.viewport = &view;
    sr.horizontal = false;
    sr.vertical = true;
    if (verticalScrollbar) {
        UiPlacement barPlace{
            {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {barWidth, 0.0f}};
        // BottomToTop agrees with ScrollRect, where a vertical position of 1 shows the top.
        sr.setVerticalScrollbar(
            &makeScrollbar(o, "Scrollbar Vertical", barPlace, Scrollbar::Direction::BottomToTop));
    }
    return sr;
}

}  // namespace engine
