/*
 * Judges the way out to the network from the system's own interface list, by interface flags and
 * name prefixes alone.
 */
#include "platform/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {

bool IsConnected(const ifaddrs& link) {
    const bool addressed =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    // Masking three flags and comparing with two demands up and running and rules out loopback in
    // a single test.
    return addressed && (link.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

bool IsModem(const std::string& name) { return name.starts_with("ww") || name.starts_with("rmnet"); }

}  // namespace

std::vector<std::string> ConnectedInterfaces() {
    std::vector<std::string> names;
    ifaddrs* first = nullptr;
    // On failure there is no list to free, and the empty result later reads as NotReachable.
    if (getifaddrs(&first) != 0) return names;
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if (IsConnected(*link)) names.emplace_back(link->ifa_name);
    freeifaddrs(first);
    return names;
}

Reachability NetworkReachability(const std::vector<std::string>& interfaces) {
    for (const std::string& name : interfaces)
        if (!IsModem(name)) return Reachability::LocalNetwork;
    // Reached only when no name lacks a modem prefix: "rmnet0" alone gives CarrierData, while
    // "rmnet0" with "wlan0" has already returned LocalNetwork.
    return interfaces.empty() ? Reachability::NotReachable : Reachability::CarrierData;
}

}  // namespace platform
