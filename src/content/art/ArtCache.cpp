/*
 * Keeps drawn pictures in one process-wide map, so a request with a known key gets the shared
 * picture back without drawing. A miss in get() runs the caller's draw function, stores the result
 * and records its key and pixel count for the reporting methods.
 */
#include "content/art/ArtCache.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/core/StaticState.h"

namespace content {

namespace {
struct State {
    std::unordered_map<std::string, std::shared_ptr<const engine::Image>> pictures;
    std::string lastMade;
    bool unseen = false;
    std::size_t pixels = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

// The kept pictures outlive a reset on purpose: they depend on nothing but their key.
PRIMAL_STATIC_RESET(ArtCache, state().unseen = false);

std::shared_ptr<const engine::Image> ArtCache::get(
    const std::string& key, int width, int height,
    const std::function<std::shared_ptr<const engine::Image>()>& draw) {
    State& s = state();
    if (s.unseen) return engine::Image::make(std::max(1, width), std::max(1, height), "Unseen");
    // A reference into an unordered_map survives insertions, so draw may itself call get() for
    // another key; it must not call clear(), and it must return a picture, since its size is read
    // below.
    auto& picture = s.pictures[key];
    if (!picture) {
        picture = draw();
        s.lastMade = key;
        s.pixels +=
            static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height);
    }
    return picture;
}

std::string ArtCache::lastMade() {
    std::string out;
    // Read as unsigned, so that bytes from 0x80 up give a hex index of 8 to 15 and not a negative
    // one.
    for (unsigned char c : state().lastMade) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void ArtCache::setUnseen(bool unseen) {
    state().unseen = unseen;
}
bool ArtCache::unseen() {
    return state().unseen;
}
std::size_t ArtCache::size() {
    return state().pictures.size();
}
std::size_t ArtCache::pixelsDrawn() {
    return state().pixels;
}
void ArtCache::clear() {
    state().pictures.clear();
}

}  // namespace content
