#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/testing/RestartFixture.h"

namespace Orvanta::Gameplay::testing {

// A restartable App with the remote configuration the balances read: the core module's defaults and the
// game's hint keys ("freeHints" 5, "freeFiftyFifty" 3), over a remote service whose values a test sets.
class EconomyFixture : public engine::testing::RestartFixture {
  protected:
    // What the service delivers at the next fetch; each run starts with none.
    static void SetServiceValues(std::map<std::string, std::string> values);
    // Up to the point where reads work; the fetch is then still on its way.
    void StartRemoteConfiguration();
    void FinishFetch();
    // The stored preference integer under the key, or nothing.
    static std::optional<int> StoredInt(const std::string& key);
};

}  // namespace Orvanta::Gameplay::testing
