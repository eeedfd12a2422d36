/*
 * Turns the consent service's status, the outcome of a form and the device's TC string into stored
 * preferences, and decides from them when ads may start and show. PrepareConsent updates the
 * information and loads the form, OnConsentShown stores what a form led to, and CheckInitAd and
 * CanShowAd read it back. Inject supplies the vendor list that SaveCmp counts purposes with, so it
 * comes before PrepareConsent. The object must be owned by a shared_ptr: callbacks and retries
 * hold pointers from weak_from_this and do nothing once it is gone.
 */
#include "platform/consent/GoogleConsentPlatform.h"

#include <utility>

#include "core/tools/CoroutineManager.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Routine.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/consent/OrvantaLegal.h"
#include "platform/consent/tcf/TcfClient.h"
#include "sdks/plugins/tcf/TCFManager.h"

namespace Orvanta::Legal {
namespace {

using Core::Tools::CoroutineManager;
using Core::Tools::Extensions::PlayerPrefsExtensions;
using engine::PlayerPrefs;
using sdks::consent::ConsentForm;
using sdks::consent::ConsentInformation;
using sdks::consent::FormError;
using Status = sdks::consent::ConsentStatus;

constexpr float kPreparationRetrySeconds = 3.0f;
constexpr float kGateRetrySeconds = 1.0f;

// Both parameters are taken by value so that the coroutine's frame holds its own copies;
// references could dangle during the wait.
engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_yield engine::yield::WaitForSeconds{seconds};
    action();
}

// Calling an empty std::function throws, and callers may pass none, as OnConsentInfoUpdated does
// with nullptr.
void Call(const std::function<void(bool)>& callback, bool value) {
    if (callback)
        callback(value);
}

void Stop(engine::Coroutine& routine) {
    // The exchange empties the handle before the coroutine is stopped, so a second Stop on the
    // same member does nothing.
    if (routine)
        CoroutineManager::StopCoroutineStatic(std::exchange(routine, {}));
}

}  // namespace

// The text goes to the analytics status event as well as the log, so changing a word changes what
// is reported.
const char* ToString(Status status) {
    switch (status) {
        case Status::NotRequired:
            return "NotRequired";
        case Status::Required:
            return "Required";
        case Status::Obtained:
            return "Obtained";
        case Status::Unknown:
            break;
    }
    // Reached by Unknown and by a value outside the enum. With no default label, the compiler can
    // warn when a new status lacks a case.
    return "Unknown";
}

const std::set<std::int32_t>& GoogleConsentPlatform::ADS_PURPOSES() {
    // Built on the first call and shared afterwards. SaveCmp's comparison with 9 and its log text
    // both rely on ten entries.
    static const std::set<std::int32_t> purposes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return purposes;
}

GoogleConsentPlatform::GoogleConsentPlatform(std::shared_ptr<IErrorView> errorWindow, bool blockedFlow,
                                             std::function<std::int32_t()> cmpDaysOff)
    : _errorWindow(std::move(errorWindow)), _daysOff(std::move(cmpDaysOff)), _blockedFlow(blockedFlow) {
    // Comes before any request of this object, because OnMainThread calls Instance() on whatever
    // thread a platform callback arrives.
    Core::Tools::EngineMainThreadDispatcher::Ensure();
}

void GoogleConsentPlatform::InjectFrom(engine::di::IObjectResolver& resolver) {
    Inject(resolver.Resolve<IConsentAdsController>());
}

void GoogleConsentPlatform::Inject(std::shared_ptr<IConsentAdsController> adsController) {
    AdsController = std::move(adsController);
    // The platform owns the controller and the controller is handed this gate, so a shared pointer
    // in the lambda could form a cycle that frees neither. Once the platform is gone the gate
    // answers false and does not call onCompleted.
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    if (AdsController)
        AdsController->SetCheckGoogleConsent([weak](std::function<void(bool)> onCompleted) {
            auto self = weak.lock();
            return self && self->CanShowAd(std::move(onCompleted));
        });
    // A missing or unreadable list is only logged, so injection still completes; SaveCmp has its
    // own branch for finding no parser.
    try {
        if (auto config = engine::Resources::Load<Tcf::TcfScriptable>(Tcf::TcfScriptable::kAssetName))
            Tcf::TcfClient::I().Initialize(*config);
        else
            engine::Log::Error(
                "[Consent] The vendor list \"TcfConfig\" is not packaged: no purpose is counted");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Consent] The vendor list \"TcfConfig\" cannot be read: ") +
                           e.what());
    }
}

