#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {
class Animator;
class SceneObject;
class Scrollbar;
class Text;
}  // namespace engine

/// The mission selection page: one button per mission, locked or unlocked by the stored
/// count of unlocked missions. Picking an unlocked mission opens the armoury for it.
class Missionselectionpage : public engine::Behaviour {
    PRIMAL_COMPONENT(Missionselectionpage)
  public:
    enum class Leveltype { Normallevel = 0, Infraredmode = 1 };

    static void bindMethods(engine::MethodTable& t);

    static Missionselectionpage* Obj;

    engine::Ref<engine::Animator> Setanim;
    // The locked and the unlocked look of each mission button, in mission order.
    std::vector<engine::SceneObject*> Totallocks;
    std::vector<engine::SceneObject*> Totalunlocks;
    engine::Ref<engine::Scrollbar> _scrollrectref;
    glm::vec4 Colorvalue{1.0f};
    std::vector<Leveltype> Alllevelsmodes;  // one per mission
    engine::Ref<engine::Text> Availablecointstext;

    /// Number of missions in the game.
    static constexpr int kMissionCount = 30;
    /// Set by a trip home from a mission: the mission the menu then opens the armoury on (the
    /// one lost or left, or the one after the one won). 0, as the menu leaves it once started:
    /// the menu page itself, with the highest unlocked mission preselected.
    static int Returningmission;

    void Missionselectionup();
    void CheckAllLevels();
    void Challengeclicked(int Number);
    void ShowUpgradepage();
    void ShowMenunow();
    void Showmodenow();
    void MissionselectionDown();
    void Disablenow();
    void CheckAvailablecoins();

    /// The stored count of unlocked missions (1 when missing).
    static int Unlockedmissions();
    /// Whether mission `mission` (1-based) is an infrared mission; false outside the table.
    bool Isinfraredmission(int mission) const;

    void awake() override;
    void onDestroy() override;
};
