#pragma once
#include <filesystem>

namespace services {

/// Keeps a data directory to one running copy of the game: an flock on "primal-scope.lock"
/// in it, held for the life of this object and dropped by the kernel however the process
/// ends. Two copies writing one store would each write from the values they loaded and lose
/// the other's progress.
class ProfileLock {
  public:
    static constexpr const char* kFileName = "primal-scope.lock";
    enum class State {
        Held,     // this copy has the directory
        Busy,     // another copy has it
        Unlocked  // nothing could be locked (no such directory); the run goes on without
    };

    /// Tries to take the lock at once; never waits.
    explicit ProfileLock(const std::filesystem::path& dataDir);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    State state() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::Unlocked;
};

}  // namespace services
