#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"

/// The come-back reminder: each trip to the background replaces the pending reminder with one
/// due some hours later. Lives beside the game manager for the whole run.
class Notifynow : public engine::Behaviour {
    PRIMAL_COMPONENT(Notifynow)
  public:
    static void bindMethods(engine::MethodTable& t);

    static Notifynow* Instance;

    std::string content = "Open now and play game!";
    std::vector<std::string> Allnotificaiontexts;  // indexed by the reminder index
    std::array<int, 5> AllTimervalueinhrs{3, 24, 48, 72, 120};
    int Timervalueinhrs = 10;
    int Notificationindexvalue = 0;
    /// The title the reminder shows: the game's name.
    std::string Title = "Primal Scope";

    void CheckNotificationsnow();

    void awake() override;
    void onApplicationPause(bool paused) override;
    /// Once a real second, shows the reminders that came due while the game ran on in the
    /// background.
    void update() override;
    void onDestroy() override;

  private:
    double lastLook_ = -1.0;
};
