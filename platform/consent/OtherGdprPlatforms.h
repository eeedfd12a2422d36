#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "platform/consent/AGdprPlatform.h"

namespace Orvanta::Legal {

// Asks for the game's privacy-regulation window until the player has accepted it once.
class DefaultGdprPlatform : public AGdprPlatform {
  public:
    using AGdprPlatform::AGdprPlatform;

    void RequestToCheckShouldShowGDPR(std::function<void(bool)> result) override {
        result(!IsGDPRAccepted());
    }
    void OnGdprClickedAccept() override { SetIsGDPRAccepted(true); }
};

// Never asks for the window: stores whether the mediation SDK had the user's consent set, once the SDK has
// initialised, then answers false.
class ApplovinGdprPlatform : public AGdprPlatform {
  public:
    using AGdprPlatform::AGdprPlatform;
    ~ApplovinGdprPlatform() override;

    void RequestToCheckShouldShowGDPR(std::function<void(bool)> result) override;
    void OnGdprClickedAccept() override {}

  private:
    void Answer(const std::function<void(bool)>& result);

    engine::HandlerId _initializedHandler = 0;
};

}  // namespace Orvanta::Legal
