#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/core/Image.h"

namespace content {

/// Generated pictures are drawn once per kind, size and colour and shared from then on: a
/// menu card asks for the same lock icon as its neighbours, and a return to the menu asks for
/// every picture again. Shared pictures are never edited after they are drawn.
class ArtCache {
  public:
    /// The picture `draw` makes for `key`; drawn on the first call only. `width` × `height`
    /// is its size, for the stand-in used while pictures are unseen.
    static std::shared_ptr<const engine::Image> get(
        const std::string& key, int width, int height,
        const std::function<std::shared_ptr<const engine::Image>()>& draw);

    /// A cache key: the kind's name followed by the bytes of each parameter.
    template <class... Parts>
    static std::string key(std::string_view kind, const Parts&... parts) {
        std::string k(kind);
        (append(k, parts), ...);
        return k;
    }

    /// While set (a headless run that takes no screenshot), nothing is drawn: each request
    /// gets a plain white picture of the right size, so layout and native sizes are as with
    /// real pictures. Stand-ins are not kept.
    static void setUnseen(bool unseen);
    static bool unseen();
    /// Pictures drawn and kept so far, and their pixels (width × height) all told.
    static std::size_t size();
    static std::size_t pixelsDrawn();
    /// The key of the last picture drawn (not found kept), bytes of its parameters shown in
    /// hex: names what a scene's build had to draw itself.
    static std::string lastMade();
    /// Drops every kept picture (those in use live on with their users).
    static void clear();

  private:
    template <class T>
    static void append(std::string& k, const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        k.append(bytes, sizeof(T));
    }
};

}  // namespace content
