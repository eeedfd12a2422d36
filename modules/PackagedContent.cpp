/*
 * Ties the packaged assets to the code that uses them. RegisterPackagedContent has to run first,
 * because the loads made by ApplyPackagedSettings and LoadStartUpAssets rely on the asset types it
 * registers. ApplyPackagedSettings then pushes each settings record into the static configuration
 * of its tool, so the results live in the tools and not here. MissingPackagedFile looks only at
 * the folder and needs no registration.
 */
#include "modules/PackagedContent.h"

#include <filesystem>

#include "ads/crosspromo/data/AppSchemesData.h"
#include "ads/crosspromo/data/CrossPromoSettings.h"
#include "ads/crosspromo/views/CreativeViewTemplates.h"
#include "ads/module/AdsModuleConfig.h"
#include "core/container/GameLifetimeScope.h"
#include "core/container/ModuleConfigContainer.h"
#include "core/tools/GeoTool.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "data/crypto/AESHelper.h"
#include "data/crypto/ContentCryptoConfig.h"
#include "data/providers/ContentLoadingConfig.h"
#include "data/providers/StreamingConfig.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "gametools/GameConstants.h"
#include "modules/SettingsAsset.h"
#include "modules/WindowsManagerTemplate.h"
#include "modules/core/CoreConfig.h"
#include "modules/rateus/RateUsConfig.h"
#include "platform/analytics/platforms/AdjustKeys.h"
#include "platform/consent/tcf/TcfScriptable.h"
#include "tutorials/module/TutorialModuleConfig.h"
#include "ui/audio/SoundsConfig.h"
#include "ui/windows/WindowsConfig.h"

