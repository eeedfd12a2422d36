#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/NetworkStatus.h"

namespace engine {

// A network a test sets: its reachability, and how pings end. Pings answer with `PingAnswer()` at once, or,
// while that is Pending, stay pending until CompletePendingPings.
class FakeNetworkStatus final : public INetworkStatus {
  public:
    NetworkReachability Reachability() const override;
    std::unique_ptr<IPing> StartPing(const std::string& address, std::chrono::milliseconds timeout) override;

    void SetReachability(NetworkReachability reachability);
    void SetPingAnswer(PingStatus answer);
    void CompletePendingPings(PingStatus status);
    // Addresses of every ping started, in order.
    std::vector<std::string> PingedAddresses() const;

  private:
    struct Shared {
        std::mutex mutex;
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        PingStatus answer = PingStatus::Success;
        std::vector<std::string> addresses;
        std::vector<std::weak_ptr<PingStatus>> pending;
    };
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace engine
