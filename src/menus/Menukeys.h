#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

/// The keyboard on the menus. Escape is the back key: it presses the topmost Back button a
/// tap could press now (closing a panel or popup, leaving mission selection or the armoury);
/// on the main menu, with nothing over it, and while the exit popup or a plugin web page
/// shows, it is the back key of ExitPopHandler (the exit page or "Quit the game?"). Enter presses
/// the topmost Default button, or the mission chosen with the arrows on mission selection. The
/// arrows press Previous / Next (the armoury's guns) or move between the missions.
/// Several of these may be live at once (the menu scene's and the popup canvas's); only the
/// first that acts on a frame's key does.
class Menukeys : public engine::Behaviour {
    PRIMAL_COMPONENT(Menukeys)
  public:
    /// The mission the arrows have chosen (0-based), -1 until an arrow is pressed.
    int Focusedmission = -1;

    /// What each key does; false when it found nothing to do.
    bool Back();
    bool Enter();
    bool Arrow(int dx, int dy);

    void update() override;
    void onDisable() override;

  private:
    void Focusmission(int mission);
    static bool Missionsshowing();
};
