/*
 * Builds panels, labels and buttons through engine::Ui and gives them one common look. Panels
 * share a white sprite that the image colour tints, while buttons have their colour drawn into the
 * sprite and keep a white tint. Both are nine-sliced by the same border, so they stretch without
 * bending their corners. The larger pieces are made of the smaller ones: a headed panel is two
 * panels and a text, a caption is a panel and a text.
 */
#include "content/theme/HudStyle.h"

#include <map>
#include <tuple>

#include "content/art/SpriteArt.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

namespace content {
namespace {

// Corner radius of the panel and button sprites; slice() derives its border from it, so the two
// change together.
constexpr float kCorner = 18.0f;

std::shared_ptr<const engine::Image> panelSprite() {
    return content::SpriteArt::roundedPanel(64, 64, kCorner, glm::vec4(1.0f),
                                            glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), 2.0f);
}

// The colour is part of the picture, so each button colour needs a sprite of its own.
std::shared_ptr<const engine::Image> buttonSprite(const glm::vec4& color) {
    return content::SpriteArt::button(96, 64, kCorner, color);
}

// The border is 18 + 2 = 20 pixels, enough for the corner and the panel's 2 pixel outline. A 64
// pixel side keeps 64 - 40 = 24 pixels in the middle to stretch.
void slice(engine::UiImage& image) {
    image.type = engine::UiImage::Type::Sliced;
    image.border = glm::vec4(kCorner + 2.0f);
}

}  // namespace

engine::UiImage& HudStyle::panel(engine::SceneObject& parent, const std::string& name,
                                 const engine::UiPlacement& place, const glm::vec4& color) {
    engine::UiImage& image = engine::Ui::makeImage(parent, name, place, panelSprite(), color);
    slice(image);
    return image;
}

engine::UiImage& HudStyle::headedPanel(engine::SceneObject& parent, const std::string& name,
                                       const engine::UiPlacement& place, const glm::vec4& header,
                                       const std::string& title, int titleSize,
                                       const glm::vec4& color) {
    engine::UiImage& box = panel(parent, name, place, color);
    // The strip hangs from the panel's top centre and is 32 units narrower, 16 a side: a panel 600
    // wide gets a strip of 568. This reads `place.size.x` as the width, so the placement must
    // carry a real width and not stretch to its parent.
    engine::SceneObject& bar =
        panel(box.object(), "Header",
              engine::UiPlacement::at({0.5f, 1.0f}, {0, -16}, {place.size.x - 32, 78}), header)
            .object();
    text(bar, "Title", engine::UiPlacement::fill(), title, titleSize, kAccent, true);
    return box;
}

engine::UiImage& HudStyle::flat(engine::SceneObject& parent, const std::string& name,
                                const engine::UiPlacement& place, const glm::vec4& color) {
    return engine::Ui::makePanel(parent, name, place, color);
}

engine::Text& HudStyle::text(engine::SceneObject& parent, const std::string& name,
                             const engine::UiPlacement& place, const std::string& content, int size,
                             const glm::vec4& color, bool bold) {
    engine::Text& t = engine::Ui::makeText(parent, name, place, content, size, color);
    t.bold = bold;
    return t;
}

engine::Text& HudStyle::caption(engine::SceneObject& parent, const std::string& name,
                                const engine::UiPlacement& place, const std::string& content,
                                int size) {
    // The text is a child of the plate, and the text is what the caller gets back: to move or hide
    // the whole caption, act on the text's parent. Neither part is a raycast target, so a caption
    // does not take presses meant for what lies behind it.
    engine::UiImage& plate = panel(parent, name + "plate", place);
    plate.raycastTarget = false;
    engine::Text& t =
        text(plate.object(), name, engine::UiPlacement::fill(), content, size, kText, true);
    t.raycastTarget = false;
    return t;
}

engine::Button& HudStyle::button(engine::SceneObject& parent, const std::string& name,
                                 const engine::UiPlacement& place, const std::string& label,
                                 const glm::vec4& color, std::function<void()> onClick) {
    // The tint stays white because buttonSprite already carries the colour; another tint would
    // multiply into it.
    engine::Button& b = engine::Ui::makeButton(parent, name, place, label, std::move(onClick),
                                               glm::vec4(1.0f), buttonSprite(color));
    if (auto* image = b.object().getComponent<engine::UiImage>()) slice(*image);
    // The label is looked up by its child name "Text"; when it is not found, the button keeps the
    // label style it was made with.
    if (auto* labelObj = b.object().find("Text"))
        if (auto* t = labelObj->getComponent<engine::Text>()) {
            t->color = kText;
            t->bold = true;
        }
    return b;
}

// The returned pictures are dropped, as the calls are made only to have them drawn early. The
// sizes and colours must match those used by the functions here, and a new button colour has to
// join the list to be covered.
void HudStyle::drawSprites() {
    panelSprite();
    content::SpriteArt::circle(96, glm::vec4(1.0f));
    for (const glm::vec4& c : {kPanelLight, kText, kAccent, kGo, kStop, kSteel, kBuy, kCardFace,
                               kQualityFace, kFacebook, kYoutube, kTwitter, kInstagram})
        buttonSprite(c);
}

engine::Button& HudStyle::iconButton(engine::SceneObject& parent, const std::string& name,
                                     const engine::UiPlacement& place,
                                     std::shared_ptr<const engine::Image> icon,
                                     std::function<void()> onClick) {
    // The same white circle that drawSprites asks for; kPanel darkens it as the button's tint.
    std::shared_ptr<const engine::Image> face = content::SpriteArt::circle(96, glm::vec4(1.0f));
    engine::Button& b =
        engine::Ui::makeButton(parent, name, place, "", std::move(onClick), kPanel, face);
    engine::UiPlacement inner = engine::UiPlacement::fill(14.0f, 14.0f, 14.0f, 14.0f);
    // The icon lies over the face with a margin of 14 units and ignores raycasts, so the press
    // lands on the button itself.
    engine::Ui::makeImage(b.object(), "Icon", inner, std::move(icon), kText).raycastTarget = false;
    return b;
}

}  // namespace content
