/*
 * Carries the rating prompt from its remote thresholds to the store's review flow. One stage
 * registers defaults for both remote keys, and a later one has LevelsProvider read the values in
 * force; after Initialize, a handler reads them again whenever a fetch succeeds. RateUsModule
 * compares these thresholds with the completed-level count and, when the prompt is due, starts a
 * detached coroutine that ends by calling the caller's function.
 */
#include <utility>

#include "core/container/ContainerExtensions.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "modules/rateus/RateUsConfig.h"
#include "modules/rateus/RateUsModule.h"
#include "modules/rateus/RateUsStages.h"
#include "modules/rateus/RemoteKey.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

namespace Orvanta::RateUs {
namespace {

using Orvanta::RemoteConfig::RemoteConfigManager;
using RemoteConfig::RemoteKey;

// Takes the manager by value, so the coroutine keeps it alive even if the module goes away first.
// A refused request, a failed launch or a standard exception is logged and still leads to
// onComplete; cancellation alone returns before it.
engine::Task<> RunReviewFlow(std::shared_ptr<sdks::review::ReviewManager> manager,
                             std::function<void()> onComplete) {
    try {
        engine::Task<sdks::review::ReviewFlowRequest> requesting = manager->RequestReviewFlow();
        sdks::review::ReviewFlowRequest request = co_await requesting;
        // Both conditions are needed: info is optional and is dereferenced for the launch.
        if (request.error == sdks::review::ReviewErrorCode::NoError && request.info) {
            engine::Task<sdks::review::ReviewErrorCode> launching = manager->LaunchReviewFlow(*request.info);
            sdks::review::ReviewErrorCode launched = co_await launching;
            if (launched != sdks::review::ReviewErrorCode::NoError)
                engine::Log::Warning("[RateUs] The review flow did not launch: error " +
                                     std::to_string(static_cast<int>(launched)));
        } else {
            engine::Log::Warning("[RateUs] The review flow was refused: error " +
                                 std::to_string(static_cast<int>(request.error)));
        }
    } catch (const engine::OperationCanceledException&) {
        co_return;  // the App is ending: nobody waits any more
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[RateUs] The review flow failed: ") + e.what());
    }
    // Stands outside the try block, so an exception from the caller's function is not logged as a
    // failed review flow. An empty function is allowed.
    if (onComplete)
        onComplete();
}

}  // namespace

namespace RemoteConfig {

std::string_view RemoteKeyName(RemoteKey key) {
    switch (key) {
        case RemoteKey::games_count_for_rate_us:
            return "games_count_for_rate_us";
        case RemoteKey::games_count_for_repeat_rate_us:
            return "games_count_for_repeat_rate_us";
    }
    // Reached only by a value outside the enumerators. With no default case, the compiler can warn
    // when a new key is not handled.
    return "";
}

}  // namespace RemoteConfig

// --- Configuration and installer ---

std::unique_ptr<Modules::Base::IModuleInstaller> RateUsConfig::GetModuleInstaller() {
    // The installer shares ownership of this asset, so the configuration must already be held by a
    // shared_ptr when this is called.
    return std::make_unique<RateUsModuleInstaller>(
        std::static_pointer_cast<RateUsConfig>(shared_from_this()));
}

void RateUsConfig::RegisterAssetType() {
    engine::Resources::RegisterAssetType<RateUsConfig>("RateUsConfig");
}

void RateUsModuleInstaller::Install(engine::di::ContainerBuilder& builder) {
    using Core::Tools::Extensions::RegisterSingleton;
    builder.RegisterInstance(_config);
    RegisterSingleton<RateUsModule>(builder);
    RegisterSingleton<LevelsProvider>(builder);
    RegisterSingleton<RateUsInitRemoteConfigLoadingStage>(builder);
    RegisterSingleton<RateUsAnalytics>(builder);
    RegisterSingleton<RateUsLoadingStage>(builder);
    RegisterSingleton<RateUsDataModel>(builder);
}

// --- Stages ---

engine::Task<> RateUsInitRemoteConfigLoadingStage::LoadAsync(engine::CancellationToken) {
    Orvanta::RemoteConfig::RemoteDefaultsOf<RemoteKey> defaults;
    // The literal repeats the text RemoteKeyName returns for the same key, so renaming a key means
    // changing both places.
    defaults.Add(RemoteKey::games_count_for_rate_us,
                 std::make_shared<Orvanta::RemoteConfig::RemoteConfigValue>(_config->DefaultLevelsValue,
                                                                            "games_count_for_rate_us"));
    defaults.Add(RemoteKey::games_count_for_repeat_rate_us,
                 std::make_shared<Orvanta::RemoteConfig::RemoteConfigValue>(
                     _config->DefaultRepeatIntervalValue, "games_count_for_repeat_rate_us"));
    RemoteConfigManager::RegisterValues(defaults);
    co_return;
}

engine::Task<> RateUsLoadingStage::LoadAsync(engine::CancellationToken) {
    engine::Task<> reading = _levelsProvider->InitializeAsync();
    co_await reading;
}

// --- Thresholds ---

void LevelsProvider::Initialize() {
    // Drops an earlier subscription, so calling Initialize twice does not leave two handlers.
    Dispose();
    // The handler captures this and must not outlive the provider; the destructor removes it
    // through Dispose.
    _fetchHandler = RemoteConfigManager::OnFetchComplete().Add([this](bool fetched) {
        // A failed fetch leaves the thresholds as they were.
        if (fetched)
            Read();
    });
}

void LevelsProvider::Dispose() {
    // An id of 0 means no subscription. The exchange clears the id while removing the handler, so
    // a second Dispose, such as the destructor's after an explicit one, does nothing.
    if (_fetchHandler)
        RemoteConfigManager::OnFetchComplete().Remove(std::exchange(_fetchHandler, 0));
}

// Not a coroutine: the values are read during the call, and the returned task is already complete.
engine::Task<> LevelsProvider::InitializeAsync() {
    Read();
    return engine::Task<>::CompletedTask();
}

void LevelsProvider::Read() {
    _levelForRateUs = RemoteConfigManager::GetInt(RemoteKey::games_count_for_rate_us);
    _repeatInterval = RemoteConfigManager::GetInt(RemoteKey::games_count_for_repeat_rate_us);
}

// --- Analytics ---

void RateUsAnalytics::SendRateUsShow() {
    Analytics::AnalyticsManager::LogEvent("rate_us_show");
}

void RateUsAnalytics::SendRateUsAction(std::string_view action) {
    Analytics::EventParameters parameters;
    parameters.insert_or_assign("action", std::string(action));
    Analytics::AnalyticsManager::LogEvent("rate_us_action", parameters, false);
}

// --- The module ---

RateUsModule::RateUsModule(std::shared_ptr<LevelsProvider> levelsProvider,
                           std::shared_ptr<Core::DataModel::ILevelsCompletedDataProvider> clientDataProvider,
                           std::shared_ptr<RateUsDataModel> dataModel,
                           std::shared_ptr<RateUsAnalytics> analytics)
    : _levelsProvider(std::move(levelsProvider)),
      _clientDataProvider(std::move(clientDataProvider)),
      _dataModel(std::move(dataModel)),
      _analytics(std::move(analytics)) {}

bool RateUsModule::IsTimeForRateDialog() const {
    // Offline the prompt is not due, whatever the counts say.
    if (!Core::Tools::NetworkConnectionChecker::IsConnected())
        return false;
    const std::int32_t first = _levelsProvider->LevelForRateUs();
    const std::int32_t repeat = _levelsProvider->RepeatInterval();
    const std::int32_t completed = _clientDataProvider->LevelsCompleted();
    if (completed < first)
        return false;
    if (completed == first)
        return true;
    // Only counts above the first threshold get here. With first 10 and repeat 20, 30 levels give
    // 20 % 20 = 0 and are due, while 31 give 1 and are not. Testing repeat first also keeps an
    // interval of 0 from becoming a division by zero.
    return repeat > 0 && (completed - first) % repeat == 0;
}

bool RateUsModule::TryShowRateUs(std::function<void()> onComplete) {
    if (!IsTimeForRateDialog())
        return false;
    engine::Log::Info("[RateUs] Asking the store for its review flow after " +
                      std::to_string(_clientDataProvider->LevelsCompleted()) + " levels");
    // The flow runs on by itself, so the true returned below means that it was started, not that
    // the store showed anything.
    RunReviewFlow(_reviewManager, std::move(onComplete)).Forget();
    return true;
}

}  // namespace Orvanta::RateUs
