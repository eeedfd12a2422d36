/*
 * Fills the record of platforms, getter tables and switches that the analytics SDK works from. Its
 * getters are closures that look a value up when they are called, so the same record can answer
 * differently later on. The default getters hold shared pointers to the user, currency and
 * progress services and not to the manager, so they may outlive it. The ad and soft-currency
 * getters hold nothing: they go through the static methods, which ask AdditionalParamsProvider for
 * the current mode's source. A source that is absent or not yet loaded gives a fallback value.
 */
#include "app/analytics/AnalyticsManager.h"

#include <utility>

#include "engine/errors/Errors.h"
#include "gametools/AnalyticsExtensions.h"
#include "gametools/RemoteConfigHelper.h"
#include "gametools/WindowsAnalyticsService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/analytics/AdditionalParamsProvider.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LocalizationManager.h"

namespace Client::Analytics {

namespace pb = com::orvanta::quintavo;
using Orvanta::Analytics::ParameterGetters;
using Orvanta::Analytics::ParameterValue;
using Orvanta::Localizations::AppLocalization;
using Orvanta::RemoteConfig::CoreModuleRemoteKey;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Scripts::Analytics::AdditionalParamsProvider;

namespace {

// Sent as literal text for a font size, difficulty or class that has no value; the numeric
// parameters use an empty value or 0 instead.
constexpr const char* NULL_TEXT = "null";
constexpr const char* NO_MODE = "no_mode";

// A number outside the three named cases, such as 9 cast to the enum, ends in the default branch
// and is reported as "null".
std::string DifficultyText(pb::GoalComplexityType complexity) {
    switch (complexity) {
        case pb::easy:
            return "easy";
        case pb::medium:
            return "medium";
        case pb::hard:
            return "hard";
        default:
            return NULL_TEXT;
    }
}

std::shared_ptr<ParameterGetters> Getters(ParameterGetters getters) {
    return std::make_shared<ParameterGetters>(std::move(getters));
}

// Serves the "level" entry of the ad, get and spend tables, so all three report it from the same
// source.
ParameterValue LevelParameter() {
    return AnalyticsManager::GetAnalyticsLevel();
}

ParameterValue LevelTotalModeParameter() {
    return AnalyticsManager::GetAnalyticsLevelTotalMode();
}

// The progress once it is loaded; null before.
const pb::ProgressData* LoadedProgress(Scripts::DataManger::Services::ProgressDataService* service) {
    if (!service)
        return nullptr;
    // ProgressData() throws until the progress is loaded. Catching that here lets an event sent
    // early go out with fallbacks; other exceptions still reach the caller.
    try {
        return &service->ProgressData();
    } catch (const engine::InvalidOperationError&) {
        return nullptr;
    }
}

bool Always() {
    return true;
}

}  // namespace

// The core configuration must not be null, because GetParameters dereferences it unchecked. The
// other four may be null, and their parameters then fall back.
AnalyticsManager::AnalyticsManager(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> user,
    std::shared_ptr<Modules::Core::CoreConfig> coreConfig,
    std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints,
    std::shared_ptr<Currencies::FiftyFiftyHintCurrencyManager> fiftyFifty,
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progress)
    : _user(std::move(user)),
      _coreConfig(std::move(coreConfig)),
      _hints(std::move(hints)),
      _fiftyFifty(std::move(fiftyFifty)),
      _progress(std::move(progress)) {}

Orvanta::Analytics::AnalyticsParameters AnalyticsManager::GetParameters() const {
    Orvanta::Analytics::AnalyticsParameters parameters;
    parameters.MainAnalyticsPlatforms = _coreConfig->MainAnalytics;
    parameters.AllAnalyticsPlatforms = _coreConfig->AllAnalytics;
    parameters.DefaultParamsGetters = DefaultParamsGetters();
    parameters.AdsAdditionalParams = Getters({{"level", LevelParameter},
                                              {"mode", [] { return ParameterValue{GetAnalyticsMode()}; }},
                                              {"level_total_mode", LevelTotalModeParameter}});
    parameters.SsValueGetParamsGetters = Getters({{"level", LevelParameter}});
    parameters.SsValueSpendParamsGetters =
        Getters({{"level", LevelParameter}, {"level_total_mode", LevelTotalModeParameter}});
    parameters.IsAdsInterShownActive = Always;
    parameters.IsAdsRewardShownActive = Always;
    parameters.IsAdImpressionForIosActive = Always;
    parameters.CpeNAll = [] { return RemoteConfigManager::GetInt(CoreModuleRemoteKey::cpe_n_all); };
    return parameters;
}

// The entries keep the order written here when the table is walked, so moving one changes the
// order in which the parameters come out.
std::shared_ptr<ParameterGetters> AnalyticsManager::DefaultParamsGetters() const {
    using Extensions::AnalyticsExtensions::ToAnalyticsString;
    // The lambdas capture these local copies because naming a member would capture "this" and tie
    // the table to the manager's lifetime.
    auto user = _user;
    auto hints = _hints;
    auto fiftyFifty = _fiftyFifty;
    // Each progress getter runs this again at every call, so it moves from its fallback to the
    // real value once loading ends, without the table being rebuilt.
    const auto progress = [service = _progress] { return LoadedProgress(service.get()); };
    return Getters({
        {"levels_completed",
         [user]() -> ParameterValue {
             // An empty value keeps "no user service" apart from a user who has completed 0
             // levels.
             if (!user)
                 return std::monostate{};
             return user->CompletedLevelsCount.GetValue();
         }},
        {"levels_list_group",
         [] {
             return ParameterValue{
                 Tools::RemoteConfigHelper::GetThemesGroupKey(AppLocalization::CurrentLanguage())};
         }},
        {"hint_count",
         [hints]() -> ParameterValue {
             if (!hints)
                 return std::monostate{};
             // The visible value can differ from the stored one, so a change not yet shown to the
             // player is not reported.
             return hints->Data().GetVisibleValue();
         }},
        {"fifty_count",
         [fiftyFifty]() -> ParameterValue {
             if (!fiftyFifty)
                 return std::monostate{};
             return fiftyFifty->Data().GetVisibleValue();
         }},
        {"points_count",
         [progress]() -> ParameterValue {
             const auto* data = progress();
             // Without loaded progress the score is 0. A record with no leaderboard data also
             // gives 0, since protobuf reads an unset sub-message as its default instance.
             return data ? data->leaderboarddata().user().score() : 0;
         }},
        {"language_level", [] { return ParameterValue{AppLocalization::GetCurrentLanguageString()}; }},
        {"language_device",
         [] { return ParameterValue{Orvanta::Localizations::LocalizationManager::GetDeviceLanguage()}; }},
        {"font_size",
         [user]() -> ParameterValue {
             // The service may exist before the user record does, so HasUserData is asked before
             // UserData is read.
             if (!user || !user->HasUserData())
                 return std::string(NULL_TEXT);
             const std::string name = WindowsAnalyticsService::FontSizeName(user->UserData().fontsize());
             // "unknown" is turned into "null" so that a missing font size has one spelling in the
             // reports.
             return name == "unknown" ? std::string(NULL_TEXT) : name;
         }},
        {"target_difficulty",
         [progress]() -> ParameterValue {
             const auto* data = progress();
             if (!data || !data->has_dailygoalsuserdata())
                 return std::string(NULL_TEXT);
             return DifficultyText(data->dailygoalsuserdata().complexity());
         }},
        {"classes",
         [progress]() -> ParameterValue {
             const auto* data = progress();
             // Without the has_ test an unset sub-message would read as a default instance, and
             // its default class would be reported as the player's own.
             if (!data || !data->has_classesprogressdata())
                 return std::string(NULL_TEXT);
             return ToAnalyticsString(data->classesprogressdata().userclass());
         }},
    });
}

// Uses no member of this object: the threshold comes from the record the SDK was started with.
void AnalyticsManager::SendCPEnAll(std::int32_t completedLevelsCount) {
    Orvanta::Analytics::AnalyticsManager::SendCPEnAll(completedLevelsCount);
}

std::string AnalyticsManager::GetAnalyticsMode() {
    const auto source = AdditionalParamsProvider::AdsAnalyticsParamsGetter();
    if (!source)
        return NO_MODE;
    std::string mode = source->AnalyticsMode();
    // A source may exist and still answer an empty text; both cases are reported as "no_mode".
    return mode.empty() ? std::string(NO_MODE) : mode;
}

std::int32_t AnalyticsManager::GetAnalyticsLevel() {
    const auto source = AdditionalParamsProvider::AdsAnalyticsParamsGetter();
    // The fallback is -1 here but 0 for the total below, so a missing level differs from a level
    // numbered 0.
    return source ? source->AnalyticsLevel() : -1;
}

std::int32_t AnalyticsManager::GetAnalyticsLevelTotalMode() {
    const auto source = AdditionalParamsProvider::AdsAnalyticsParamsGetter();
    return source ? source->AnalyticsLevelTotalMode() : 0;
}

}  // namespace Client::Analytics
