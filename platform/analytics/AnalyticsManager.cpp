#include "platform/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "core/tools/SessionManager.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/AnalyticsManagerState.h"
#include "platform/analytics/AnalyticsTools.h"
#include "platform/analytics/PlayerPrefsData.h"
#include "platform/analytics/platforms/FacebookAnalyticsPlatform.h"
#include "platform/analytics/platforms/PlatformFactory.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Analytics {

using namespace detail;

namespace detail {

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

std::shared_ptr<IAttributionPlatform> AttributionPlatform() {
    return std::dynamic_pointer_cast<IAttributionPlatform>(
        AnalyticsManager::Platform(AnalyticPlatforms::Adjust));
}

bool ReachesAnyPlatform(AnalyticPlatforms platforms) {
    const auto& created = State().analyticsPlatforms;
    return std::any_of(created.begin(), created.end(),
                       [platforms](const auto& entry) { return HasFlag(platforms, entry.first); });
}

void AddGetterValues(EventParameters& parameters, const ParameterGetters& getters) {
    for (const auto& [name, getter] : getters)
        if (!parameters.contains(name))
            parameters.insert_or_assign(name, getter());
}

EventParameters WithSessionId() {
    EventParameters parameters;
    parameters.insert_or_assign("session_id", Core::Tools::SessionManager::SessionID());
    return parameters;
}

AnalyticPlatforms MainWith(AnalyticPlatforms flag) {
    return State().mainAnalyticsPlatforms | flag;
}

AnalyticPlatforms MainWithout(AnalyticPlatforms flag) {
    return static_cast<AnalyticPlatforms>(static_cast<std::int32_t>(State().mainAnalyticsPlatforms) &
                                          ~static_cast<std::int32_t>(flag));
}

void SendEvent(std::string_view eventKey, EventParameters parameters, AnalyticPlatforms analyticsEnum,
               bool ignoreDefaults) {
    Tools::ValidateParametersLength(parameters, AnalyticsManager::PARAMETER_MAX_LENGTH);
    ManagerState& state = State();
    if (!ignoreDefaults)
        AddGetterValues(parameters, state.defaultParamsGetters);
    const auto platforms = state.analyticsPlatforms;
    for (const auto& [flag, platform] : platforms)
        if (HasFlag(analyticsEnum, flag))
            platform->LogEvent(eventKey, parameters);
}

}  // namespace detail

