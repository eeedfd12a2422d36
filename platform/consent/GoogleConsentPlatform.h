#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "engine/di/IObjectResolver.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/time/DateTime.h"
#include "platform/consent/AConsentPlatform.h"
#include "platform/consent/ConsentViews.h"
#include "sdks/consent/ConsentForm.h"
#include "sdks/consent/ConsentInformation.h"

namespace Orvanta::Legal {

// The consent platform of the game, over the user-messaging platform (sdks/consent). It updates the consent
// information, loads and shows the consent form and the privacy options, reads the TC string the form leaves
// on the device (through the TCF plug-in and the packaged vendor list "TcfConfig"), and keeps its conclusions
// in preferences so that the next run answers from them until its first update. Ads start once consent is
// not required, or a TC string is stored and either all ten ad purposes are consented or the partial consent
// is younger than the day count. It gates every interstitial and rewarded ad (CanShowAd).
//
// The platform's callbacks arrive on other threads and are handed to the main thread
// (EngineMainThreadDispatcher) before anything changes; preparation is retried every 3 s while it fails, a
// blocked gate 1 s after the player closes the error view. Main thread only otherwise.
class GoogleConsentPlatform : public AConsentPlatform,
                              public engine::di::IInjectable,
                              public std::enable_shared_from_this<GoogleConsentPlatform> {
  public:
    using ConsentStatus = sdks::consent::ConsentStatus;

    static constexpr const char* PREF_CMP_STATUS_KEY = "cmp_status";
    static constexpr const char* PREF_CMP_KEY = "cmp_str";
    static constexpr const char* PREF_CMP_NEED_KEY = "cmp_need";
    static constexpr const char* PREF_LAST_TIME_KEY = "cmp_last_changes";
    static constexpr const char* PREF_ADS_ALL_PERMISSION_ACCEPT_KEY = "cmp_ads_all";
    static constexpr const char* PREF_ADS_PERMISSION_COUNT_KEY = "cmp_ads_count";
    static constexpr const char* PREF_PERMISSION_COUNT_KEY = "cmp_count";
    // The purposes 1 to 10 of the TCF version 2 purpose list.
    static const std::set<std::int32_t>& ADS_PURPOSES();

    GoogleConsentPlatform(std::shared_ptr<IErrorView> errorWindow, bool blockedFlow,
                          std::function<std::int32_t()> cmpDaysOff);

    // Resolves the ads controller and passes it to Inject.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    // Keeps the controller, installs CanShowAd as its consent gate and loads the vendor list "TcfConfig".
    void Inject(std::shared_ptr<IConsentAdsController> adsController);

    bool IsConsentRegion() override;
    bool IsConsentNeed() override;
    void PrepareConsent() override;
    void ShowConsent(std::function<void(bool)> onSuccess) override;
    // Only with a network connection; without one onComplete (when given) gets false at once.
    void ShowConsentFromSettings(std::function<void(bool)> onComplete) override;

    // The ad gate: true when an ad may show now. On false a form (or, in the blocked flow, the error view)
    // has taken over, and onCompleted (when given) is called once with the final answer.
    bool CanShowAd(std::function<void(bool)> onCompleted);
    void ChangeConsentFormSortingOrder() {}
    bool IsConsentFormAvailable() const {
        return sdks::consent::ConsentInformation::IsConsentFormAvailable();
    }

    // The stored conclusions. Values that do not read count as their defaults.
    static ConsentStatus LocalConsentStatus();
    static std::string CMPString();
    static bool IsNeedCmpShow();
    static engine::DateTime GetTimeLastChanges();
    static bool AllAdsPermissionAccepted();
    static std::int32_t ConsentAdsPermissionCount();
    static std::int32_t ConsentPermissionCount();

    // The status of the last successful update of this run, else the stored one.
    ConsentStatus GetConsentStatus();
    bool IsExistCmp() const { return !CMPString().empty(); }
    bool IsLoadedConsent() const { return static_cast<bool>(_consentForm); }
    bool IsInfoUpdated() const { return _isInfoUpdated; }

    // Reads the device's TC string and counts the consented purposes the vendor list knows. False when there
    // is none; a string that does not parse is logged and counts as no consent (no purposes, nothing stored
    // to start ads on).
    bool SaveCmp();
    // Whether the day count (none or negative: never) has passed since the string was evaluated.
    bool IsTimeOff();
    bool CanInitializeAds();
    void CheckInitAd();

  protected:
    // Refused unless outside a consent region or every ad purpose is consented.
    bool IsAdsConsentGiven() override;

  private:
    void UpdateConsentInfo(std::function<void(bool)> onComplete);
    void OnConsentInfoUpdated(const std::function<void(bool)>& onComplete);
    void LoadConsentForm(std::function<void(bool)> onSuccess);
    void OnConsentShown(bool isError, const std::function<void(bool)>& callback, bool isActionFromForm);
    void SetStatus(ConsentStatus status);
    void RetryPreparation();
    void RetryCanShowAd(std::function<void(bool)> onCompleted);
    // Runs the work on the main thread while this platform exists.
    void OnMainThread(std::function<void(GoogleConsentPlatform&)> work);

    std::shared_ptr<IErrorView> _errorWindow;
    std::function<std::int32_t()> _daysOff;
    bool _blockedFlow = false;
    engine::Coroutine _requestCoInit;
    engine::Coroutine _requestCanShowAd;
    ConsentStatus _remoteConsentStatus = ConsentStatus::Unknown;
    std::shared_ptr<sdks::consent::ConsentForm> _consentForm;
    bool _isInfoUpdated = false;
};

const char* ToString(sdks::consent::ConsentStatus status);

}  // namespace Orvanta::Legal
