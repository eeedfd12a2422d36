/*
 * Checks the desktop network service against real sockets and the fake one against scripted
 * answers. A ping is started with an address and a timeout, then its status is polled through the
 * returned object until it leaves Pending. The loopback test depends on the machine's rights and
 * skips itself where they are missing.
 */
#include "engine/platform/NetworkStatus.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/testing/FakeNetworkStatus.h"

namespace engine {
namespace {

// Opens the kind of socket an unprivileged ICMP echo uses and closes it again, since Linux may
// refuse it to the user's group.
bool SystemAllowsPings() {
    const int probe = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (probe < 0)
        return false;
    close(probe);
    return true;
}

TEST(DesktopNetworkStatusTest, PingOfAnInvalidAddressFailsAtOnce) {
    DesktopNetworkStatus network;
    // The status is read straight after the start, with no polling, so the failure must be there
    // already.
    EXPECT_EQ(network.StartPing("not an address", std::chrono::milliseconds(2000))->Status(),
              PingStatus::Failed);
}

TEST(DesktopNetworkStatusTest, PingsTheLoopbackAddress) {
    if (!SystemAllowsPings())
        GTEST_SKIP() << "this system does not allow unprivileged pings";
    DesktopNetworkStatus network;
    const auto ping = network.StartPing("127.0.0.1", std::chrono::milliseconds(2000));
    PingStatus status;
    // Polls without sleeping; the loop ends only when the ping reports an outcome.
    while ((status = ping->Status()) == PingStatus::Pending) {
    }
    EXPECT_EQ(status, PingStatus::Success);
}

TEST(FakeNetworkStatusTest, PingsAnswerAsTheTestSays) {
    FakeNetworkStatus network;
    EXPECT_EQ(network.StartPing("8.8.8.8", std::chrono::milliseconds(2000))->Status(), PingStatus::Success);

    network.SetPingAnswer(PingStatus::Pending);
    const auto first = network.StartPing("1.1.1.1", std::chrono::milliseconds(2000));
    auto cancelled = network.StartPing("1.1.1.1", std::chrono::milliseconds(2000));
    EXPECT_EQ(first->Status(), PingStatus::Pending);
    // Dropping the handle before the pending pings complete checks that completion copes with a
    // ping that is gone; its address still counts in the list below.
    cancelled.reset();
    network.CompletePendingPings(PingStatus::Failed);
    EXPECT_EQ(first->Status(), PingStatus::Failed);
    EXPECT_EQ(network.PingedAddresses(), (std::vector<std::string>{"8.8.8.8", "1.1.1.1", "1.1.1.1"}));

    network.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(network.Reachability(), NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace engine
