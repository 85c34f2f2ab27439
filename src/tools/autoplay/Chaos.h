#pragma once
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class ScriptInputSource;
}

namespace tools {

/// Random play for the first seconds of every page and mission: taps on whatever can be
/// pressed and anywhere on the screen, drags, and the keys the game reads, from a seeded
/// generator of its own (so the game's own random draws stay as they were).
class Chaos {
  public:
    Chaos(engine::ScriptInputSource& input, double seconds, std::uint32_t seed);

    /// Plays random input while `page` has been open for less than the chaos time since it was
    /// first seen in this try; true while it does (the plan waits).
    bool frame(const std::string& page);
    /// A new try of a mission: every page gets its random seconds again.
    void newTry() { seen_.clear(); }

  private:
    void act();
    /// One of the keys the game reads, at random.
    const char* randomKey();
    /// Puts a random key down, to stay down until letGo().
    void holdKey();
    /// Lifts whatever random input holds down: the finger, the keys, the mouse button.
    void letGo();

    engine::ScriptInputSource& input_;
    double seconds_;
    std::mt19937 random_;
    std::set<std::string> seen_;
    std::string page_;
    double pageSince_ = 0.0;
    int heldFinger_ = -1;  // a finger left down by a random drag, lifted later
    std::vector<const char*> heldKeys_;
    int heldMouse_ = -1;  // a mouse button held down
};

/// What is wrong with the saved progress ("Totalcash" below 0, "Gunsunlocked" not 30 characters
/// of 0 and 1, "Totalmissionsunlocked" outside 1..31), one line each; empty when it is sound.
std::vector<std::string> storeProblems();

}  // namespace tools
