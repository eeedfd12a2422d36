#include "modules/core/CoreModuleInstaller.h"

#include <utility>

#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "core/loader/GameLoader.h"
#include "core/signals/BaseSignalProducers.h"
#include "core/tools/ApplicationPauseExecute.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Await.h"
#include "gameplay/currencies/CoinCurrencyManager.h"
#include "gameplay/currencies/CurrenciesManager.h"
#include "gameplay/lives/LivesController.h"
#include "gameplay/lives/LivesCurrencyManager.h"
#include "gameplay/lives/LivesDataModel.h"
#include "modules/core/StartupParameters.h"
#include "platform/analytics/AnalyticsParameters.h"
#include "platform/analytics/services/AdjustTokensService.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"
#include "platform/analytics/services/OnboardingAnalytics.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioManagerDataModel.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/screen/Screen.h"
#include "ui/vibration/VibrationManagerAndroid.h"

namespace Modules::Core {

using engine::di::ContainerBuilder;
using engine::di::OnSceneLoad;
using Orvanta::Core::Tools::Extensions::AsImplementedInterfaces;
using Orvanta::Core::Tools::Extensions::RegisterSingleton;

CoreModuleInstaller::CoreModuleInstaller(std::shared_ptr<CoreConfig> config) : _config(std::move(config)) {}

engine::Task<> CoreModuleInstaller::LoadResourcesAsync(engine::CancellationToken token) {
    auto request = engine::Resources::LoadAsync<Orvanta::UI::WindowsManager>("WindowsManager");
    co_await engine::AwaitOperation(request, token);
    _windowsManager = request->Asset().get();
}

void CoreModuleInstaller::Install(ContainerBuilder& builder) {
    auto config = builder.RegisterInstance(_config);
    AsImplementedInterfaces(config);
    RegisterSingleton<Orvanta::UI::Screen>(builder);
    RegisterSingleton<Orvanta::Core::Container::InstantiateManager>(builder);
    builder.RegisterComponentInNewCopy(_windowsManager, OnSceneLoad::Keep);
    builder.RegisterComponentOnNewObject<Orvanta::Core::Tools::ApplicationPauseExecute>(
        "ApplicationPauseExecute", OnSceneLoad::Keep);
    RegisterSingleton<Orvanta::Modules::Loader::GameLoader>(builder);
    RegisterAnalytics(builder);
    RegisterVibrationWrapper(builder);
    RegisterParameterProviders(builder);
    RegisterSignaling(builder);
    RegisterAudio(builder);
    RegisterCurrencies(builder);
    RegisterLives(builder);
}

void CoreModuleInstaller::RegisterAnalytics(ContainerBuilder& builder) {
    using namespace Orvanta::Analytics::Services;
    RegisterSingleton<GameEconomyAnalytics>(builder);
    RegisterSingleton<LevelProgressionAnalytics>(builder);
    RegisterSingleton<OnboardingAnalytics>(builder);
    RegisterSingleton<AdjustTokensService>(builder);
}

void CoreModuleInstaller::RegisterVibrationWrapper(ContainerBuilder& builder) {
    using Orvanta::UI::VibrationManagerAndroid;
    builder.RegisterSingleton<VibrationManagerAndroid>().As<Orvanta::UI::IVibrationManager>().AsSelf();
}

void CoreModuleInstaller::RegisterParameterProviders(ContainerBuilder& builder) {
    RegisterSingleton<Orvanta::Core::Loading::StartupParametersProvider>(builder);
    RegisterSingleton<Orvanta::Analytics::AnalyticsParametersProvider>(builder);
}

void CoreModuleInstaller::RegisterSignaling(ContainerBuilder& builder) {
    using namespace Orvanta::Core::Signaling::Base;
    RegisterSingleton<LevelStartedSignalProducer>(builder);
    RegisterSingleton<LevelCompletedSignalProducer>(builder);
    RegisterSingleton<MainMenuOpenedSignalProducer>(builder);
}

void CoreModuleInstaller::RegisterAudio(ContainerBuilder& builder) {
    using namespace Orvanta::Core::Audio;
    RegisterSingleton<AudioManager>(builder);
    RegisterSingleton<SoundsLibrary>(builder);
    RegisterSingleton<DataModel::AudioManagerDataModel>(builder);
}

void CoreModuleInstaller::RegisterCurrencies(ContainerBuilder& builder) {
    RegisterSingleton<Orvanta::Core::Currencies::CurrenciesManager>(builder);
    RegisterSingleton<Orvanta::Core::Coins::CoinCurrencyManager>(builder);
}

void CoreModuleInstaller::RegisterLives(ContainerBuilder& builder) {
    using namespace Orvanta::Core::Lives;
    RegisterSingleton<LivesController>(builder);
    RegisterSingleton<LivesCurrencyManager>(builder);
    RegisterSingleton<LivesDataModel>(builder);
}

}  // namespace Modules::Core
