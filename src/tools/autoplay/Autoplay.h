#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/Aim.h"
#include "tools/autoplay/Quarry.h"

namespace engine {
class ScriptInputSource;
}

namespace tools {

class Chaos;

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
    int shots = 0;         // fired in the last try
    double seconds = 0.0;  // game time of the last try, from the theme scene's start
};

/// Plays missions `first`..`last` in order through `input` alone, as a player would: taps the
/// menus' buttons, turns the view with a finger, zooms, uses the x-ray lens, fires, walks with
/// the keys. It reads the game's state only to decide what to do next. Call frame() once
/// before every engine step.
class Autoplay {
  public:
    static constexpr int kTries = 5;
    /// Videos for more time the bot takes in one try before it lets the time run out.
    static constexpr int kTimeVideos = 3;
    /// A mission's opening (a tutorial that asks for one control at a time, say): asked every
    /// frame of the mission's play before the hunt, it acts through the bot's input and
    /// returns true while it still has the controls; false hands them to the hunt.
    using Opening = std::function<bool(Autoplay&)>;

    Autoplay(engine::ScriptInputSource& input, int first, int last);
    ~Autoplay();

    void frame();
    bool finished() const { return finished_; }
    /// Every mission was won.
    bool allWon() const;
    const std::vector<MissionPlay>& missions() const { return played_; }

    /// The first `seconds` of every page and mission get random input instead of the plan.
    void setChaos(double seconds, std::uint32_t seed);
    /// Plays at a player's pace instead of as fast as sure shots allow: it reacts 0.5 s after
    /// choosing what to shoot, drags at a finger's speed and lets the view settle, and fires
    /// once the mark has been on the part for 0.3 s. What mission times should allow for.
    void setHumanPace(bool human);
    void setOpening(int mission, Opening opening) { openings_[mission] = std::move(opening); }

    // For openings: the bot's hands.
    engine::ScriptInputSource& input() { return input_; }
    Aim& aim() { return aim_; }
    /// Taps the UI object named `name` if it is on screen; the bot then waits `wait` seconds.
    bool tap(const std::string& name, double wait = 0.15);

  private:
    void menus();
    void armoury();
    void mission();
    void observe();
    void beginTry();
    void hunt();
    void fire();
    void walk(bool on);
    void endOfTry(bool won);
    std::string pageKey() const;

    engine::ScriptInputSource& input_;
    int current_;
    int last_;
    bool finished_ = false;
    std::vector<MissionPlay> played_;
    std::map<int, Opening> openings_;
    std::unique_ptr<Chaos> chaos_;
    double busyUntil_ = 0.0;  // unscaled seconds

    // Armoury
    int armouryTaps_ = 0;
    bool bought_ = false;

    // One try of a mission.
    bool inMission_ = false;
    bool tryCounts_ = false;  // the mission open is the one being played
    bool tryRecorded_ = false;
    std::string lastOffer_;
    bool offerUp_ = false, resultUp_ = false;  // as seen on the last frame
    bool failedFromOffer_ = false;
    int timeOffers_ = 0;  // continue pages for time in this try  // the result came straight from
                          // the continue page
    double tryStart_ = 0.0;

    // The hunt.
    Aim aim_;
    QuarryPicker picker_;
    std::optional<Quarry> quarry_;
    int holdFrames_ = 0;  // the view keeps still while a control is tapped
    double lastZoomTap_ = -10.0;
    double unseenSince_ = -1.0;  // the quarry has been out of sight since then
    bool human_ = false;
    double quarrySince_ = 0.0;  // when the quarry in hand was chosen
    double markSince_ = -1.0;   // since when a shot would have landed
    bool walking_ = false;
    glm::vec3 walkFrom_{0.0f};
    double walkCheck_ = 0.0;
    int strafe_ = 0;
};

}  // namespace tools
