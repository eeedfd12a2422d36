#include "modules/PackagedContent.h"

#include "core/container/GameLifetimeScope.h"
#include "core/container/ModuleConfigContainer.h"
#include "core/tools/GeoTool.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "data/providers/StreamingConfig.h"
#include "engine/resources/Resources.h"
#include "gametools/GameConstants.h"
#include "modules/SettingsAsset.h"
#include "modules/WindowsManagerTemplate.h"
#include "modules/core/CoreConfig.h"
#include "platform/analytics/platforms/AdjustKeys.h"
#include "ui/audio/SoundsConfig.h"
#include "ui/windows/WindowsConfig.h"

namespace Modules {
namespace {

using Client::GameConstants::SupportLinksConfig;
using Orvanta::Core::Tools::GeoToolConfig;
using Orvanta::Core::Tools::NetworkConnectionCheckerConfig;

constexpr const char* kGeoToolConfig = "GeoToolConfig";
constexpr const char* kNetworkConnectionCheckerConfig = "NetworkConnectionCheckerConfig";
constexpr const char* kSupportLinksConfig = "SupportLinksConfig";

}  // namespace

void RegisterPackagedContent() {
    Orvanta::Modules::ModuleConfigContainer::RegisterAssetType();
    Core::CoreConfig::RegisterAssetType();
    Orvanta::Analytics::AdjustKeys::RegisterAssetType();
    Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
    SettingsAsset<GeoToolConfig>::RegisterAssetType(kGeoToolConfig);
    SettingsAsset<NetworkConnectionCheckerConfig>::RegisterAssetType(kNetworkConnectionCheckerConfig);
    SettingsAsset<SupportLinksConfig>::RegisterAssetType(kSupportLinksConfig);
    Orvanta::UI::AdditionalWindowsConfig::RegisterAssetTypes();
    engine::Resources::RegisterTemplate("WindowsManager", &BuildWindowsManagerTemplate);
    Orvanta::Core::Audio::SoundsConfig::RegisterAssetType();
    Orvanta::Core::Audio::ModuleSoundsConfig::RegisterAssetType();
    engine::Resources::RegisterTemplate("GameLifetimeScope", [](engine::GameObject& root) {
        root.AddComponent<Orvanta::Core::Container::GameLifetimeScope>(
            engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>("ModuleConfigContainer"));
    });
}

void ApplyPackagedSettings() {
    if (auto geoTool = engine::Resources::Load<SettingsAsset<GeoToolConfig>>(kGeoToolConfig))
        Orvanta::Core::Tools::GeoTool::Configure(geoTool->Settings);
    if (auto checker = engine::Resources::Load<SettingsAsset<NetworkConnectionCheckerConfig>>(
            kNetworkConnectionCheckerConfig))
        Orvanta::Core::Tools::NetworkConnectionChecker::Configure(checker->Settings);
    if (auto links = engine::Resources::Load<SettingsAsset<SupportLinksConfig>>(kSupportLinksConfig))
        Client::GameConstants::Configure(links->Settings);
}

}  // namespace Modules
