#include "platform/net/reachability.h"

#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace {

Static<std::optional<Reachability>> simulated;

bool IsConnected(const ifaddrs& link) {
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) {
        return false;
    }
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

Reachability FromInterfaces() {
    ifaddrs* links = nullptr;
    // When the system will not say, a request is the best way to find out.
    if (getifaddrs(&links) != 0) return Reachability::LocalNetwork;

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        best = std::max(
            best, IsModem(link->ifa_name) ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    freeifaddrs(links);
    return best;
}

}  // namespace

Reachability Network::reachability() {
    if (*simulated) return **simulated;
    return Time::isSimulated() ? Reachability::LocalNetwork : FromInterfaces();
}

void Network::Simulate(std::optional<Reachability> reachability) {
    *simulated = reachability;
}

bool Network::isSimulatedOffline() {
    return *simulated == Reachability::NotReachable;
}
