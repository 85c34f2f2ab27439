#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

/// The start-up splash: shown full screen for about two seconds of real time, not
/// cancellable, then `onDone` runs on the main thread at the start of a frame. Subclasses
/// decide what is shown; the timing is the same everywhere, the headless runner included.
class SplashVideo {
  public:
    static constexpr double kDurationSeconds = 2.0;

    virtual ~SplashVideo() = default;

    /// Plays the splash `name`; calls `onDone` once, when it has ended. A play while one is
    /// showing is not shown: its `onDone` runs when the current one ends.
    void play(const std::string& name, std::function<void()> onDone);
    /// True from play() until the splash has ended.
    bool playing() const { return playing_; }

    /// Makes `splash` the current one (nullptr: back to the desktop card).
    static void install(std::shared_ptr<SplashVideo> splash);
    /// The current splash; the generated card unless another was installed.
    static SplashVideo& current();
    /// Ends a showing splash without calling anyone back (a new run starts; the old
    /// callbacks belong to objects that are gone). StaticState::resetAll() does this.
    void reset();

  protected:
    virtual void show(const std::string& name) = 0;
    virtual void hide() = 0;

  private:
    void finish();

    bool playing_ = false;
    std::vector<std::function<void()>> waiting_;
    // Bumped by reset() and at destruction, so a pending end from an older play is ignored.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace services
