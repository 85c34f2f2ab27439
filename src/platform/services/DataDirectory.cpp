#include "platform/services/DataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/engine/core/Log.h"

namespace services {

namespace {

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

std::filesystem::path dataDirectory(const std::optional<std::string>& overrideDir) {
    if (overrideDir && !overrideDir->empty()) return *overrideDir;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "primal-scope";
    return homeDirectory() / ".local" / "share" / "primal-scope";
}

bool ensureDirectory(const std::filesystem::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    if (dir.has_parent_path() && dir.parent_path() != dir && !ensureDirectory(dir.parent_path()))
        return false;
    // mkdir, not std::filesystem: the mode is applied at creation, with no window in which
    // the folder is readable by others.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        engine::Log::error("------ cannot create the data directory " + dir.string() + ": " +
                           std::strerror(errno));
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        engine::Log::error("------ " + dir.string() + " exists but is not a directory");
        return false;
    }
    return true;
}

}  // namespace services