// --- Stored conclusions ---

GoogleConsentPlatform::ConsentStatus GoogleConsentPlatform::LocalConsentStatus() {
    // A damaged preference such as 7 becomes Unknown. That counts as a consent region, and
    // CheckInitAd starts no ads on it.
    std::int32_t stored = PlayerPrefs::GetInt(PREF_CMP_STATUS_KEY, 0);
    return stored >= 0 && stored <= 3 ? static_cast<Status>(stored) : Status::Unknown;
}

std::string GoogleConsentPlatform::CMPString() {
    return PlayerPrefs::GetString(PREF_CMP_KEY, "");
}

bool GoogleConsentPlatform::IsNeedCmpShow() {
    // Absent counts as needed, so in a consent region the first ad of a new install asks for
    // consent.
    return PlayerPrefsExtensions::GetBool(PREF_CMP_NEED_KEY, true);
}

engine::DateTime GoogleConsentPlatform::GetTimeLastChanges() {
    // With no stored date the minimum makes the elapsed time huge, so IsTimeOff answers true for
    // an ordinary day count such as 7.
    return PlayerPrefsExtensions::GetDateOrDefault(PREF_LAST_TIME_KEY, engine::DateTime::MinValue);
}

bool GoogleConsentPlatform::AllAdsPermissionAccepted() {
    return PlayerPrefsExtensions::GetBool(PREF_ADS_ALL_PERMISSION_ACCEPT_KEY, false);
}

std::int32_t GoogleConsentPlatform::ConsentAdsPermissionCount() {
    return PlayerPrefs::GetInt(PREF_ADS_PERMISSION_COUNT_KEY, 0);
}

std::int32_t GoogleConsentPlatform::ConsentPermissionCount() {
    return PlayerPrefs::GetInt(PREF_PERMISSION_COUNT_KEY, 0);
}

GoogleConsentPlatform::ConsentStatus GoogleConsentPlatform::GetConsentStatus() {
    OrvantaLegal::IdfaHelper();
    // A successful update switches the source from the preference to memory. SetStatus writes
    // both, so the two agree from then on.
    return _isInfoUpdated ? _remoteConsentStatus : LocalConsentStatus();
}

bool GoogleConsentPlatform::IsConsentRegion() {
    // Unknown counts as inside, so consent is assumed to be needed until an answer says otherwise.
    return GetConsentStatus() != Status::NotRequired;
}

bool GoogleConsentPlatform::IsConsentNeed() {
    return IsNeedCmpShow() && IsConsentRegion();
}

bool GoogleConsentPlatform::IsAdsConsentGiven() {
    // A partial consent, say 9 of the 10 purposes, gives false here although CanInitializeAds may
    // still let ads start.
    return !IsConsentRegion() || AllAdsPermissionAccepted();
}

// --- The TC string ---

