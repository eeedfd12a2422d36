#pragma once

#include <map>
#include <string>

#include "engine/testing/AppFixture.h"

namespace Orvanta::AdsEngine::testing {

// An App on the manual clock with the main-thread dispatcher, for the ad engine's parts.
class AdsEngineFixture : public engine::testing::AppFixture {
  protected:
    AdsEngineFixture();

    // The engine's remote defaults registered, then the values fetched and activated.
    void FetchRemote(std::map<std::string, std::string> values = {});
    // Lets that many seconds pass, ten frames a second.
    void Wait(double seconds);
};

}  // namespace Orvanta::AdsEngine::testing
