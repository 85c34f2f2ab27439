#pragma once
#include "weapon/Gunhandling.h"

/// The sniper rifle: fires one bullet every `DelayForShoot` seconds while the fire control is
/// held, reloads from the reserve with its clip animation, and looks through the scope.
class genericShooter : public Gunhandling {
    PRIMAL_COMPONENT(genericShooter)
  public:
    static void bindMethods(engine::MethodTable& t);

    static genericShooter* myScript;
    static bool isreloading;  // class-level: a reload cut off by the end of a mission resumes
    static float nextField;   // the view camera's target field of view

    void OnShoot() { canfire = true; }
    void Reload();
    void Reloadfinished();
    void Showclip();
    void doNormal();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  protected:
    float& nextFieldValue() override { return nextField; }
    void beginReload() override { Reload(); }

  private:
    void fireOne();
    void startUp();
};
