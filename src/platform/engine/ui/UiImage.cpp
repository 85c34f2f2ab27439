#include "platform/engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/FiniteInput.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {

// The rectangle shrunk to the sprite's aspect, placed by the pivot as designers expect.
UiRect fitAspect(UiRect r, const Image& img, glm::vec2 pivot) {
    if (img.width <= 0 || img.height <= 0 || r.width <= 0.0f || r.height <= 0.0f) return r;
    float spriteAspect = static_cast<float>(img.width) / static_cast<float>(img.height);
    float rectAspect = r.width / r.height;
    if (rectAspect > spriteAspect) {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

struct RadialSetup {
    glm::vec2 boxMin, boxMax;  // the rectangle in a space where the fill's centre is the origin
    float startDegrees;
    float rangeDegrees;
};

// Radial fills sweep in a normalised box so a quarter of the sweep covers a quarter of the
// picture whatever the rectangle's aspect (the centre of a 360 fill is the box centre, of a
// 180 fill the middle of the origin edge, of a 90 fill the origin corner).
RadialSetup radialSetup(UiImage::FillMethod method, int origin, bool clockwise) {
    origin = ((origin % 4) + 4) % 4;
    RadialSetup s{};
    switch (method) {
        case UiImage::FillMethod::Radial360: {
            static const float start[4] = {-90.0f, 0.0f, 90.0f,
                                           180.0f};  // bottom, right, top, left
            s = {{-1.0f, -1.0f}, {1.0f, 1.0f}, start[origin], 360.0f};
            break;
        }
        case UiImage::FillMethod::Radial180: {
            static const glm::vec2 lo[4] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, -1}};
            static const glm::vec2 hi[4] = {{1, 1}, {1, 1}, {1, 0}, {0, 1}};
            static const float edge[4] = {-90.0f, 180.0f, 90.0f,
                                          0.0f};  // outward normal of the origin edge
            s = {lo[origin], hi[origin], clockwise ? edge[origin] - 90.0f : edge[origin] + 90.0f,
                 180.0f};
            return s;
        }
        default: {  // Radial90: bottom-left, top-left, top-right, bottom-right
            static const glm::vec2 lo[4] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}};
            static const glm::vec2 hi[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
            float cw = 90.0f - 90.0f * static_cast<float>(origin);
            s = {lo[origin], hi[origin], clockwise ? cw : cw - 90.0f, 90.0f};
            return s;
        }
    }
    return s;
}

// Where the ray from the origin at `degrees` leaves the box.
glm::vec2 boxExit(const RadialSetup& s, float degrees) {
    float a = glm::radians(degrees);
    glm::vec2 d(std::cos(a), std::sin(a));
    constexpr float eps = 1e-6f;
    if (std::abs(d.x) < eps) d.x = 0.0f;
    if (std::abs(d.y) < eps) d.y = 0.0f;
    float t = 1e9f;
    if (d.x > 0.0f) t = std::min(t, s.boxMax.x / d.x);
    if (d.x < 0.0f) t = std::min(t, s.boxMin.x / d.x);
    if (d.y > 0.0f) t = std::min(t, s.boxMax.y / d.y);
    if (d.y < 0.0f) t = std::min(t, s.boxMin.y / d.y);
    return d * std::max(t, 0.0f);
}

}  // namespace

