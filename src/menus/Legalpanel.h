#pragma once
#include <string>

#include "platform/engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// The game's own privacy notice or terms, read from their page file and shown as text inside
/// the game: what a player gets when no browser can be started.
class Legalpanel : public engine::Behaviour {
    PRIMAL_COMPONENT(Legalpanel)
  public:
    static void bindMethods(engine::MethodTable& t);

    static Legalpanel* instance;

    engine::Ref<engine::Text> Titletext;
    engine::Ref<engine::Text> Bodytext;              // inside Bodycontent, which grows to fit it
    engine::Ref<engine::RectTransform> Bodycontent;  // the scrolled content

    /// Shows the page file at `path` under `title`; false (panel closed, a log line) when the
    /// file cannot be read.
    bool Open(const std::string& title, const std::string& path);
    void Close();

    /// The readable text of an HTML page: tags dropped, blocks and list items on lines of
    /// their own, the common entities decoded.
    static std::string Pagetext(const std::string& html);

    void awake() override;
    void onDestroy() override;
};
