#pragma once

#include <string>
#include <tuple>

#include "engine/event/Event.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/Component.h"
#include "engine/tasks/Routine.h"

namespace Orvanta::Core::Tools {

// The settings of the connectivity check: the address the ping mode pings, a well-known public DNS server.
struct NetworkConnectionCheckerConfig {
    std::string PingAddress = "8.8.8.8";

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"PingAddress", &NetworkConnectionCheckerConfig::PingAddress}};
    }
};

// Whether the internet is reachable, kept as a flag with events on its changes. The checking loop runs on
// the persistent "NetworkConnectionChecker" object: every second it reads the device's reachability, or, in
// ping mode, every 3 seconds it pings the configured address (up to 10 attempts of 2 seconds each). The
// device is the App's platform network. A static facade over the current App's state. Main thread only.
class NetworkConnectionChecker : public engine::Component {
  public:
    // In reachability mode the device's report now; in ping mode the result of the last ping check (false
    // until one succeeded). Makes the checker when there is none.
    static bool IsConnected();
    // Stores whether the device reports any way to reach the internet, and returns it.
    static bool IsConnectionReachable();
    static void CheckInstance();
    // Keeps the loop running, and makes the checker in the given mode when there is none.
    static void Initialize(bool isCheckByPing);
    static void SetInterCheckByPing(bool isCheckByPing);
    // Stores the result; a change raises OnInternetConnected or OnInternetDisconnected, then
    // OnInternetChanged.
    static void SetConnectionResult(bool isConnected);
    static void Configure(NetworkConnectionCheckerConfig config);

    static engine::Event<>& OnInternetConnected();
    static engine::Event<>& OnInternetDisconnected();
    static engine::Event<>& OnInternetChanged();

  protected:
    void OnDestroy() override;

  private:
    engine::Routine CheckingLoop();
    engine::Routine PingCheck();
};

}  // namespace Orvanta::Core::Tools
