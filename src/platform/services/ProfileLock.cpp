#include "platform/services/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/core/Log.h"

namespace services {

ProfileLock::ProfileLock(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kFileName;
    // A lock file that cannot be created (a read-only folder) may still exist to be locked;
    // failing that, the folder itself is locked, which needs no write access at all.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) fd_ = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        engine::Log::warning("------ cannot lock the data directory " + dataDir.string() + ": " +
                             std::strerror(errno) + "; a second copy would not be stopped");
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            state_ = State::Busy;
        } else {
            engine::Log::warning("------ cannot lock the data directory " + dataDir.string() +
                                 ": " + std::strerror(errno));
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Held;
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace services
