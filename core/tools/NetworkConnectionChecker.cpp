#include "core/tools/NetworkConnectionChecker.h"

#include <chrono>
#include <memory>

#include "core/tools/PersistentService.h"
#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/platform/NetworkStatus.h"

namespace Orvanta::Core::Tools {
namespace {

constexpr float kReachabilityPause = 1.0f;
constexpr float kPingPause = 3.0f;
constexpr int kPingAttempts = 10;
constexpr std::chrono::milliseconds kPingTimeout{2000};
constexpr double kPingWait = 2.0;

struct CheckerState {
    engine::Ref<NetworkConnectionChecker> instance;
    engine::Event<> onInternetConnected;
    engine::Event<> onInternetDisconnected;
    engine::Event<> onInternetChanged;
    bool isConnected = false;
    bool isCheckByPing = false;
    bool isWorking = false;
    bool isPingWorking = false;
    NetworkConnectionCheckerConfig config;
};

CheckerState& State() {
    return ServiceState<CheckerState>();
}

engine::INetworkStatus& Network() {
    return *engine::App::Current().GetPlatform().network;
}

bool IsReachable() {
    return Network().Reachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

bool NetworkConnectionChecker::IsConnected() {
    CheckInstance();
    if (State().isCheckByPing)
        return State().isConnected;
    return IsConnectionReachable();
}

bool NetworkConnectionChecker::IsConnectionReachable() {
    SetConnectionResult(IsReachable());
    return State().isConnected;
}

void NetworkConnectionChecker::CheckInstance() {
    CheckerState& state = State();
    if (!state.instance)
        Initialize(state.isCheckByPing);
}

void NetworkConnectionChecker::Initialize(bool isCheckByPing) {
    CheckerState& state = State();
    state.isWorking = true;
    if (state.instance)
        return;
    state.instance = CreatePersistentComponent<NetworkConnectionChecker>("NetworkConnectionChecker");
    state.isCheckByPing = isCheckByPing;
    state.instance->StartCoroutine(state.instance->CheckingLoop());
}

void NetworkConnectionChecker::SetInterCheckByPing(bool isCheckByPing) {
    State().isCheckByPing = isCheckByPing;
    CheckInstance();
}

void NetworkConnectionChecker::SetConnectionResult(bool isConnected) {
    CheckerState& state = State();
    if (state.isConnected == isConnected)
        return;
    state.isConnected = isConnected;
    (isConnected ? state.onInternetConnected : state.onInternetDisconnected).Invoke();
    state.onInternetChanged.Invoke();
}

void NetworkConnectionChecker::Configure(NetworkConnectionCheckerConfig config) {
    State().config = std::move(config);
}

engine::Event<>& NetworkConnectionChecker::OnInternetConnected() {
    return State().onInternetConnected;
}

engine::Event<>& NetworkConnectionChecker::OnInternetDisconnected() {
    return State().onInternetDisconnected;
}

engine::Event<>& NetworkConnectionChecker::OnInternetChanged() {
    return State().onInternetChanged;
}

void NetworkConnectionChecker::OnDestroy() {
    CheckerState& state = State();
    state.isWorking = false;
    // The engine stops this component's routines, a running ping check among them: let the next checker's
    // checks start.
    state.isPingWorking = false;
}

engine::Routine NetworkConnectionChecker::CheckingLoop() {
    while (State().isWorking) {
        if (State().isCheckByPing)
            StartCoroutine(PingCheck());
        else
            IsConnectionReachable();
        co_yield engine::yield::WaitForSecondsRealtime{State().isCheckByPing ? kPingPause
                                                                             : kReachabilityPause};
    }
}

engine::Routine NetworkConnectionChecker::PingCheck() {
    CheckerState& state = State();
    if (state.isPingWorking)
        co_return;
    state.isPingWorking = true;
    bool result = false;
    for (int attempt = 0; attempt < kPingAttempts && IsReachable(); ++attempt) {
        std::unique_ptr<engine::IPing> ping = Network().StartPing(state.config.PingAddress, kPingTimeout);
        const double deadline = engine::Time::RealtimeSinceStartup() + kPingWait;
        while (ping->Status() == engine::PingStatus::Pending &&
               engine::Time::RealtimeSinceStartup() < deadline)
            co_yield nullptr;
        if (ping->Status() == engine::PingStatus::Success) {
            result = true;
            break;
        }
    }
    state.isPingWorking = false;
    SetConnectionResult(result);
}

}  // namespace Orvanta::Core::Tools