namespace {

// The order in which platforms are created, and so the order of every delivery.
constexpr std::array kPlatformOrder{AnalyticPlatforms::Firebase, AnalyticPlatforms::Adjust,
                                    AnalyticPlatforms::Facebook, AnalyticPlatforms::Engine,
                                    AnalyticPlatforms::Huawei};

const char* PlatformName(AnalyticPlatforms flag) {
    switch (flag) {
        case AnalyticPlatforms::Firebase:
            return "Firebase";
        case AnalyticPlatforms::Adjust:
            return "Adjust";
        case AnalyticPlatforms::Facebook:
            return "Facebook";
        case AnalyticPlatforms::Engine:
            return "Engine";
        case AnalyticPlatforms::Huawei:
            return "Huawei";
        default:
            return "unknown";
    }
}

void AddMissing(ParameterGetters& table, const std::shared_ptr<ParameterGetters>& additional) {
    if (!additional)
        return;
    for (const auto& [name, getter] : *additional)
        table.try_emplace(name, getter);
}

void InitializePlatforms(ManagerState& state) {
    state.analyticsPlatforms.clear();
    const auto& factory = state.platformFactory ? state.platformFactory : CreatePlatform;
    for (AnalyticPlatforms flag : kPlatformOrder)
        if (HasFlag(state.allAnalyticsPlatforms, flag))
            if (auto platform = factory(flag))
                state.analyticsPlatforms.emplace_back(flag, std::move(platform));
}

void Drop(AnalyticPlatforms flag) {
    auto& platforms = State().analyticsPlatforms;
    std::erase_if(platforms, [flag](const auto& entry) { return entry.first == flag; });
}

// An event whose mark turns out to be spent on no platform gets its mark back.
void Deliver(EventParams& event) {
    if (!event.OnceKey.empty() && !ReachesAnyPlatform(event.AnalyticsEnum)) {
        engine::PlayerPrefs::DeleteKey(event.OnceKey);
        engine::PlayerPrefs::Save();
        return;
    }
    SendEvent(event.EventName, std::move(event.Parameters), event.AnalyticsEnum, event.IsIgnoreDefaultParams);
}

void SetUserPropertyOnPlatforms(const UserPropertyParams& property) {
    const auto platforms = State().analyticsPlatforms;
    for (const auto& [flag, platform] : platforms)
        platform->SetUserProperty(property.Name, property.Property);
}

void SetUserIdOnPlatforms(const std::string& id) {
    const auto platforms = State().analyticsPlatforms;
    for (const auto& [flag, platform] : platforms)
        platform->SetUserId(id);
}

void SendNotSent() {
    ManagerState& state = State();
    if (!state.isInited)
        return;
    auto events = std::move(state.eventsPool);
    state.eventsPool.clear();
    for (EventParams& event : events)
        Deliver(event);
    auto properties = std::move(state.notSetProperties);
    state.notSetProperties.clear();
    for (const auto& property : properties)
        SetUserPropertyOnPlatforms(property);
    if (!state.notSetUserId.empty()) {
        const std::string id = std::move(state.notSetUserId);
        state.notSetUserId.clear();
        SetUserIdOnPlatforms(id);
    }
}

void Accept(EventParams event) {
    AnalyticsEventRecorder::Send(event.EventName, event.Parameters, event.AnalyticsEnum);
    ManagerState& state = State();
    if (state.isInited) {
        SendNotSent();
        Deliver(event);
    } else {
        state.eventsPool.push_back(std::move(event));
    }
}

void MarkInitialized() {
    State().isInited = true;
    SendNotSent();
}

engine::Task<> InitializeAsync() {
    State().startInitTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    const auto platforms = State().analyticsPlatforms;
    if (platforms.empty()) {
        MarkInitialized();
        co_return;
    }
    auto remaining = std::make_shared<std::size_t>(platforms.size());
    for (const auto& [flag, platform] : platforms) {
        auto reported = std::make_shared<bool>(false);
        auto ready = [remaining, reported] {
            if (*reported)
                return;
            *reported = true;
            if (--*remaining == 0)
                MarkInitialized();
        };
        // One platform that cannot start must not silence the others: it is left out and counts as ready.
        std::string failure;
        try {
            co_await platform->Initialize(ready);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            engine::Log::Error(std::string("[AnalyticsManager] ") + PlatformName(flag) +
                               " could not start and is left out: " + failure);
            Drop(flag);
            ready();
        }
    }
    if (AttributionPlatform()) {
        SubscribeAttributionChanges();
        AnalyticsManager::GetAttributionData(nullptr);
    }
}

// A version 4 UUID from the App's random source.
std::string NewUuid() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t bits = engine::App::Current().RandomSource().NextUInt32();
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id += '-';
        id += kDigits[bytes[i] >> 4];
        id += kDigits[bytes[i] & 0x0F];
    }
    return id;
}

std::string StoreUserId(std::string id) {
    PlayerPrefsData::SetAnalyticsUserId(id);
    return id;
}

}  // namespace

