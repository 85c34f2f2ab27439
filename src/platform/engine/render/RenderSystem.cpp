#include "platform/engine/render/RenderSystem.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Display.h"
#include "platform/engine/render/FrameRenderer.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshRenderer.h"

namespace engine {

namespace {
template <class T>
void addTo(std::vector<T*>& list, T& item) {
    if (item.slot.index >= 0) return;
    item.slot.index = static_cast<int>(list.size());
    list.push_back(&item);
}
// Swap-remove: order among renderers does not matter; cameras keep creation order for
// equal depths, so they shift instead.
template <class T>
void removeFrom(std::vector<T*>& list, T& item, bool keepOrder) {
    int i = item.slot.index;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(i)] != &item)
        return;
    if (keepOrder) {
        list.erase(list.begin() + i);
        for (std::size_t k = static_cast<std::size_t>(i); k < list.size(); ++k)
            list[k]->slot.index = static_cast<int>(k);
    } else {
        list[static_cast<std::size_t>(i)] = list.back();
        list[static_cast<std::size_t>(i)]->slot.index = i;
        list.pop_back();
    }
    item.slot.index = -1;
}
}  // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() {
    attach(nullptr);
    // Components that outlive the system (none should) must not point back at it.
    for (auto* r : renderers_) r->slot.index = -1;
    for (auto* c : cameras_) c->slot.index = -1;
    for (auto* l : lights_) l->slot.index = -1;
}

void RenderSystem::attach(Display* display) {
    if (display == display_) return;
    if (gpu_) {
        // Without its context the GL objects cannot be deleted; they go with the context.
        if (!display_ || !display_->makeCurrent()) gpu_->abandon();
        gpu_.reset();
    }
    display_ = display;
    gpuFailed_ = false;
}

void RenderSystem::render() {
    if (!display_) return;
    if (renderOnDemand && !frameRequested_) return;
    const bool asked = frameRequested_;
    frameRequested_ = false;
    if (skipUnchangedFrames && !asked && !gpuFailed_ && !anyCamera()) {
        // A screen of overlays only (menus, loading screens): draw it when it changed.
        collectOverlays();
        const bool due =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - lastDrawn_).count() >=
            stillRedrawSeconds;
        if (!due && !change_.differs(overlays_, Screen::width(), Screen::height())) {
            overlaysCollected_ = false;
            ++framesSkipped_;
            // A still screen is the time to get the rasteriser ready for what comes next.
            if (gpu_ && display_->makeCurrent()) gpu_->warmUp(*display_);
            return;
        }
    }
    renderNow();
}

bool RenderSystem::anyCamera() const {
    for (const Camera* c : cameras_)
        if (c->isActiveAndEnabled()) return true;
    return false;
}

void RenderSystem::collectOverlays() {
    if (overlaysCollected_) return;
    overlays_.batches.clear();
    OverlaySources::collect(overlays_, Screen::width(), Screen::height());
    overlaysCollected_ = true;
}

bool RenderSystem::renderNow() {
    if (!display_ || gpuFailed_) return false;
    if (!display_->makeCurrent()) {
        Log::error("RenderSystem: the display's GL context cannot be made current");
        return false;
    }
    if (!gpu_) {
        gpu_ = std::make_unique<FrameRenderer>();
        if (!gpu_->ready()) {
            Log::error("RenderSystem: the renderer could not start; frames are skipped");
            gpu_.reset();
            gpuFailed_ = true;
            return false;
        }
    }
    // The screen size is the window's (its resize events set it) or the runner's; the picture
    // follows it rather than the other way round.
    if (display_->width() != Screen::width() || display_->height() != Screen::height())
        display_->resized(Screen::width(), Screen::height());
    stats_ = {};
    collectOverlays();  // at the screen's size, which the display now has
    gpu_->drawFrame(*display_, Camera::allCameras(), renderers_, sun(), overlays_, stats_);
    change_.drawn(overlays_, Screen::width(), Screen::height());
    overlaysCollected_ = false;
    lastDrawn_ = std::chrono::steady_clock::now();
    ++framesRendered_;
    return true;
}

void RenderSystem::warmUpNow() {
    if (gpu_ && display_ && display_->makeCurrent()) gpu_->warmUp(*display_, true);
}

Light* RenderSystem::sun() const {
    for (Light* l : lights_)
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

void RenderSystem::add(MeshRenderer& r) {
    addTo(renderers_, r);
}
void RenderSystem::remove(MeshRenderer& r) {
    removeFrom(renderers_, r, false);
}
void RenderSystem::add(Camera& c) {
    addTo(cameras_, c);
}
void RenderSystem::remove(Camera& c) {
    removeFrom(cameras_, c, true);
}
void RenderSystem::add(Light& l) {
    addTo(lights_, l);
}
void RenderSystem::remove(Light& l) {
    removeFrom(lights_, l, true);
}

}  // namespace engine
