#pragma once
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/Image.h"

namespace engine {

struct Vertex2D {
    glm::vec2 position;  // screen pixels (bottom-left origin), or canvas units when world space
    glm::vec2 uv;        // 0..1, v = 0 at the top row of the image
    glm::vec4 color;     // straight (not premultiplied) RGBA 0..1
};

/// Triangles sharing one picture (nullptr: plain colour). Drawn in list order, alpha blended.
struct DrawBatch2D {
    std::shared_ptr<const Image> image;
    std::vector<Vertex2D> triangles;  // three vertices a triangle
    bool worldSpace = false;          // positions go through `world` and the camera, depth tested
    glm::mat4 world{1.0f};
    int layer = 5;  // object layer, for camera culling of world-space batches
};

struct DrawList2D {
    std::vector<DrawBatch2D> batches;
};

/// Something that draws over the 3D view after all cameras (the UI, toasts, the splash card).
/// The renderer asks every registered source for its batches each rendered frame, lowest
/// `order` first, so a higher order draws on top whatever the order of registration.
class OverlaySources {
  public:
    using Source = std::function<void(DrawList2D& out, int screenWidth, int screenHeight)>;
    static constexpr int kUiOrder = 0;
    static constexpr int kToastOrder = 100;
    static constexpr int kSplashOrder = 200;

    static int add(Source source, int order = kUiOrder) {
        auto& s = sources();
        Entry e{next_, order, std::move(source)};
        auto at = s.begin();
        while (at != s.end() && at->order <= order) ++at;
        s.insert(at, std::move(e));
        return next_++;
    }
    static void remove(int id) {
        auto& s = sources();
        for (auto it = s.begin(); it != s.end(); ++it)
            if (it->id == id) {
                s.erase(it);
                return;
            }
    }
    static void collect(DrawList2D& out, int w, int h) {
        // By id: a source may add or remove sources while it draws (a toast that expires);
        // one removed meanwhile is not called, one added waits for the next frame.
        std::vector<int> ids;
        for (auto& e : sources()) ids.push_back(e.id);
        for (int id : ids) {
            Source source;
            for (auto& e : sources())
                if (e.id == id) source = e.source;
            if (source) source(out, w, h);
        }
    }

  private:
    struct Entry {
        int id;
        int order;
        Source source;
    };
    static std::vector<Entry>& sources() {
        static std::vector<Entry> s;
        return s;
    }
    static inline int next_ = 1;
};

/// A component whose opacity a tween can fade (UI graphics implement it).
class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace engine
