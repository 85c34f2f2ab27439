#include "platform/engine/core/Overlays.h"

#include "platform/engine/core/StaticState.h"

namespace engine {

namespace {

struct Entry {
    int id;
    int order;
    OverlaySources::Source source;
};

std::vector<Entry>& sources() {
    static std::vector<Entry> s;
    return s;
}

// Not reset: an owner from before a reset may still remove its id, which must not be anyone's.
int nextId = 1;

}  // namespace

PRIMAL_STATIC_RESET(OverlaySources, sources().clear());

int OverlaySources::add(Source source, int order) {
    auto& s = sources();
    auto at = s.begin();
    while (at != s.end() && at->order <= order) ++at;
    s.insert(at, Entry{nextId, order, std::move(source)});
    return nextId++;
}

void OverlaySources::remove(int id) {
    auto& s = sources();
    for (auto it = s.begin(); it != s.end(); ++it)
        if (it->id == id) {
            s.erase(it);
            return;
        }
}

void OverlaySources::collect(DrawList2D& out, int w, int h) {
    // By id: a source may add or remove sources while it draws (a toast that expires); one
    // removed meanwhile is not called, one added waits for the next frame.
    std::vector<int> ids;
    for (auto& e : sources()) ids.push_back(e.id);
    for (int id : ids) {
        Source source;
        for (auto& e : sources())
            if (e.id == id) source = e.source;
        if (source) source(out, w, h);
    }
}

std::size_t OverlaySources::count() {
    return sources().size();
}

}  // namespace engine
