#pragma once
#include "platform/engine/core/Ref.h"
#include "weapon/Gunhandling.h"

namespace engine {
class Animator;
}

/// The assault rifle: fires about ten bullets a second while the fire control is held, its
/// animator's "AnimCount" running idle (0), firing (1), reloading (2) and magazine in (3); a
/// fixed 1.35 s reload refills the magazine from the reserve.
class GenericShooter_Assault : public Gunhandling {
    PRIMAL_COMPONENT(GenericShooter_Assault)
  public:
    static void bindMethods(engine::MethodTable& t);

    bool isreloading = false;
    float nextField = 0.0f;
    bool Is_Fire = false;
    bool Is_ReadyShoot = false;
    engine::Ref<engine::Animator> gunAnimator;  // carries "AnimCount"

    void OnShoot() { Is_ReadyShoot = true; }
    void CheckFire(bool on);
    void AnimExit();
    void ReloadClip();
    void Reloadfinished();
    void Showclip();
    void Reload();
    void doNormal();

    int AnimCount() const;

    void start() override;
    void update() override;

  protected:
    float& nextFieldValue() override { return nextField; }
    void beginReload() override { Reload(); }

  private:
    void setAnimCount(int value);
    int animCount_ = 0;  // kept when the gun has no animator
    void fireOne();
};
