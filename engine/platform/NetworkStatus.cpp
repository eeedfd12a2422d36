/*
 * Reports whether the machine has a usable network interface and sends single ICMP echo requests.
 * A ping is sent in its constructor and then advanced only by polling Status, without a thread or
 * a blocking wait. Its socket lives as long as the ping object.
 */
#include "engine/platform/NetworkStatus.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace engine {
namespace {

class IcmpPing final : public IPing {
  public:
    // The status starts as Failed and turns Pending only after a complete send, so each early
    // return leaves a ping that has already failed. The time limit counts from construction.
    IcmpPing(const std::string& address, std::chrono::milliseconds timeout)
        : _deadline(std::chrono::steady_clock::now() + timeout) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        // Accepts numeric IPv4 text only; a host name is not looked up and fails the ping.
        if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
            return;
        _socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (_socket < 0)
            return;
        // The kernel fills in the identifier and the checksum of an echo request on a datagram socket.
        icmphdr request{};
        request.type = ICMP_ECHO;
        request.un.echo.sequence = htons(1);
        if (sendto(_socket, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target),
                   sizeof target) == static_cast<ssize_t>(sizeof request)) {
            _status = PingStatus::Pending;
        }
    }

    ~IcmpPing() override {
        if (_socket >= 0)
            close(_socket);
    }

    PingStatus Status() override {
        // Success and Failed are final: later polls return them without touching the socket.
        if (_status != PingStatus::Pending)
            return _status;
        icmphdr reply{};
        // Drains what has arrived, passing over other ICMP messages. The socket does not block, so
        // recv returns -1 once nothing is waiting and the loop ends.
        while (recv(_socket, &reply, sizeof reply, 0) >= static_cast<ssize_t>(sizeof reply)) {
            if (reply.type == ICMP_ECHOREPLY)
                return _status = PingStatus::Success;
        }
        // Checked after the socket, so a reply already waiting counts as success even if the poll
        // comes after the deadline.
        if (std::chrono::steady_clock::now() >= _deadline)
            _status = PingStatus::Failed;
        return _status;
    }

  private:
    int _socket = -1;
    PingStatus _status = PingStatus::Failed;
    std::chrono::steady_clock::time_point _deadline;
};

}  // namespace

NetworkReachability DesktopNetworkStatus::Reachability() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // getifaddrs may list an interface with no address, so the pointer is tested before its
        // family is read.
        const bool hasAddress = entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET ||
                                                               entry->ifa_addr->sa_family == AF_INET6);
        reachable = hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // The loop ends through its condition and not by returning, so the list is freed on both
    // outcomes.
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::unique_ptr<IPing> DesktopNetworkStatus::StartPing(const std::string& address,
                                                       std::chrono::milliseconds timeout) {
    return std::make_unique<IcmpPing>(address, timeout);
}

}  // namespace engine
