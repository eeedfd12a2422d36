#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "ads/engine/keys/AdmobStaticKeys.h"
#include "ads/engine/keys/ApplovinKeys.h"
#include "core/container/AModuleConfig.h"
#include "core/container/IModuleInstaller.h"
#include "engine/di/ContainerBuilder.h"

namespace Orvanta::AdsEngine::Module {

struct AdsEngineModule {
    static constexpr const char* ModuleName = "Ads Engine Module";
};

// The ad engine's configuration asset "AdsEngineModuleConfig": the mediation network's keys, read from the
// packaged asset its "ApplovinKeys" names.
class AdsEngineModuleConfig : public Modules::Base::AModuleConfig {
  public:
    std::unique_ptr<Modules::Base::IModuleInstaller> GetModuleInstaller() override;
    std::shared_ptr<ApplovinKeys> Keys() const;
    static void RegisterAssetType();

    std::string ApplovinKeysAsset = "ApplovinKeys";

    static constexpr auto JsonFields() {
        return std::tuple_cat(
            AModuleConfig::JsonFields(),
            std::tuple{engine::json::Field{"ApplovinKeys", &AdsEngineModuleConfig::ApplovinKeysAsset}});
    }
};

// Registers the engine-internal services: the ads pause (as the program's IAdsDisableService), the analytics,
// the data store, the session watcher on an object of its own kept across scenes, the debug section when
// asked, and the two loading stages.
struct AdsEngineInternalInstaller {
    static void Install(engine::di::ContainerBuilder& builder, bool registerCheats);
};

// Registers, in order: the configuration, the MAX provider (started at once), the AdMob provider (its loads
// limited by the engine's ad-unit time-out), the platform facts, the logger, the keys, the internal services
// and the facade as the ads controller's IFacadePlatform, with the MAX unit and the AdMob units it makes by
// its switches. The application-not-responding watchdog stays with the core module.
class AdsEngineModuleInstaller : public Modules::Base::IModuleInstaller {
  public:
    explicit AdsEngineModuleInstaller(std::shared_ptr<AdsEngineModuleConfig> config)
        : _config(std::move(config)) {}
    void Install(engine::di::ContainerBuilder& builder) override;

  private:
    std::shared_ptr<AdsEngineModuleConfig> _config;
};

}  // namespace Orvanta::AdsEngine::Module
