#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

/// The full-screen picture of a promoted game, shown once per run a moment after the menu
/// opens; a tap on it opens the game's page, its close button comes after a few seconds.
class MenuAdPageHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(MenuAdPageHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static MenuAdPageHandler* instance;

    engine::Ref<engine::UiImage> MenuAdImg;
    engine::Ref<engine::SceneObject> CloseBtn;

    void Open();
    void showMenuAd();
    void Close();
    void MenuAdClick();
    void SetMenuAdTexture();

    void awake() override;
    void onDestroy() override;

  private:
    int listener_ = 0;
};
