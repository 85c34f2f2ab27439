#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Image.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

/// A special gun for a rewarded video, offered on NEXT of the level-complete page of the
/// missions the game manager lists: the first of guns 5, 18 and 22 not owned. However the
/// popup closes, the player goes back to the menu.
class Watchvideoupgradescript : public engine::Behaviour {
    PRIMAL_COMPONENT(Watchvideoupgradescript)
  public:
    enum class Watchvideopopuptype { None = 0, Sessionbased = 1, Levelcompeltebased = 2 };

    static void bindMethods(engine::MethodTable& t);

    static Watchvideoupgradescript* Obj;

    std::array<int, 3> Watchvideoupgradesindexes{5, 18, 22};  // in order of preference
    int Upgradeindex = -1;                                    // the gun offered now
    int Gunindexvalue = 0;                                    // its place in the list above
    std::array<std::shared_ptr<const engine::Image>, 3> Allweaponsimgs;
    std::vector<engine::Ref<engine::UiImage>> Allgunimagesinpopup;
    // The offered gun's name, by the same list position, and the texts that show it.
    std::array<std::string, 3> Allweaponsnames;
    std::vector<engine::Ref<engine::Text>> Allgunnamesinpopup;
    std::vector<engine::Ref<engine::SceneObject>> Rewardpopuptypes;  // the looks, in turn
    int Popuptype = 0;
    std::vector<engine::Ref<engine::SceneObject>> Allclaimsbuttons;  // video and close
    bool Popupopened = false;
    float timervalue = 0.0f;

    // Optional sounds: on opening and when the gun is won.
    engine::Ref<engine::AudioSource> Soundsource;
    std::shared_ptr<engine::AudioClip> Opensound;
    std::shared_ptr<engine::AudioClip> Rewardsound;

    static constexpr float kButtonDelaySeconds = 3.0f;
    static constexpr const char* kRotationKey = "Watchvideoupgradepopup";

    /// Opens the offer for the first offer gun not owned; false (nothing shown, nothing
    /// stored) when all three are owned.
    bool Open(Watchvideopopuptype temp);
    void EnableWatchvideoupgradepopup();
    void WatchvideoUpgradebuttonfunction();
    void Closebuttonfunction();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    bool ready_ = false;  // set up; deactivating it before then is no close
};
