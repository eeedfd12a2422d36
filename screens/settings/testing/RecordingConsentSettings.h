#pragma once

#include <functional>
#include <vector>

#include "screens/settings/IConsentSettings.h"

namespace Client::Scripts::Game::testing {

// A consent platform for tests: the region is the test's, and each form asked for is kept with its action.
class RecordingConsentSettings final : public IConsentSettings {
  public:
    bool IsConsentRegion() const override { return consentRegion; }
    void ShowConsentFromSettings(std::function<void()> onSuccess) override {
        formsShown.push_back(std::move(onSuccess));
    }

    bool consentRegion = false;
    std::vector<std::function<void()>> formsShown;
};

}  // namespace Client::Scripts::Game::testing
