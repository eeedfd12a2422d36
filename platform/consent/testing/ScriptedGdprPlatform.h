#pragma once

#include <functional>
#include <string>

#include "platform/consent/AGdprPlatform.h"

namespace Orvanta::Legal::testing {

// A privacy-regulation gate that withholds its decision until the test gives it. Accepting in the window
// stores the acceptance under the key, as a gate that asks for the window does.
class ScriptedGdprPlatform : public AGdprPlatform {
  public:
    explicit ScriptedGdprPlatform(std::string overrideGdprKey = "gdpr_accept_value")
        : AGdprPlatform(std::move(overrideGdprKey)) {}

    void RequestToCheckShouldShowGDPR(std::function<void(bool)> result) override;
    void OnGdprClickedAccept() override { SetIsGDPRAccepted(true); }

    // Whether a decision was asked for and not yet given.
    bool IsAsked() const { return static_cast<bool>(_pending); }
    // Gives the decision asked for: true asks for the window.
    void Answer(bool shouldShow);

  private:
    std::function<void(bool)> _pending;
};

}  // namespace Orvanta::Legal::testing
