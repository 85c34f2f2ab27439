#pragma once
#include <array>
#include <functional>
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Image.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class UiImage;
}  // namespace engine

/// The free gift after every third won mission: three covered packs; the prize is drawn when
/// the player taps one, the tapped pack is made to hold it, the covers come off and the pack
/// comes to the centre. 1000 cash, 2000 cash or the first gun not yet owned.
class Freegiftpopup : public engine::Behaviour {
    PRIMAL_COMPONENT(Freegiftpopup)
  public:
    static void bindMethods(engine::MethodTable& t);

    enum Prize { Cashsmall = 0, Cashlarge = 1, Gunprize = 2 };
    static constexpr int kSmallCash = 1000;
    static constexpr int kLargeCash = 2000;

    std::array<engine::Ref<engine::SceneObject>, 3> Allpacks;  // the pack slots, 0..2
    // The prize looks by prize number; set i starts as the content of pack i.
    std::array<engine::Ref<engine::SceneObject>, 3> Allsets;
    std::array<engine::Ref<engine::UiImage>, 3> Allcoverimages;
    engine::Ref<engine::UiImage> Gunimg;  // the gun picture inside set 2
    std::shared_ptr<const engine::Image> Assignsprite;
    /// The picture folder: gun pictures by gun number counted from 1 (scene data).
    std::function<std::shared_ptr<const engine::Image>(int)> Gunsimages;
    int Guninxednum = -1;  // the gun that can be won; -1 when every gun is owned
    bool Checkbuttonnow = false;
    int showpacknumber = 0;  // the drawn prize
    int showsetnumber = 0;   // the tapped pack
    engine::Ref<engine::SceneObject> Coineffect;
    engine::Ref<engine::SceneObject> Blackscreen;
    /// Seconds of the popup's entrance before the packs take a tap.
    float Introseconds = 0.6f;

    // Optional sounds: on opening, on the tap, on the reveal.
    engine::Ref<engine::AudioSource> Soundsource;
    std::shared_ptr<engine::AudioClip> Opensound;
    std::shared_ptr<engine::AudioClip> Picksound;
    std::shared_ptr<engine::AudioClip> Rewardsound;

    /// The prize of a draw `r` in 1..99: 1000 cash up to 50, 2000 cash up to 96, else the gun.
    static int Prizeof(int r);
    /// Draws a prize; the gun only when `gunLeft`.
    static int Drawprize(bool gunLeft);

    void Enablebuttonnow();
    void CheckButtonfunc(int Number);
    void Disableallcoverimages();
    void Showfinalcollectedreward();
    void GotoMenu();

    void onEnable() override;

  private:
    void play(const std::shared_ptr<engine::AudioClip>& clip);
    bool picked_ = false;
};