bool GoogleConsentPlatform::SaveCmp() {
    std::optional<std::string> tc;
    try {
        tc = sdks::plugins::TCFManager::GetTCF();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Consent] The stored TC string cannot be read: ") + e.what());
    }
    // Leaves before any preference is written, so the earlier conclusions stay as they were when
    // there is no string or reading it throws.
    if (!tc || tc->empty())
        return false;

    std::map<std::int32_t, bool> all;  // purpose id to whether it counts for ads
    bool parsed = false;
    if (auto parser = Tcf::TcfClient::I().GetParser()) {
        try {
            // Only purposes from the core part are used below, so the vendor and publisher
            // segments are left out.
            Tcf::TcString tcString =
                parser->Parse(*tc, {.ExcludeDisclosedVendors = true, .ExcludePublisherTc = true});
            // A purpose is entered once, by the first pass that meets it, so consents must be
            // counted before legitimate interests. Consents {1, 2} with interests {2, 3, 4} make 1
            // and 2 true, 3 and 4 false: 2 for ads, 4 in all. With the passes swapped, 2 would no
            // longer count for ads. A null purpose is skipped.
            auto count = [&](const Tcf::PurposeCollection& purposes, bool forAds) {
                for (const auto& [id, purpose] : purposes)
                    if (purpose && !all.contains(id))
                        all[id] = forAds && ADS_PURPOSES().contains(id);
            };
            count(tcString.Core->PurposesConsents, true);
            count(tcString.Core->PurposesLegitimateInterests, false);
            parsed = true;
            engine::Log::Info("[Consent] TC string " + tcString.Core->ToString());
        } catch (const Tcf::TcStringParserException& e) {
            engine::Log::Error(
                std::string("[Consent] The stored TC string does not parse and counts as no consent: ") +
                e.what());
        }
    } else {
        engine::Log::Error("[Consent] No vendor list to read the TC string with: it counts as no consent");
    }
    std::int32_t ads = 0;
    for (const auto& entry : all)
        ads += entry.second ? 1 : 0;
    // An unreadable string is stored as empty, which replaces any older one and makes IsExistCmp
    // false.
    PlayerPrefs::SetString(PREF_CMP_KEY, parsed ? *tc : std::string());
    PlayerPrefs::SetInt(PREF_ADS_PERMISSION_COUNT_KEY, ads);
    // With ten ids in ADS_PURPOSES, more than 9 means all of them; 9 is still a partial consent.
    PlayerPrefsExtensions::SetBool(PREF_ADS_ALL_PERMISSION_ACCEPT_KEY, ads > 9);
    PlayerPrefs::SetInt(PREF_PERMISSION_COUNT_KEY, static_cast<std::int32_t>(all.size()));
    // IsTimeOff counts its days from this moment, not from a date inside the string.
    PlayerPrefsExtensions::SetDate(PREF_LAST_TIME_KEY, engine::DateTime::Now());
    PlayerPrefs::Save();
    engine::Log::Info("[Consent] Purposes consented: " + std::to_string(all.size()) + ", for ads " +
                      std::to_string(ads) + " of 10");
    return parsed;
}

// With no function or a negative count a consent never expires. For a count of 7, 6.9 elapsed days
// give false and 7.0 give true; a count of 0 gives true at once.
bool GoogleConsentPlatform::IsTimeOff() {
    if (!_daysOff)
        return false;
    std::int32_t days = _daysOff();
    if (days < 0)
        return false;
    // Both times are compared in UTC, so a change of time zone or daylight saving does not shift
    // the elapsed days.
    return (engine::DateTime::Now().ToUniversalTime() - GetTimeLastChanges().ToUniversalTime()).TotalDays() >=
           days;
}

bool GoogleConsentPlatform::CanInitializeAds() {
    // A full consent does not expire here, a partial one lasts until IsTimeOff, and neither counts
    // without a stored string.
    return IsExistCmp() && (AllAdsPermissionAccepted() || !IsTimeOff());
}

// Required and Unknown start nothing. Obtained alone is not enough either, because
// CanInitializeAds also wants the stored string.
void GoogleConsentPlatform::CheckInitAd() {
    Status status = GetConsentStatus();
    if (status == Status::NotRequired || (status == Status::Obtained && CanInitializeAds()))
        StartInternalInitializeAd();
}

// --- Preparation and the consent information ---

void GoogleConsentPlatform::PrepareConsent() {
    // Uses the conclusions at hand before the update is requested, so a returning player with a
    // lasting consent need not wait for the network to get ads.
    CheckInitAd();
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    // Only a failure is acted on. In one preparation this can run twice, first for the update and
    // then for the form load that follows it.
    auto onComplete = [weak](bool success) {
        if (auto self = weak.lock(); self && !success)
            self->RetryPreparation();
    };
    // Once an update has succeeded only the form can still be lacking, so a retry does not request
    // the update again.
    if (_isInfoUpdated) {
        if (!IsLoadedConsent())
            LoadConsentForm(onComplete);
        return;
    }
    UpdateConsentInfo(onComplete);
}

void GoogleConsentPlatform::RetryPreparation() {
    // Cancels a retry that is still waiting, so a new failure restarts the 3 s instead of adding a
    // second timer.
    Stop(_requestCoInit);
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    _requestCoInit = CoroutineManager::StartCoroutineStatic(AfterSeconds(kPreparationRetrySeconds, [weak] {
        if (auto self = weak.lock())
            self->PrepareConsent();
    }));
}

void GoogleConsentPlatform::OnMainThread(std::function<void(GoogleConsentPlatform&)> work) {
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    // The weak pointer is checked when the work runs, not when it is queued. Work for a platform
    // destroyed in between is dropped together with the callbacks it holds.
    Core::Tools::EngineMainThreadDispatcher::Instance().Enqueue(std::function<void()>([weak, work] {
        if (auto self = weak.lock())
            work(*self);
    }));
}

