#pragma once

#include <optional>
#include <vector>

#include "platform/consent/IConsentAdsController.h"

namespace Orvanta::Legal::testing {

// An ads controller that records what the consent platform drives; its networks start when the test says.
class RecordingAdsController final : public IConsentAdsController {
  public:
    void SetCheckGoogleConsent(ConsentGate gate) override { Gate = std::move(gate); }
    bool IsInternalInitialized() const override { return Initialized; }
    void InternalInitialize() override { ++InitializeCalls; }
    engine::Event<>& OnInternalInitialize() override { return Initialize; }
    void SetConsentState(bool consent) override { ConsentStates.push_back(consent); }
    void ActivateAds() override { ++Activations; }
    void SetWindowsHidden(bool hidden) override { WindowsHidden = hidden; }

    // The networks have started.
    void FinishInitializing() {
        Initialized = true;
        Initialize.Invoke();
    }

    ConsentGate Gate;
    bool Initialized = false;
    int InitializeCalls = 0;
    engine::Event<> Initialize;
    std::vector<bool> ConsentStates;
    int Activations = 0;
    std::optional<bool> WindowsHidden;
};

}  // namespace Orvanta::Legal::testing
