#pragma once
#include <string>
#include <vector>

namespace engine {
class ScriptInputSource;
}

namespace tools {

/// How one mission went for the bot, over all its tries.
struct MissionPlay {
    int mission = 0;
    bool won = false;
    std::string how;  // what ended the last try
    int tries = 0;
    int kills = 0;
    int headshots = 0;
    std::string timeleft;
    int reward = 0;
    int cashBefore = 0;
    int cashAfter = 0;
    int unlocked = 0;  // "Totalmissionsunlocked" after the last try
    int gun = 0;
};

/// Plays missions `first`..`last` in order through `input` alone, as a player would: taps the
/// menus' buttons, turns the view with drags and holds the fire button. It reads the game's
/// state only to decide what to do next. Call frame() once before every engine step.
class Autoplay {
  public:
    static constexpr int kTries = 5;

    Autoplay(engine::ScriptInputSource& input, int first, int last);
    void frame();
    bool finished() const { return finished_; }
    /// Every mission was won.
    bool allWon() const;
    const std::vector<MissionPlay>& missions() const { return played_; }

  private:
    enum class Aim { ProbeYaw, ProbePitch, Track };
    bool tap(const std::string& name);
    void menus();
    void mission();
    void hunt();
    void endOfTry(bool won);

    engine::ScriptInputSource& input_;
    int current_;
    int last_;
    bool finished_ = false;
    std::vector<MissionPlay> played_;
    double busyUntil_ = 0.0;  // unscaled seconds
    bool inMission_ = false;
    bool tryRecorded_ = false;
    bool buyTried_ = false;
    std::string lastOffer_;
    // Turning: degrees of view per pixel of drag, learnt at the start of each try.
    Aim aim_ = Aim::ProbeYaw;
    float probeFrom_ = 0.0f;
    float yawPerPixel_ = 0.0f, pitchPerPixel_ = 0.0f;
};

}  // namespace tools
