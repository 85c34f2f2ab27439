#pragma once
#include <cstdint>

namespace testing_support {

/// A file layer under SQLite that wraps the system's and can misbehave on purpose: kill the
/// process at its Nth file operation, or refuse writes as a full disk does. Installed as the
/// default for every connection opened after install(); a process installs it once.
class FaultyVfs {
  public:
    static void install();
    /// Puts the system's file layer back as the default and stops counting.
    static void remove();

    /// From now on, count file operations (reads, writes, syncs, truncations, locks); the
    /// `n`th one (1-based) kills the process with SIGKILL before it happens (0: never). While
    /// counting, syncs do not reach the disk: a kill does not lose what the kernel holds.
    static void killAtOperation(std::int64_t n);
    /// Operations counted since killAtOperation was called.
    static std::int64_t operations();
    /// While on, every write to a file fails with SQLITE_FULL.
    static void setDiskFull(bool full);
};

}  // namespace testing_support