void GoogleConsentPlatform::UpdateConsentInfo(std::function<void(bool)> onComplete) {
    Status status = GetConsentStatus();
    if (_isInfoUpdated && (status == Status::NotRequired || status == Status::Obtained)) {
        Call(onComplete, true);
        return;
    }
    _isInfoUpdated = false;
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    ConsentInformation::Update(
        sdks::consent::ConsentRequestParameters{.TagForUnderAgeOfConsent = false},
        [weak, onComplete](std::optional<FormError> error) {
            // The platform's own thread: nothing changes before the main thread.
            if (auto self = weak.lock())
                self->OnMainThread([error, onComplete](GoogleConsentPlatform& platform) {
                    if (error) {
                        engine::Log::Warning("[Consent] The consent information update failed: " +
                                             error->Message);
                        // _isInfoUpdated is still false here, so the retry that PrepareConsent
                        // schedules requests the update again.
                        Call(onComplete, false);
                    } else {
                        platform.OnConsentInfoUpdated(onComplete);
                    }
                });
        });
}

void GoogleConsentPlatform::SetStatus(Status status) {
    // Read before it is overwritten. As the comparison is with the stored value, a status
    // unchanged since the last run sends no analytics event.
    Status previous = LocalConsentStatus();
    _remoteConsentStatus = status;
    PlayerPrefs::SetInt(PREF_CMP_STATUS_KEY, static_cast<std::int32_t>(status));
    PlayerPrefs::Save();
    if (status != previous) {
        engine::Log::Info(std::string("[Consent] Consent status ") + ToString(status));
        Analytics::AnalyticsManager::ConsentStatus(ToString(GetConsentStatus()));
    }
}

void GoogleConsentPlatform::OnConsentInfoUpdated(const std::function<void(bool)>& onComplete) {
    // Must precede SetStatus, whose event asks GetConsentStatus and should get the new remote
    // value.
    _isInfoUpdated = true;
    // Taken before SetStatus replaces it; read afterwards it would equal the new status and the
    // first branch below could not be entered.
    Status previous = LocalConsentStatus();
    Status status = ConsentInformation::ConsentStatus();
    SetStatus(status);
    Call(onComplete, true);
    RaiseConsentRegionChanged(status == Status::Required);
    // The service knows of a consent that the preferences do not hold. The device's string is
    // evaluated as if a form had just closed, but without a callback or an analytics action, and
    // OnConsentShown then calls CheckInitAd itself.
    if (status != previous && status == Status::Obtained && !IsExistCmp())
        OnConsentShown(false, nullptr, false);
    else if (status == Status::Required)
        LoadConsentForm(onComplete);
    else
        CheckInitAd();
}

// --- Forms ---

void GoogleConsentPlatform::LoadConsentForm(std::function<void(bool)> onSuccess) {
    // Returns without calling onSuccess, so a form that is not available does not start the 3 s
    // retry.
    if (!IsConsentRegion() || !ConsentInformation::IsConsentFormAvailable())
        return;
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    ConsentForm::Load([weak, onSuccess](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        auto self = weak.lock();
        if (!self)
            return;
        if (error || !form) {
            engine::Log::Warning("[Consent] The consent form did not load: " +
                                 (error ? error->Message : std::string()));
            // Through the callback of PrepareConsent this leads to another attempt, which then
            // goes straight to loading the form.
            Call(onSuccess, false);
            return;
        }
        self->_consentForm = std::move(form);
        engine::Log::Info("[Consent] The consent form is loaded");
        Call(onSuccess, true);
        self->RaiseConsentFormLoaded();
    });
}

void GoogleConsentPlatform::ShowConsent(std::function<void(bool)> onSuccess) {
    if (!IsConsentRegion()) {
        Call(onSuccess, true);
        return;
    }
    // A form that is not loaded is answered with false before this call returns; loading is left
    // to PrepareConsent.
    if (!_consentForm) {
        Call(onSuccess, false);
        return;
    }
    RaiseConsentFormShown();
    if (AdsController)
        AdsController->SetWindowsHidden(false);
    Analytics::AnalyticsManager::ConsentShow();
    engine::Log::Info("[Consent] Showing the consent form");
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    _consentForm->Show([weak, onSuccess](std::optional<FormError> error) {
        if (auto self = weak.lock())
            self->OnMainThread([error, onSuccess](GoogleConsentPlatform& platform) {
                platform.OnConsentShown(error.has_value(), onSuccess, true);
            });
    });
}

