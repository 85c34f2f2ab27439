#pragma once
#include <array>
#include <string>

#include "platform/engine/core/Component.h"

namespace engine {
class Animator;
class SceneObject;
class UiImage;
}  // namespace engine

/// The settings panel over the main menu: graphics quality (stored), sound on or off (for the
/// run) and the legal pages.
class Settingspage : public engine::Behaviour {
    PRIMAL_COMPONENT(Settingspage)
  public:
    enum class Qualitysettingstab { Low = 0, Med = 1, High = 2 };

    static void bindMethods(engine::MethodTable& t);

    static Settingspage* Obj;
    /// Sound is off; not stored, so every run starts with sound on.
    static bool IsMute;
    /// The name of the quality key.
    static std::string Qualitylevelis;

    engine::Ref<engine::Animator> Setanim;
    engine::Ref<engine::SceneObject> Soundon;  // the face that turns sound on, shown while muted
    engine::Ref<engine::SceneObject>
        Soundoff;  // the face that turns sound off, shown while playing
    std::array<engine::UiImage*, 3> Graphicsquailtybuttons{};  // Low, Med, High
    Qualitysettingstab Currentqualitysettings = Qualitysettingstab::Low;

    /// The engine quality level each step applies (0 Fastest .. 5 Fantastic).
    static int Enginequalitylevel(Qualitysettingstab step);

    void Settingsup();
    void SettingsDown();
    void ShowMenunow();
    void Disablenow();
    void Changequalitysettins(int indexvalue);
    void CheckQualitysettins();
    void Soundonfunc();
    void Soundofffunc();
    void CheckSoundStatus();
    void Privacypolicyclicked();
    void Termsbuttonclicked();

    void awake() override;
    void onDestroy() override;
};