void AnalyticsManager::PreInitialize(AnalyticsParameters parameters) {
    namespace Remote = RemoteConfig;
    using Remote::CoreModuleRemoteKey;
    ManagerState& state = State();
    state.mainAnalyticsPlatforms = parameters.MainAnalyticsPlatforms;
    state.allAnalyticsPlatforms = parameters.AllAnalyticsPlatforms;
    state.defaultParamsGetters.clear();
    InitializePlatforms(state);
    state.defaultParamsGetters.Add("session_id",
                                   [] { return ParameterValue(Core::Tools::SessionManager::SessionID()); });
    state.defaultParamsGetters.Add("ab_test", [] { return ParameterValue(State().abTestCached); });
    state.revenueThreshold = parameters.RevenueThreshold ? parameters.RevenueThreshold : [] {
        return Remote::RemoteConfigManager::GetFloat(CoreModuleRemoteKey::revenue_threshold);
    };
    state.cpeNAll = parameters.CpeNAll ? parameters.CpeNAll : [] {
        return Remote::RemoteConfigManager::GetInt(CoreModuleRemoteKey::cpe_n_all);
    };
    state.countRewardsForLogMarketingEvent = [] {
        return Remote::RemoteConfigManager::GetInt(CoreModuleRemoteKey::n_reward_completed);
    };
    AddMissing(state.defaultParamsGetters, parameters.DefaultParamsGetters);
    AddMissing(state.adsAdditionalParams, parameters.AdsAdditionalParams);
    AddMissing(state.adsRewardedAdditionalParams, parameters.AdsRewardedAdditionalParams);
    AddMissing(state.onboardingDefaultParams, parameters.OnboardingDefaultParams);
    AddMissing(state.ssValueGetParamsGetters, parameters.SsValueGetParamsGetters);
    AddMissing(state.ssValueSpendParamsGetters, parameters.SsValueSpendParamsGetters);
    AddMissing(state.ssValueConvertParamsGetters, parameters.SsValueConvertParamsGetters);
    state.isSendBannerImpressionToFirebase = parameters.IsSendBannerImpressionToFirebase;
    state.isSendAdsPotentialToFirebase = parameters.IsSendAdsPotentialToFirebase;
    state.isSendInterstitialPotential = parameters.IsSendInterstitialPotential;
    state.isSendRewardedPotential = parameters.IsSendRewardedPotential;
    if (!state.fetchCompleteSubscription)
        state.fetchCompleteSubscription =
            Remote::RemoteConfigManager::OnFetchComplete().Add(&OnFetchCompleteHandler);
    state.parameters = std::move(parameters);
}

void AnalyticsManager::SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode mode) {
    State().pushTokenRequestMode = mode;
    if (auto adjust = AttributionPlatform())
        adjust->SetUninstallTrackingPushTokenRequestMode(mode);
}

void AnalyticsManager::Initialize() {
    State().initializeStarted = true;
    InitializeAsync().Forget();
}

bool AnalyticsManager::IsInitialized() {
    return State().isInited;
}

void AnalyticsManager::RequestPushNotificationPermissionForUninstallTracking() {
    if (auto adjust = AttributionPlatform())
        adjust->RequestUninstallTrackingPushToken();
}

void AnalyticsManager::FacebookManualInitialize() {
    if (auto facebook =
            std::dynamic_pointer_cast<FacebookAnalyticsPlatform>(Platform(AnalyticPlatforms::Facebook)))
        facebook->ManualInitialize();
}

void AnalyticsManager::SetPlatformFactory(PlatformFactory factory) {
    State().platformFactory = std::move(factory);
}

std::shared_ptr<IAnalyticsPlatform> AnalyticsManager::Platform(AnalyticPlatforms flag) {
    for (const auto& [created, platform] : State().analyticsPlatforms)
        if (created == flag)
            return platform;
    return nullptr;
}

const std::optional<AnalyticsParameters>& AnalyticsManager::Parameters() {
    return State().parameters;
}

UninstallTrackingPushTokenRequestMode AnalyticsManager::PushTokenRequestMode() {
    return State().pushTokenRequestMode;
}

bool AnalyticsManager::IsInitializeStarted() {
    return State().initializeStarted;
}

void AnalyticsManager::LogEvent(std::string_view eventKey) {
    LogEvent(eventKey, EventParameters{}, State().mainAnalyticsPlatforms, false);
}

void AnalyticsManager::LogEvent(std::string_view eventKey, const EventParameters& parameters,
                                bool ignoreDefaults) {
    LogEvent(eventKey, parameters, State().mainAnalyticsPlatforms, ignoreDefaults);
}

void AnalyticsManager::LogEvent(std::string_view eventKey, AnalyticPlatforms analyticsEnum,
                                bool ignoreDefaults) {
    LogEvent(eventKey, EventParameters{}, analyticsEnum, ignoreDefaults);
}

void AnalyticsManager::LogEvent(std::string_view eventKey, const EventParameters& parameters,
                                AnalyticPlatforms analyticsEnum, bool ignoreDefaults) {
    Accept(EventParams{std::string(eventKey), parameters, analyticsEnum, ignoreDefaults, {}});
}

void AnalyticsManager::LogOnce(std::string_view eventKey) {
    LogOnce(eventKey, eventKey, EventParameters{}, State().mainAnalyticsPlatforms);
}

void AnalyticsManager::LogOnce(std::string_view prefsKey, AnalyticPlatforms analytics) {
    LogOnce(prefsKey, prefsKey, EventParameters{}, analytics);
}