void UiImage::setFillAmount(float amount) {
    if (!uidetail::acceptFinite(amount, *this, "setFillAmount")) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::setNativeSize() {
    if (!sprite) {
        Log::warning("UiImage::setNativeSize: '" + object().name + "' has no sprite");
        return;
    }
    RectTransform& r = rectTransform();
    r.anchorMax = r.anchorMin;
    r.sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void UiImage::populateMesh(UiMesh& mesh, const MeshContext&) const {
    switch (type) {
        case Type::Simple:
            simple(mesh, color);
            break;
        case Type::Sliced:
            if (sprite && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0))
                sliced(mesh, color);
            else
                simple(mesh, color);
            break;
        case Type::Filled:
            filled(mesh, color);
            break;
    }
}

void UiImage::simple(UiMesh& mesh, const glm::vec4& c) const {
    RectTransform& rt = rectTransform();
    UiRect r = rt.rect();
    if (preserveAspect && sprite) r = fitAspect(r, *sprite, rt.pivot);
    mesh.addQuad(sprite, r.min(), r.max(), {0.0f, 1.0f}, {1.0f, 0.0f}, c);
}

void UiImage::sliced(UiMesh& mesh, const glm::vec4& c) const {
    UiRect r = rectTransform().rect();
    float W = static_cast<float>(std::max(sprite->width, 1));
    float H = static_cast<float>(std::max(sprite->height, 1));
    // Borders are sprite pixels, one canvas unit each; a rectangle smaller than both borders
    // shrinks them in proportion rather than overlapping them.
    float l = border.x, b = border.y, rr = border.z, t = border.w;
    if (l + rr > r.width && l + rr > 0.0f) {
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0.0f) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    float us[4] = {0.0f, border.x / W, 1.0f - border.z / W, 1.0f};
    float vs[4] = {1.0f, 1.0f - border.y / H, border.w / H, 0.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            mesh.addQuad(sprite, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                         {us[i + 1], vs[j + 1]}, c);
}

void UiImage::filled(UiMesh& mesh, const glm::vec4& c) const {
    if (fillAmount_ <= 0.0f) return;
    RectTransform& rt = rectTransform();
    UiRect r = rt.rect();
    if (preserveAspect && sprite) r = fitAspect(r, *sprite, rt.pivot);
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    float f = fillAmount_;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * f;
        if (fillOrigin == OriginRight)
            mesh.addQuad(sprite, {r.x + r.width - w, r.y}, r.max(), {1.0f - f, 1.0f}, {1.0f, 0.0f},
                         c);
        else
            mesh.addQuad(sprite, r.min(), {r.x + w, r.y + r.height}, {0.0f, 1.0f}, {f, 0.0f}, c);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = r.height * f;
        if (fillOrigin == OriginTop)
            mesh.addQuad(sprite, {r.x, r.y + r.height - h}, r.max(), {0.0f, f}, {1.0f, 0.0f}, c);
        else
            mesh.addQuad(sprite, r.min(), {r.x + r.width, r.y + h}, {0.0f, 1.0f}, {1.0f, 1.0f - f},
                         c);
        return;
    }

    RadialSetup s = radialSetup(fillMethod, fillOrigin, fillClockwise);
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = f * s.rangeDegrees;
    glm::vec2 boxSize = s.boxMax - s.boxMin;
    auto vertex = [&](glm::vec2 n) {
        glm::vec2 t = (n - s.boxMin) / boxSize;  // 0..1 across the rectangle
        return Vertex2D{{r.x + t.x * r.width, r.y + t.y * r.height}, {t.x, 1.0f - t.y}, c};
    };

    // The filled region is star-shaped around the centre: a fan over the boundary points
    // from the start ray, through the box corners inside the sweep, to the end ray.
    std::vector<std::pair<float, glm::vec2>> rim;
    rim.push_back({0.0f, boxExit(s, s.startDegrees)});
    glm::vec2 corners[4] = {s.boxMin, {s.boxMax.x, s.boxMin.y}, s.boxMax, {s.boxMin.x, s.boxMax.y}};
    for (glm::vec2 k : corners) {
        if (glm::length(k) < 1e-6f) continue;  // the centre itself (90 degree fills)
        float a = glm::degrees(std::atan2(k.y, k.x));
        float progress = std::fmod((a - s.startDegrees) * dir + 720.0f, 360.0f);
        if (progress > 1e-4f && progress < sweep - 1e-4f) rim.push_back({progress, k});
    }
    rim.push_back({sweep, boxExit(s, s.startDegrees + dir * sweep)});
    std::sort(rim.begin() + 1, rim.end() - 1, [](auto& a, auto& b) { return a.first < b.first; });
    Vertex2D centre = vertex(glm::vec2(0.0f));
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        Vertex2D a = vertex(rim[i].second), b = vertex(rim[i + 1].second);
        if (fillClockwise) std::swap(a, b);  // keep every triangle counter-clockwise
        mesh.addTriangle(sprite, centre, a, b);
    }
}

}  // namespace engine
