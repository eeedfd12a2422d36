#include "core/tools/NetworkConnectionChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/tools/testing/DeviceFixture.h"
#include "engine/object/Lifetime.h"

namespace Orvanta::Core::Tools {
namespace {

using engine::NetworkReachability;
using engine::PingStatus;

class NetworkConnectionCheckerTest : public testing::DeviceFixture {
  protected:
    NetworkConnectionCheckerTest() {
        NetworkConnectionChecker::OnInternetConnected().Add([this] { events.push_back("connected"); });
        NetworkConnectionChecker::OnInternetDisconnected().Add([this] { events.push_back("disconnected"); });
        NetworkConnectionChecker::OnInternetChanged().Add([this] { events.push_back("changed"); });
    }

    void SetReachable(bool reachable) {
        device.network->SetReachability(reachable ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                  : NetworkReachability::NotReachable);
    }
    // Events seen since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    size_t Pings() const { return device.network->PingedAddresses().size(); }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(NetworkConnectionCheckerTest, ReachabilityChangesRaiseTheirEventsOnce) {
    EXPECT_TRUE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(TakeEvents(), (Events{"connected", "changed"}));
    EXPECT_TRUE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(TakeEvents(), Events{});

    SetReachable(false);
    EXPECT_FALSE(NetworkConnectionChecker::IsConnected()) << "read at the moment of the call";
    EXPECT_EQ(TakeEvents(), (Events{"disconnected", "changed"}));
    EXPECT_FALSE(NetworkConnectionChecker::IsConnectionReachable());
    EXPECT_EQ(TakeEvents(), Events{});

    SetReachable(true);
    EXPECT_TRUE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(TakeEvents(), (Events{"connected", "changed"}));
    EXPECT_TRUE(device.network->PingedAddresses().empty());
}

TEST_F(NetworkConnectionCheckerTest, TheLoopReadsTheReachabilityEverySecond) {
    NetworkConnectionChecker::Initialize(false);
    EXPECT_EQ(TakeEvents(), (Events{"connected", "changed"})) << "the loop's first check runs at once";
    SetReachable(false);
    Steps(4, 0.2f);
    EXPECT_EQ(TakeEvents(), Events{});
    Steps(2, 0.2f);
    EXPECT_EQ(TakeEvents(), (Events{"disconnected", "changed"}));
    Steps(10, 0.2f);
    EXPECT_EQ(TakeEvents(), Events{});
}

TEST_F(NetworkConnectionCheckerTest, InPingModeTheFlagIsFalseUntilAPingSucceeds) {
    device.network->SetPingAnswer(PingStatus::Pending);
    NetworkConnectionChecker::Configure({.PingAddress = "1.1.1.1"});
    NetworkConnectionChecker::SetInterCheckByPing(true);
    EXPECT_FALSE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(device.network->PingedAddresses(), std::vector<std::string>{"1.1.1.1"});

    device.network->CompletePendingPings(PingStatus::Success);
    EXPECT_FALSE(NetworkConnectionChecker::IsConnected()) << "the reply is seen in the next frame";
    Step();
    EXPECT_TRUE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(TakeEvents(), (Events{"connected", "changed"}));
}

TEST_F(NetworkConnectionCheckerTest, APingCheckOnADeviceWithoutNetworkSendsNoPing) {
    NetworkConnectionChecker::SetConnectionResult(true);
    TakeEvents();
    SetReachable(false);
    NetworkConnectionChecker::SetInterCheckByPing(true);
    EXPECT_FALSE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(TakeEvents(), (Events{"disconnected", "changed"}));
    EXPECT_EQ(Pings(), 0u);
}

TEST_F(NetworkConnectionCheckerTest, FailedPingsAreRetriedUpToTenTimes) {
    device.network->SetPingAnswer(PingStatus::Failed);
    NetworkConnectionChecker::SetInterCheckByPing(true);
    EXPECT_EQ(Pings(), 10u) << "a failed attempt starts the next at once";
    EXPECT_FALSE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(device.network->PingedAddresses().front(), "8.8.8.8");

    device.network->SetPingAnswer(PingStatus::Success);
    Steps(12, 0.25f);
    EXPECT_EQ(Pings(), 11u) << "the next check, 3 seconds later, succeeds at its first attempt";
    EXPECT_TRUE(NetworkConnectionChecker::IsConnected());
}

TEST_F(NetworkConnectionCheckerTest, AnUnansweredPingIsGivenUpAfterTwoSecondsAndChecksDoNotOverlap) {
    device.network->SetPingAnswer(PingStatus::Pending);
    NetworkConnectionChecker::SetInterCheckByPing(true);
    Steps(7, 0.25f);  // 1.75 s
    EXPECT_EQ(Pings(), 1u);
    Step(0.25f);  // 2.0 s
    EXPECT_EQ(Pings(), 2u);
    // The loop asks for a check every 3 seconds; the running one ends after 10 attempts, at 20 seconds.
    Steps(74, 0.25f);  // 20.5 s
    EXPECT_EQ(Pings(), 10u);
    EXPECT_FALSE(NetworkConnectionChecker::IsConnected());
    Steps(4, 0.25f);  // 21.5 s
    EXPECT_EQ(Pings(), 11u);
    EXPECT_EQ(TakeEvents(), Events{});
}

TEST_F(NetworkConnectionCheckerTest, ADestroyedCheckerIsReplacedAndItsRunningPingCheckForgotten) {
    device.network->SetPingAnswer(PingStatus::Pending);
    NetworkConnectionChecker::SetInterCheckByPing(true);
    auto* checker = app->Scenes().FindObjectOfType<NetworkConnectionChecker>();
    ASSERT_NE(checker, nullptr);
    engine::Destroy(checker->GetGameObject());
    EXPECT_EQ(Pings(), 1u);

    device.network->SetPingAnswer(PingStatus::Success);
    EXPECT_TRUE(NetworkConnectionChecker::IsConnected());
    EXPECT_EQ(Pings(), 2u) << "the new checker's first check pings";
    EXPECT_NE(app->Scenes().FindObjectOfType<NetworkConnectionChecker>(), nullptr);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
