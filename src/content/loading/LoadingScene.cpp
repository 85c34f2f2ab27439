#include "content/loading/LoadingScene.h"

#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/menu/MenuArt.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudStyle.h"
#include "menus/Loadinganim.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiImage.h"

namespace content {

using engine::UiPlacement;
using S = HudStyle;
using A = engine::Text::Alignment;

void addLoadingScene(engine::SceneManager& scenes) {
    scenes.add(kLoadingSceneName, buildLoadingScene);
}

void buildLoadingScene(engine::Scene& scene) {
    engine::Canvas& canvas = engine::Ui::makeCanvas("Loadingcanvas", 0);
    engine::SceneObject& c = canvas.object();
    engine::Ui::makeImage(c, "Background", UiPlacement::fill(), MenuArt::missionsBackground())
        .raycastTarget = false;
    S::flat(c, "Shade", UiPlacement::fill(), {0.0f, 0.0f, 0.0f, 0.45f}).raycastTarget = false;

    const bool toMenu = Loadinganim::Levelname == "Menu";
    S::text(c, "Loadingtitle", UiPlacement::centered({0, 110}, {900, 70}),
            toMenu ? "BACK TO CAMP" : "HEADING OUT", 56, S::kText, true);
    S::text(c, "Loadingsubtitle", UiPlacement::centered({0, 56}, {900, 30}), "LOADING", 22,
            S::kAccent, true);

    static const auto bar = content::SpriteArt::horizontalBar(256, 32);
    engine::Ui::makeImage(c, "Progresstrack", UiPlacement::centered({0, -10}, {720, 26}), bar,
                          {0.14f, 0.18f, 0.22f, 1.0f})
        .raycastTarget = false;
    engine::UiImage& fill = engine::Ui::makeImage(
        c, "Progressfill", UiPlacement::centered({0, -10}, {720, 26}), bar, S::kAccent);
    fill.raycastTarget = false;
    fill.type = engine::UiImage::Type::Filled;
    fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
    fill.fillOrigin = engine::UiImage::OriginLeft;
    fill.setFillAmount(0.0f);

    engine::Text& number = S::text(c, "Loadingnumber", UiPlacement::centered({-36, -58}, {120, 40}),
                                   "0", 30, S::kText, true);
    number.alignment = A::MiddleRight;
    S::text(c, "Percent", UiPlacement::centered({46, -58}, {40, 40}), "%", 26, S::kTextDim, true)
        .alignment = A::MiddleLeft;

    const auto& hints = gameTables().RandomLoadingtexts;
    std::string hint = hints.empty() ? std::string()
                                     : hints[static_cast<std::size_t>(engine::Random::range(
                                           0, static_cast<int>(hints.size())))];
    engine::SceneObject& tip =
        S::panel(c, "Hintpanel", UiPlacement::at({0.5f, 0}, {0, 60}, {1000, 92})).object();
    engine::Ui::makeImage(tip, "Hinticon", UiPlacement::at({0, 0.5f}, {22, 0}, {44, 44}),
                          content::IconArt::make(content::IconArt::Icon::DinosaurHead, 64),
                          S::kAccent)
        .raycastTarget = false;
    engine::Text& text =
        S::text(tip, "Hinttext", UiPlacement::fill(84, 8, 24, 8), hint, 22, S::kText);
    text.alignment = A::MiddleLeft;

    engine::SceneObject& loader = scene.createObject("Loadinganim");
    auto& anim = loader.addComponent<Loadinganim>();
    anim._ProgressBarSlider = &fill;
    anim._Loadingnumbertext = &number;
}

}  // namespace content
