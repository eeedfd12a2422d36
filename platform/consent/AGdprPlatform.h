#pragma once

#include <functional>
#include <string>

#include "platform/consent/ConsentViews.h"

namespace Orvanta::Legal {

// A privacy-regulation gate: it decides whether the game's privacy-regulation window must be shown and
// keeps, under a preference key, whether the player accepted it.
class AGdprPlatform {
  public:
    explicit AGdprPlatform(std::string overrideGdprKey) : _overrideGdprKey(std::move(overrideGdprKey)) {}
    virtual ~AGdprPlatform() = default;

    // Whether the key's integer preference is 1 (absent counts as 0); setting stores 1 or 0.
    bool IsGDPRAccepted() const;
    void SetIsGDPRAccepted(bool accepted);

    // Answers through the callback, true when the window must be shown.
    virtual void RequestToCheckShouldShowGDPR(std::function<void(bool)> result) = 0;
    // The player accepted in the window.
    virtual void OnGdprClickedAccept() = 0;
    // Nothing in the base.
    virtual void Initialize(std::function<void(GdprError)> error) {}
    virtual void ShowConsent(std::function<void(bool)> onSuccess) {}
    virtual void ShowConsentFromSettings(std::function<void(bool)> onSuccess) {}

  protected:
    const std::string& OverrideGdprKey() const { return _overrideGdprKey; }

  private:
    std::string _overrideGdprKey = "local_gdpr_accepted";
};

}  // namespace Orvanta::Legal
