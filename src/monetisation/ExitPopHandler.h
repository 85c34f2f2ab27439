#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class SceneObject;
}

/// The back key on the main menu. Online (or with a web page showing) it goes to the device
/// plugin's exit page, or closes the page showing; offline, or with no exit page known, it
/// opens the game's own "quit?" popup, and closes it again on the next press.
/// On the desktop Escape is the back key; the menus' key handling hands it here (Menukeys).
class ExitPopHandler : public engine::Behaviour {
    PRIMAL_COMPONENT(ExitPopHandler)
  public:
    static void bindMethods(engine::MethodTable& t);

    static ExitPopHandler* instance;

    engine::Ref<engine::SceneObject> ExitInNoNet;  // the game's own exit popup
    engine::Ref<engine::SceneObject> PopUp;
    engine::Ref<engine::SceneObject> YesBtn;
    engine::Ref<engine::SceneObject> NoBtn;
    bool isNativeExtiOpened = false;

    /// A press of the back key.
    void Backpressed();
    /// Whether the next back press is this handler's whatever page is under it: its popup
    /// or a plugin web page is showing.
    bool Ownsbackkey() const;
    void NoClick();
    void YesClick();

    void awake() override;
    void onDestroy() override;

  private:
    void Openexitpopup();
};
