#pragma once

#include <functional>

#include "platform/consent/AConsentPlatform.h"

namespace Orvanta::Legal {

// Consent through the mediation SDK: a consent region is its GDPR geography; no form is shown at start, and
// the privacy options are its consent-management form for an existing user. Nothing in this game selects it.
class ApplovinConsentPlatform : public AConsentPlatform {
  public:
    bool IsConsentRegion() override;
    bool IsConsentNeed() override { return false; }
    void PrepareConsent() override {}
    // Shows nothing and reports false.
    void ShowConsent(std::function<void(bool)> onSuccess) override;
    // In a consent region shows the SDK's form and reports true when it closes; elsewhere reports false.
    void ShowConsentFromSettings(std::function<void(bool)> onSuccess) override;
};

// No consent anywhere: ads start at preparation and no form is ever shown (each shows nothing and reports
// true). For builds and tests without a consent platform.
class MockupConsentPlatform : public AConsentPlatform {
  public:
    bool IsConsentRegion() override { return false; }
    bool IsConsentNeed() override { return false; }
    void PrepareConsent() override { StartInternalInitializeAd(); }
    void ShowConsent(std::function<void(bool)> onSuccess) override;
    void ShowConsentFromSettings(std::function<void(bool)> onSuccess) override;
};

}  // namespace Orvanta::Legal
