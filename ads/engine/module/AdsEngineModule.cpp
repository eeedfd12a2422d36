/*
 * Wires the ad engine into the dependency container. The configuration asset makes an installer
 * that shares it, and the installer registers the SDK providers, the keys, the internal services
 * and the facade. Most of this only records factories; the facade's factory later resolves the
 * others, gathers them into the ad units' dependencies and hands the facade one factory for each
 * kind of unit.
 */
#include "ads/engine/module/AdsEngineModule.h"

#include "ads/base/IFacadePlatform.h"
#include "ads/crosspromo/provider/CrossPromoSdkProvider.h"
#include "ads/engine/admob/AdmobAdSlot.h"
#include "ads/engine/admob/AdmobBackfillAdUnit.h"
#include "ads/engine/admob/AdmobPrebidAdUnit.h"
#include "ads/engine/data/AdsEngineDataStore.h"
#include "ads/engine/data/AdsEngineLoadingStages.h"
#include "ads/engine/facade/AdsPlatformFacade.h"
#include "ads/engine/keys/IronsourceKeys.h"
#include "ads/engine/max/MaxAdUnit.h"
#include "ads/engine/module/AdsEngineCheats.h"
#include "ads/engine/module/PlatformServices.h"
#include "ads/engine/services/AdsEngineAnalytics.h"
#include "ads/engine/services/AdsSessionWatcher.h"
#include "ads/engine/services/TimedAdsDisableService.h"
#include "ads/networks/admob/AdmobSdkProvider.h"
#include "ads/networks/max/MaxSdkProvider.h"
#include "core/container/ContainerExtensions.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "sdks/plugins/ids/OrvantaIdTool.h"

