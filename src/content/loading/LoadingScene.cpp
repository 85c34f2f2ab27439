#include "content/loading/LoadingScene.h"

#include "content/WarmUp.h"
#include "content/loading/LoadingScreen.h"
#include "content/theme/GameTables.h"
#include "menus/Loadinganim.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Ui.h"

namespace content {

void addLoadingScene(engine::SceneManager& scenes) {
    scenes.add(kLoadingSceneName, buildLoadingScene);
}

void buildLoadingScene(engine::Scene& scene) {
    engine::Canvas& canvas = engine::Ui::makeCanvas("Loadingcanvas", 0);
    const bool toMenu = Loadinganim::Levelname == "Menu";
    // The screen that sent us here chose a hint already; showing another would make two
    // loading screens of one trip.
    std::string hint = Loadinganim::Lasthint;
    Loadinganim::Lasthint.clear();
    const auto& hints = gameTables().RandomLoadingtexts;
    if (hint.empty() && !hints.empty())
        hint = hints[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(hints.size())))];
    LoadingScreen screen = loadingScreen(canvas.object(), "Loadingscreen",
                                         toMenu ? "BACK TO CAMP" : "HEADING OUT", hint);

    engine::SceneObject& loader = scene.createObject("Loadinganim");
    auto& anim = loader.addComponent<Loadinganim>();
    anim._ProgressBarSlider = screen.bar;
    anim._Loadingnumbertext = screen.number;
    // The next scene's pictures and sounds are made while the bar fills, a little each frame.
    loader.addComponent<WarmUp>().jobs =
        toMenu ? menuWarmUp() : themeWarmUp(Loadinganim::Levelname);
}

}  // namespace content
