/*
 * Answers whether any interface other than the loopback one is up, running and has an IPv4 or IPv6
 * address, by walking the system's interface list. A value set for tests in fixedAnswer is
 * returned instead, and the walk is skipped.
 */
#include "platform/NetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace NetworkStatus {

namespace {

std::optional<bool> fixedAnswer;

} // namespace

bool IsConnected() {
    if (fixedAnswer)
        return *fixedAnswer;
    ifaddrs* interfaces = nullptr;
    // When the interface list cannot be read, the answer is not connected.
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An entry without an address counts as AF_UNSPEC and so never qualifies.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        connected = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) &&
                    (family == AF_INET || family == AF_INET6);
    }
    // Reached on every path after getifaddrs succeeded, including an early stop at the first
    // qualifying entry.
    freeifaddrs(interfaces);
    return connected;
}

void SetConnectedForTesting(std::optional<bool> connected) {
    fixedAnswer = connected;
}

} // namespace NetworkStatus