namespace Orvanta::AdsEngine {

using Core::Tools::Extensions::RegisterSingleton;

std::string GetPlatformProvider::GetPlatformId() {
    return sdks::plugins::OrvantaIdTool::GetGAIDSync();
}

// The installer shares ownership of this configuration, which must itself already be held by a
// shared pointer for shared_from_this to work.
std::unique_ptr<Modules::Base::IModuleInstaller> Module::AdsEngineModuleConfig::GetModuleInstaller() {
    return std::make_unique<AdsEngineModuleInstaller>(
        std::static_pointer_cast<AdsEngineModuleConfig>(shared_from_this()));
}

// A missing asset is logged and gives null rather than stopping the start-up, so callers must
// check the result.
std::shared_ptr<ApplovinKeys> Module::AdsEngineModuleConfig::Keys() const {
    auto keys = engine::Resources::Load<ApplovinKeys>(ApplovinKeysAsset);
    if (!keys)
        engine::Log::Error("[Ads engine] The keys asset \"" + ApplovinKeysAsset + "\" is missing.");
    return keys;
}

// Ties each type to the name under which its assets are looked up.
void Module::AdsEngineModuleConfig::RegisterAssetType() {
    engine::Resources::RegisterAssetType<AdsEngineModuleConfig>("AdsEngineModuleConfig");
    engine::Resources::RegisterAssetType<ApplovinKeys>("ApplovinKeys");
    engine::Resources::RegisterAssetType<AdmobStaticKeys>("AdmobStaticKeys");
    engine::Resources::RegisterAssetType<IronsourceKeys>("IronsourceKeys");
}

void Module::AdsEngineInternalInstaller::Install(engine::di::ContainerBuilder& builder, bool registerCheats) {
    RegisterSingleton<TimedAdsDisableService>(builder);
    RegisterSingleton<AdsEngineAnalytics>(builder);
    RegisterSingleton<AdsEngineDataStore>(builder);
    // The watcher is a component, so it needs an object to live on; Keep lets that object outlast
    // a scene change, and the units that borrow the watcher rely on this.
    builder
        .RegisterComponentOnNewObject<AdsSessionWatcher>("AdsSessionWatcher", engine::di::OnSceneLoad::Keep)
        .AsSelf();
    // The debug section depends on ICheatsSections, which is not registered here, so whoever asks
    // for it must supply that too.
    if (registerCheats)
        RegisterSingleton<AdsEngineCheats>(builder);
    RegisterSingleton<Loading::AdsEngineRemoteConfigLoadingStage>(builder);
    RegisterSingleton<Loading::InitializeAdsEngineDataLoadingStage>(builder);
}

void Module::AdsEngineModuleInstaller::Install(engine::di::ContainerBuilder& builder) {
    builder.RegisterInstance(_config).AsSelf();
    builder
        .RegisterSingleton<Applovin::IMaxSdkProvider>([](engine::di::IObjectResolver&) {
            // The provider is initialised inside the factory, so whoever resolves it gets one that
            // has been started.
            auto provider = std::make_shared<Max::MaxSdkProvider>();
            provider->Initialize();
            return std::shared_ptr<Applovin::IMaxSdkProvider>(provider);
        })
        .AsSelf();
    builder
        .RegisterSingleton<Admob::IAdmobSdkProvider>([](engine::di::IObjectResolver&) {
            return std::shared_ptr<Admob::IAdmobSdkProvider>(
                std::make_shared<Admob::AdmobSdkProvider>(AdmobLoadTimeoutSeconds));
        })
        .AsSelf();
    builder
        .RegisterSingleton<CrossPromo::ICrossPromoSdkProvider>([](engine::di::IObjectResolver&) {
            return std::shared_ptr<CrossPromo::ICrossPromoSdkProvider>(
                std::make_shared<CrossPromo::CrossPromoSdkProvider>());
        })
        .AsSelf();
    RegisterSingleton<GetPlatformProvider>(builder);
    RegisterSingleton<AdsLogger>(builder);
    // Null keys are left unregistered, and the facade's factory below allows for their absence.
    if (auto keys = _config->Keys())
        builder.RegisterInstance(keys).AsSelf();
    // The false keeps the debug section out of this installation.
    AdsEngineInternalInstaller::Install(builder, false);
    builder
        .RegisterSingleton<AdsPlatformFacade>([](engine::di::IObjectResolver& resolver) {
            // ResolveAll is used because the keys may be absent: none gives null, and of several
            // registrations the last is taken.
            auto keys = resolver.ResolveAll<ApplovinKeys>();
            // The watcher goes in as a plain pointer, so the units do not keep it alive; it must
            // outlast them.
            MaxAdUnitDependencies dependencies{
                resolver.Resolve<Applovin::IMaxSdkProvider>(), resolver.Resolve<IGetPlatformProvider>(),
                resolver.Resolve<AdsEngineAnalytics>(),        keys.empty() ? nullptr : keys.back(),
                resolver.Resolve<AdsEngineDataStore>(),        resolver.Resolve<AdsSessionWatcher>().get()};
            // The watcher gets its logger before a unit that uses the watcher can be made.
            dependencies.SessionWatcher->SetLogger(resolver.Resolve<IAdsLogger>());
            auto admob = resolver.Resolve<Admob::IAdmobSdkProvider>();
            auto crossPromo = resolver.Resolve<CrossPromo::ICrossPromoSdkProvider>();
            // The lambdas capture by value, so they remain usable after this factory returns. A
            // call makes a new unit, while the provider and services behind it are shared. The
            // named members must follow the order in which AdUnitFactories declares them.
            auto facade = std::make_shared<AdsPlatformFacade>(AdUnitFactories{
                .Mediation = [dependencies] { return std::make_shared<MaxAdUnit>(dependencies); },
                .Backfill = [admob] { return std::make_shared<AdmobBackfillAdUnit>(admob); },
                .Prebid = [admob] { return std::make_shared<AdmobPrebidAdUnit>(admob); },
                .CrossPromo = [crossPromo] { return std::make_shared<CrossPromoAdUnit>(crossPromo); }});
            // Construct runs before the facade is handed out, so nobody resolves one without its
            // platform facts and logger.
            facade->Construct(resolver.Resolve<IGetPlatformProvider>(), resolver.Resolve<IAdsLogger>());
            return facade;
        })
        .As<Ads::Base::IFacadePlatform>()
        .AsSelf();
}

}  // namespace Orvanta::AdsEngine