void GoogleConsentPlatform::ShowConsentFromSettings(std::function<void(bool)> onComplete) {
    if (!Core::Tools::NetworkConnectionChecker::IsConnected()) {
        engine::Log::Info("[Consent] The privacy options need a connection");
        Call(onComplete, false);
        return;
    }
    RaiseConsentFormShown();
    Analytics::AnalyticsManager::ConsentShow();
    engine::Log::Info("[Consent] Showing the privacy options form");
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    ConsentForm::ShowPrivacyOptionsForm([weak, onComplete](std::optional<FormError> error) {
        if (auto self = weak.lock())
            self->OnMainThread([error, onComplete](GoogleConsentPlatform& platform) {
                platform.OnConsentShown(error.has_value(), onComplete, true);
            });
    });
}

// Common end of both forms and of the silent read in OnConsentInfoUpdated. SaveCmp goes first
// because the analytics action and CheckInitAd read what it stores. Success means that the form
// closed without an error, however few purposes were chosen. An error leaves the stored string and
// counts untouched.
void GoogleConsentPlatform::OnConsentShown(bool isError, const std::function<void(bool)>& callback,
                                           bool isActionFromForm) {
    if (!isError)
        SaveCmp();
    // After an error the next gate opens a form again, even if an older stored consent has not
    // expired. SetStatus saves the preferences, this flag included.
    PlayerPrefsExtensions::SetBool(PREF_CMP_NEED_KEY, isError);
    SetStatus(isError ? Status::Required : Status::Obtained);
    engine::Log::Info(std::string("[Consent] The form closed ") + (isError ? "with an error" : "agreed"));
    if (isActionFromForm)
        Analytics::AnalyticsManager::ConsentAction(AllAdsPermissionAccepted(), ConsentPermissionCount());
    // The caller is answered before CheckInitAd runs below, so it cannot count on the ads being
    // initialized by then.
    Call(callback, !isError);
    RaiseConsentFormClosed();
    if (!isError)
        CheckInitAd();
}

// --- The ad gate ---

bool GoogleConsentPlatform::CanShowAd(std::function<void(bool)> onCompleted) {
    if (GetConsentStatus() == Status::NotRequired)
        return true;
    // Both conditions matter: a form that ended in an error sets the need flag, and an expired
    // partial consent fails CanInitializeAds.
    if (!IsNeedCmpShow() && CanInitializeAds()) {
        StartInternalInitializeAd();
        return true;
    }
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    // This can run before CanShowAd returns, for example when the device is offline, so a caller
    // may get its answer ahead of the false.
    auto onFormClosed = [weak, onCompleted](bool success) {
        auto self = weak.lock();
        if (!self)
            return;
        // A failed form still lets the ad through when the stored consent suffices, such as a
        // partial one 2 days old under a count of 7.
        if (success || self->CanInitializeAds()) {
            Call(onCompleted, true);
        } else if (self->_blockedFlow && self->_errorWindow) {
            // Form means that a string is stored and the privacy options failed, Cmp that there is
            // no stored consent yet. The caller stays unanswered until the view closes and the
            // retry has an outcome.
            self->_errorWindow->Show(self->IsExistCmp() ? GdprError::Form : GdprError::Cmp,
                                     [weak, onCompleted] {
                                         if (auto platform = weak.lock())
                                             platform->RetryCanShowAd(onCompleted);
                                     });
        } else {
            Call(onCompleted, false);
        }
    };
    // With a stored string the player is sent to the privacy options, which need no loaded form;
    // without one, the form from PrepareConsent is required.
    if (IsExistCmp())
        ShowConsentFromSettings(onFormClosed);
    else
        ShowConsent(onFormClosed);
    return false;
}

void GoogleConsentPlatform::RetryCanShowAd(std::function<void(bool)> onCompleted) {
    // One gate retry waits at a time; a new one takes the place of the one before.
    Stop(_requestCanShowAd);
    std::weak_ptr<GoogleConsentPlatform> weak = weak_from_this();
    _requestCanShowAd =
        CoroutineManager::StartCoroutineStatic(AfterSeconds(kGateRetrySeconds, [weak, onCompleted] {
            // A gate that opens on the retry answers the waiting caller itself.
            if (auto self = weak.lock(); self && self->CanShowAd(onCompleted))
                Call(onCompleted, true);
        }));
}

}  // namespace Orvanta::Legal
