#pragma once

#include <map>
#include <string>

#include "core/tools/testing/DeviceFixture.h"

namespace Orvanta::AdsEngine::testing {

// An online phone on the manual clock with the main-thread dispatcher, for the ad engine's parts.
class AdsEngineFixture : public Core::Tools::testing::DeviceFixture {
  protected:
    AdsEngineFixture();

    // The core module's, the ads module's and the engine's remote defaults registered, then the values fetched and activated.
    void FetchRemote(std::map<std::string, std::string> values = {});
    // Lets that many seconds pass, ten frames a second.
    void Wait(double seconds);
    void SetOnline(bool online);
};

}  // namespace Orvanta::AdsEngine::testing
