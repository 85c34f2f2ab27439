#pragma once
#include <optional>
#include <string_view>

namespace services {

/// Whether the internet is reachable, as the platform reports it: a setting that is either
/// fixed (tests, or a player who wants the game offline) or, in Auto, a look at the network
/// interfaces. No server is contacted. Main thread only.
class Reachability {
  public:
    enum class Mode { Auto, Reachable, Unreachable };

    static void setMode(Mode mode);
    static Mode mode();
    /// "auto", "on"/"reachable", "off"/"unreachable"; nullopt for anything else.
    static std::optional<Mode> parseMode(std::string_view text);
    /// The setting's answer; in Auto, whether some network interface is up.
    static bool isReachable();
    /// True when an interface other than loopback is up and running with an IPv4 address or
    /// a routable IPv6 address.
    static bool anyNetworkInterfaceUp();
};

}  // namespace services
