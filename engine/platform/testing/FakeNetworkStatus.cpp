/*
 * Plays a network whose reachability and ping results come from the test. StartPing gives out
 * pings that read a status of their own under the fake's mutex, and the fake remembers the pending
 * ones through weak pointers. CompletePendingPings later writes the result into those whose ping
 * still exists.
 */
#include "engine/platform/testing/FakeNetworkStatus.h"

namespace engine {
namespace {

class FakePing final : public IPing {
  public:
    FakePing(std::shared_ptr<std::mutex> mutex, std::shared_ptr<PingStatus> status)
        : _mutex(std::move(mutex)), _status(std::move(status)) {}
    PingStatus Status() override {
        std::lock_guard lock(*_mutex);
        return *_status;
    }

  private:
    std::shared_ptr<std::mutex> _mutex;
    std::shared_ptr<PingStatus> _status;
};

}  // namespace

NetworkReachability FakeNetworkStatus::Reachability() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->reachability;
}

// The timeout is ignored: a pending ping ends only through CompletePendingPings.
std::unique_ptr<IPing> FakeNetworkStatus::StartPing(const std::string& address, std::chrono::milliseconds) {
    std::lock_guard lock(_shared->mutex);
    _shared->addresses.push_back(address);
    // Each ping copies the answer of this moment, so a later SetPingAnswer affects new pings only.
    auto status = std::make_shared<PingStatus>(_shared->answer);
    if (*status == PingStatus::Pending)
        _shared->pending.push_back(status);
    // The ping shares the fake's mutex through an aliasing pointer, so it may outlive the fake.
    return std::make_unique<FakePing>(std::shared_ptr<std::mutex>(_shared, &_shared->mutex), status);
}

void FakeNetworkStatus::SetReachability(NetworkReachability reachability) {
    std::lock_guard lock(_shared->mutex);
    _shared->reachability = reachability;
}

void FakeNetworkStatus::SetPingAnswer(PingStatus answer) {
    std::lock_guard lock(_shared->mutex);
    _shared->answer = answer;
}

// Reaches each pending ping once, since the list is emptied after. Completing with Pending
// therefore leaves those pings pending for good.
void FakeNetworkStatus::CompletePendingPings(PingStatus status) {
    std::lock_guard lock(_shared->mutex);
    for (const auto& weak : _shared->pending) {
        if (auto ping = weak.lock())
            *ping = status;
    }
    _shared->pending.clear();
}

std::vector<std::string> FakeNetworkStatus::PingedAddresses() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->addresses;
}

}  // namespace engine
