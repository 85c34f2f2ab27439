#pragma once
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "platform/engine/core/Image.h"
#include "platform/engine/ui/Ui.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace content {

/// The look shared by the game's own screens: dark glassy panels, bold white type, amber
/// accents and coloured buttons.
struct HudStyle {
    static constexpr glm::vec4 kPanel{0.05f, 0.08f, 0.11f, 0.86f};
    static constexpr glm::vec4 kPanelLight{0.12f, 0.17f, 0.22f, 0.92f};
    /// Panels that open over a page: solid, so the page's labels do not show through.
    static constexpr glm::vec4 kPanelSolid{0.06f, 0.09f, 0.12f, 1.0f};
    static constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
    static constexpr glm::vec4 kText{0.96f, 0.96f, 0.94f, 1.0f};
    static constexpr glm::vec4 kTextDim{0.70f, 0.74f, 0.78f, 1.0f};
    static constexpr glm::vec4 kAccent{1.0f, 0.73f, 0.22f, 1.0f};
    static constexpr glm::vec4 kGo{0.22f, 0.64f, 0.34f, 1.0f};
    static constexpr glm::vec4 kStop{0.78f, 0.24f, 0.20f, 1.0f};
    static constexpr glm::vec4 kSteel{0.30f, 0.40f, 0.50f, 1.0f};
    static constexpr glm::vec4 kBuy{0.88f, 0.52f, 0.12f, 1.0f};
    static constexpr glm::vec4 kCardFace{0.13f, 0.30f, 0.33f, 1.0f};
    // The social services' own colours, on their follow buttons.
    static constexpr glm::vec4 kFacebook{0.23f, 0.35f, 0.62f, 1.0f};
    static constexpr glm::vec4 kYoutube{0.78f, 0.16f, 0.14f, 1.0f};
    static constexpr glm::vec4 kTwitter{0.16f, 0.55f, 0.82f, 1.0f};
    static constexpr glm::vec4 kInstagram{0.66f, 0.22f, 0.55f, 1.0f};
    // Tinted white when chosen, black when not.
    static constexpr glm::vec4 kQualityFace{0.86f, 0.56f, 0.14f, 1.0f};

    /// A rounded panel of any size (a nine-sliced white sprite tinted `color`).
    static engine::UiImage& panel(engine::SceneObject& parent, const std::string& name,
                                  const engine::UiPlacement& place,
                                  const glm::vec4& color = kPanel);
    /// A popup's panel with a coloured strip across its top that carries a bold amber title.
    /// Its size is the placement's.
    static engine::UiImage& headedPanel(engine::SceneObject& parent, const std::string& name,
                                        const engine::UiPlacement& place, const glm::vec4& header,
                                        const std::string& title, int titleSize = 40,
                                        const glm::vec4& color = kPanelSolid);
    /// One dress of a popup shown in turns: its object name, title, line and header colour.
    struct PopupLook {
        const char* name;
        const char* title;
        const char* line;
        glm::vec4 header;
    };
    /// A plain full-rectangle colour (backdrops, fades).
    static engine::UiImage& flat(engine::SceneObject& parent, const std::string& name,
                                 const engine::UiPlacement& place, const glm::vec4& color);
    static engine::Text& text(engine::SceneObject& parent, const std::string& name,
                              const engine::UiPlacement& place, const std::string& content,
                              int size, const glm::vec4& color = kText, bool bold = false);
    /// A small bold caption on its own dark plate ("<name>plate", at `place`), legible over
    /// any ground the world shows behind it.
    static engine::Text& caption(engine::SceneObject& parent, const std::string& name,
                                 const engine::UiPlacement& place, const std::string& content,
                                 int size);
    /// A coloured button with a bold white label.
    static engine::Button& button(engine::SceneObject& parent, const std::string& name,
                                  const engine::UiPlacement& place, const std::string& label,
                                  const glm::vec4& color, std::function<void()> onClick);
    /// A square icon button (pause and the like) on a round dark face.
    static engine::Button& iconButton(engine::SceneObject& parent, const std::string& name,
                                      const engine::UiPlacement& place,
                                      std::shared_ptr<const engine::Image> icon,
                                      std::function<void()> onClick);
    /// Draws the shared panel, face and button pictures (every button colour above) ahead
    /// of use.
    static void drawSprites();
};

}  // namespace content
