#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Image.h"

namespace engine {
class Animator;
class AudioSource;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

/// The main menu page. It also owns what the menu scene's pages share: the background and its
/// animated layer, the fade overlay, the two music sources and the button click.
class Menupage : public engine::Behaviour {
    PRIMAL_COMPONENT(Menupage)
  public:
    static void bindMethods(engine::MethodTable& t);

    static Menupage* Obj;
    /// The menu scene has started before in this run.
    static bool Isstarted;
    /// The armoury serves a mission picked in mission selection; set on every menu scene
    /// load and every pick, never cleared, so a return from a mission opens the armoury.
    static bool IsFromChallengespage;

    engine::Ref<engine::Animator> Setanim;  // triggers "Setin", "Setout"
    engine::Ref<engine::Animator> Bganim;   // the animated background layer
    engine::Ref<engine::UiImage> Bgimage;
    std::shared_ptr<const engine::Image> Normlabg, Levelsbg, Upgradebg;  // backgrounds per page
    glm::vec4 Colorvalue{1.0f};  // the animated layer's colour on this page
    engine::Ref<engine::SceneObject> Fadeobj;
    engine::Ref<engine::AudioSource> AudiosourceMenu;
    engine::Ref<engine::AudioSource> Selectionaudiosource;
    engine::Ref<engine::AudioSource> Butttonsound;
    engine::Ref<engine::SceneObject> Loadingset;
    engine::Ref<engine::Text> Availablecointstext;

    void Menupageup();
    void MenupageDown();
    void ShowChallengespage();
    void ShowUpgradenow();
    void ShowSettingsnow();
    void Showachievements();
    void Showleaderboard();
    void BganimStatus(bool status, glm::vec4 colorvalue);
    void CheckAvailablecoins();
    void Disablenow();

    /// Shows `picture` on the background (and the background itself).
    void Showbackground(const std::shared_ptr<const engine::Image>& picture);
    /// Unmutes the menu music and mutes the selection music, or the other way round.
    void Playmenumusic(bool menu);

    static void Showfadeobj();
    static void Playbuttonsound();

    void awake() override;
    void start() override;
    void onDestroy() override;
};