namespace Modules {
namespace {

using Client::GameConstants::SupportLinksConfig;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Core::DataManager::ContentCryptoConfig;
using Orvanta::Core::DataManager::Provider::ContentLoading;
using Orvanta::Core::DataManager::Provider::ContentLoadingConfig;
using Orvanta::Core::Tools::GeoToolConfig;
using Orvanta::Core::Tools::NetworkConnectionCheckerConfig;

// The settings names serve twice, as the type name registered and as the asset name loaded;
// sharing one constant keeps the two in step.
constexpr const char* kGeoToolConfig = "GeoToolConfig";
constexpr const char* kNetworkConnectionCheckerConfig = "NetworkConnectionCheckerConfig";
constexpr const char* kSupportLinksConfig = "SupportLinksConfig";
constexpr const char* kContentCryptoConfig = "ContentCryptoConfig";
constexpr const char* kContentLoadingConfig = "ContentLoadingConfig";
constexpr const char* kCrossPromoSettings = "CrossPromoSettings";
constexpr const char* kModuleConfigContainer = "ModuleConfigContainer";
constexpr const char* kWindowsConfig = "WindowsConfig";

}  // namespace

void RegisterPackagedContent() {
    Orvanta::Modules::ModuleConfigContainer::RegisterAssetType();
    Core::CoreConfig::RegisterAssetType();
    Orvanta::Ads::Module::AdsModuleConfig::RegisterAssetType();
    Orvanta::RateUs::RateUsConfig::RegisterAssetType();
    Orvanta::Tutorials::TutorialModuleConfig::RegisterAssetType();
    Orvanta::Analytics::AdjustKeys::RegisterAssetType();
    Orvanta::Legal::Tcf::TcfScriptable::RegisterAssetType();
    Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
    // SettingsAsset is one template for many records, so the type name has to be passed in for
    // each record.
    SettingsAsset<GeoToolConfig>::RegisterAssetType(kGeoToolConfig);
    SettingsAsset<NetworkConnectionCheckerConfig>::RegisterAssetType(kNetworkConnectionCheckerConfig);
    SettingsAsset<SupportLinksConfig>::RegisterAssetType(kSupportLinksConfig);
    SettingsAsset<ContentCryptoConfig>::RegisterAssetType(kContentCryptoConfig);
    SettingsAsset<ContentLoadingConfig>::RegisterAssetType(kContentLoadingConfig);
    SettingsAsset<Orvanta::CrossPromo::CrossPromoSettings>::RegisterAssetType(kCrossPromoSettings);
    Orvanta::CrossPromo::CrossPromoUrlSchemes::RegisterAssetType();
    Orvanta::CrossPromo::RegisterCreativeViewTemplates();
    Orvanta::UI::AdditionalWindowsConfig::RegisterAssetTypes();
    // Only the function is handed over; it loads the window catalogue itself when it runs.
    engine::Resources::RegisterTemplate("WindowsManager", &BuildWindowsManagerTemplate);
    Orvanta::Core::Audio::SoundsConfig::RegisterAssetType();
    Orvanta::Core::Audio::ModuleSoundsConfig::RegisterAssetType();
    // The module list is loaded inside the lambda, when the template is built, and not at
    // registration. The lambda does not test the result; LoadStartUpAssets is where a missing list
    // becomes an error.
    engine::Resources::RegisterTemplate("GameLifetimeScope", [](engine::GameObject& root) {
        root.AddComponent<Orvanta::Core::Container::GameLifetimeScope>(
            engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>(kModuleConfigContainer));
    });
}

// Most blocks load an asset by name and leave the tool alone when the result is null. An exception
// from a load ends the function there: the tools handled before it are already configured, those
// after it are not.
void ApplyPackagedSettings() {
    if (auto geoTool = engine::Resources::Load<SettingsAsset<GeoToolConfig>>(kGeoToolConfig))
        Orvanta::Core::Tools::GeoTool::Configure(geoTool->Settings);
    if (auto checker = engine::Resources::Load<SettingsAsset<NetworkConnectionCheckerConfig>>(
            kNetworkConnectionCheckerConfig))
        Orvanta::Core::Tools::NetworkConnectionChecker::Configure(checker->Settings);
    if (auto links = engine::Resources::Load<SettingsAsset<SupportLinksConfig>>(kSupportLinksConfig))
        Client::GameConstants::Configure(links->Settings);
    // The cipher's settings are the process's: a folder without the asset stands for the default phrase.
    auto crypto = engine::Resources::Load<SettingsAsset<ContentCryptoConfig>>(kContentCryptoConfig);
    // Unlike the others, this call is made even without the asset. Skipping it would leave the
    // settings of an earlier call in the same process in force.
    AESHelper::Configure(crypto ? crypto->Settings : ContentCryptoConfig{});
    if (auto loading = engine::Resources::Load<SettingsAsset<ContentLoadingConfig>>(kContentLoadingConfig))
        ContentLoading::Configure(loading->Settings);
    // This record has no Configure step: it is assigned through the reference that Current()
    // returns, which replaces the whole record and not just the members named in the file.
    if (auto crossPromo = engine::Resources::Load<SettingsAsset<Orvanta::CrossPromo::CrossPromoSettings>>(
            kCrossPromoSettings))
        Orvanta::CrossPromo::CrossPromoSettings::Current() = crossPromo->Settings;
}

// Checks the names in a fixed order and stops at the first gap, so only one file is reported at a
// time. With the module list present and the core configuration absent, the result is
// "CoreConfig.asset".
std::optional<std::string> MissingPackagedFile(const std::string& resourcesFolder) {
    for (const char* asset : {kModuleConfigContainer, "CoreConfig", kWindowsConfig}) {
        const std::string file = std::string(asset) + ".asset";
        std::error_code error;
        // With an error_code argument the check returns false instead of throwing, so a folder
        // that cannot be read is reported like a missing file. A directory of that name counts as
        // missing as well.
        if (!std::filesystem::is_regular_file(std::filesystem::path(resourcesFolder) / file, error))
            return file;
    }
    return std::nullopt;
}

// The load is made for its checks, and the container is not kept here. A null result, meaning no
// such asset, is turned into an exception.
void LoadStartUpAssets() {
    // The container reads every module configuration it lists (the core configuration among them).
    if (!engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>(kModuleConfigContainer))
        throw engine::ResourceError(std::string("no asset \"") + kModuleConfigContainer + "\"");
}

}  // namespace Modules
