#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

Canvas::~Canvas() {
    if (Engine::exists())
        if (auto* ui = Engine::current().findSystem<UiSystem>()) ui->removeCanvas(*this);
}

float Canvas::scaleFactor() const {
    if (!isOverlay()) return 1.0f;
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    float refW = referenceResolution.x > 0.0f ? referenceResolution.x : 1.0f;
    float refH = referenceResolution.y > 0.0f ? referenceResolution.y : 1.0f;
    if (scaleMode == ScaleMode::Expand)
        return std::min(static_cast<float>(Screen::width()) / refW,
                        static_cast<float>(Screen::height()) / refH);
    // Blend in log space so that matching halfway between a wide and a tall screen is fair
    // to both (the usual "scale with screen size" rule).
    float logW = std::log2(static_cast<float>(Screen::width()) / refW);
    float logH = std::log2(static_cast<float>(Screen::height()) / refH);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * m);
}

glm::vec2 Canvas::size() const {
    if (!isOverlay()) {
        auto* r = object().getComponent<RectTransform>();
        return r ? r->sizeDelta : glm::vec2(0.0f);
    }
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    // Asked several times a frame for every canvas, and the health bars sit under creatures
    // with many components: look again only when a parent changed somewhere or the tree's
    // shape did (a canvas attached above changes the top's version).
    Found& f = found_;
    std::uint64_t moves = SceneObject::hierarchyChanges();
    if (f.top && f.moves == moves && f.top->treeVersion() == f.topVersion) return f.root;
    const SceneObject* top = &object();
    while (top->parent()) top = top->parent();
    f.moves = moves;
    if (f.top == top && f.topVersion == top->treeVersion()) return f.root;
    f.top = top;
    f.topVersion = top->treeVersion();
    f.root = true;
    for (const SceneObject* p = object().parent(); p && f.root; p = p->parent())
        if (p->getComponent<Canvas>()) f.root = false;
    return f.root;
}

const std::vector<RectTransform*>& Canvas::treeRects() const {
    Found& f = found_;
    if (f.rectsVersion == object().treeVersion()) return f.rects;
    f.rectsVersion = object().treeVersion();
    f.rects = object().getComponentsInChildren<RectTransform>(true);
    return f.rects;
}

Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
    for (const SceneObject* p = object().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) found = c;
    return found;
}

RectTransform& Canvas::rectTransform() {
    return RectTransform::of(object());
}

void Canvas::onActiveChanged(bool active) {
    if (!Engine::exists()) return;
    Engine& e = Engine::current();
    if (active) {
        e.system<UiSystem>().addCanvas(*this);
        e.system<EventSystem>();  // touches reach the UI as soon as there is a UI
    } else if (auto* ui = e.findSystem<UiSystem>()) {
        ui->removeCanvas(*this);
    }
}

}  // namespace engine