void AnalyticsManager::LogOnce(std::string_view prefsKey, std::string_view eventKey) {
    LogOnce(prefsKey, eventKey, EventParameters{}, State().mainAnalyticsPlatforms);
}

void AnalyticsManager::LogOnce(std::string_view prefsKey, std::string_view eventKey,
                               const EventParameters& parameters) {
    LogOnce(prefsKey, eventKey, parameters, State().mainAnalyticsPlatforms);
}

void AnalyticsManager::LogOnce(std::string_view prefsKey, std::string_view eventKey,
                               const EventParameters& parameters, AnalyticPlatforms analytics,
                               bool ignoreDefaults) {
    if (engine::PlayerPrefs::HasKey(prefsKey))
        return;
    if (State().isInited && !ReachesAnyPlatform(analytics))
        return;
    engine::PlayerPrefs::SetInt(prefsKey, 1);
    engine::PlayerPrefs::Save();
    Accept(EventParams{std::string(eventKey), parameters, analytics, ignoreDefaults, std::string(prefsKey)});
}

void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view property) {
    UserPropertyParams params{std::string(name), std::string(property)};
    ManagerState& state = State();
    if (state.isInited) {
        SetUserPropertyOnPlatforms(params);
        return;
    }
    if (std::find(state.notSetProperties.begin(), state.notSetProperties.end(), params) ==
        state.notSetProperties.end())
        state.notSetProperties.push_back(std::move(params));
}

void AnalyticsManager::SetUserId(std::string_view userId) {
    ManagerState& state = State();
    if (state.isInited)
        SetUserIdOnPlatforms(std::string(userId));
    else
        state.notSetUserId = userId;
}

void AnalyticsManager::FogetMe() {
    const auto platforms = State().analyticsPlatforms;
    for (const auto& [flag, platform] : platforms)
        platform->FogetMe();
}

std::string AnalyticsManager::GetUserId() {
    if (std::string stored = PlayerPrefsData::AnalyticsUserId(); !stored.empty())
        return stored;
    if (auto adjust = AttributionPlatform())
        if (std::string adid = adjust->GetUserId(); !adid.empty())
            return StoreUserId(std::move(adid));
    return StoreUserId(NewUuid());
}

engine::Task<std::string> AnalyticsManager::GetUserIdAsync() {
    if (std::string stored = PlayerPrefsData::AnalyticsUserId(); !stored.empty())
        co_return stored;
    if (auto adjust = AttributionPlatform()) {
        std::string adid = co_await adjust->GetUserIdAsync();
        // Another caller may have chosen the id meanwhile; it stays.
        if (std::string stored = PlayerPrefsData::AnalyticsUserId(); !stored.empty())
            co_return stored;
        if (!adid.empty())
            co_return StoreUserId(std::move(adid));
    }
    co_return StoreUserId(NewUuid());
}

const ParameterGetters& AnalyticsManager::OnboardingDefaultParams() {
    return State().onboardingDefaultParams;
}

const ParameterGetters& AnalyticsManager::SsValueGetDefaultParams() {
    return State().ssValueGetParamsGetters;
}

const ParameterGetters& AnalyticsManager::SsValueSpendDefaultParams() {
    return State().ssValueSpendParamsGetters;
}

const ParameterGetters& AnalyticsManager::SsValueConvertDefaultParams() {
    return State().ssValueConvertParamsGetters;
}

std::vector<std::string> AnalyticsManager::TrimString(std::string_view s, std::size_t maxStringLength) {
    std::vector<std::string> pieces;
    if (maxStringLength == 0)
        return pieces;
    // Counted in characters: a piece never ends inside a character's UTF-8 sequence.
    std::string piece;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
        if (!continuation && characters == maxStringLength) {
            pieces.push_back(std::move(piece));
            piece.clear();
            characters = 0;
        }
        if (!continuation)
            ++characters;
        piece += s[i];
    }
    if (!piece.empty())
        pieces.push_back(std::move(piece));
    return pieces;
}

std::string AnalyticsManager::DictionaryToJsonString(const EventParameters& dictionary) {
    std::string text = "{ ";
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        text += (first ? "" : ", ") + key + ": " + Tools::ToInvariantText(value);
        first = false;
    }
    return text + "}";
}

}  // namespace Orvanta::Analytics
