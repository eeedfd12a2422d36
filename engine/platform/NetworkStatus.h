#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class PingStatus { Pending, Success, Failed };

// One echo request in flight. Its status is polled (once a frame); it fails when no reply came within its
// time limit or it could not be sent. Destroying it cancels it.
class IPing {
  public:
    virtual ~IPing() = default;
    virtual PingStatus Status() = 0;
};

class INetworkStatus {
  public:
    virtual ~INetworkStatus() = default;
    // How the internet would be reached now, as the device reports it; no request is made.
    virtual NetworkReachability Reachability() const = 0;
    // Sends an echo request to an IPv4 address given as text.
    virtual std::unique_ptr<IPing> StartPing(const std::string& address,
                                             std::chrono::milliseconds timeout) = 0;
};

// This machine: reachable through the local network while an interface other than loopback is up with an
// address; pings are ICMP echo requests over an unprivileged datagram socket, which fail where the system
// does not allow those (net.ipv4.ping_group_range).
class DesktopNetworkStatus final : public INetworkStatus {
  public:
    NetworkReachability Reachability() const override;
    std::unique_ptr<IPing> StartPing(const std::string& address, std::chrono::milliseconds timeout) override;
};

}  // namespace engine
