/*
 * Answers whether the network counts as reachable, from one shared mode that the static reset
 * returns to Auto. The two fixed modes answer directly; Auto walks the system's interface list
 * until one address qualifies.
 */
#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "platform/engine/core/StaticState.h"

namespace services {

namespace {
Reachability::Mode current = Reachability::Mode::Auto;
}

PRIMAL_STATIC_RESET(Reachability, current = Reachability::Mode::Auto);

void Reachability::setMode(Mode mode) {
    current = mode;
}
Reachability::Mode Reachability::mode() {
    return current;
}

// Matching is exact and case-sensitive, so "On" yields nullopt.
std::optional<Reachability::Mode> Reachability::parseMode(std::string_view text) {
    if (text == "auto") return Mode::Auto;
    if (text == "on" || text == "reachable") return Mode::Reachable;
    if (text == "off" || text == "unreachable") return Mode::Unreachable;
    return std::nullopt;
}

bool Reachability::isReachable() {
    switch (current) {
        case Mode::Reachable:
            return true;
        case Mode::Unreachable:
            return false;
        case Mode::Auto:
            break;
    }
    return anyNetworkInterfaceUp();
}

bool Reachability::anyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    // A failed query counts as no network.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // getifaddrs can list an interface without an address, and the family checks below read
        // through that pointer.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
        if (a->ifa_addr->sa_family == AF_INET) up = true;
        if (a->ifa_addr->sa_family == AF_INET6) {
            // A link-local address alone reaches only the local segment.
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            // A link-local address leaves up false, so the search moves on to the next entry.
            up = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);
        }
    }
    // The list is allocated by getifaddrs and must be freed here, after the last read of its
    // entries.
    freeifaddrs(list);
    return up;
}

}  // namespace services
