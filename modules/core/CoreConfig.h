/*
 * Declares the core module's configuration, whose public and private members are filled from JSON
 * through the table in JsonFields. Services then read it through the three interfaces it
 * implements, and GetModuleInstaller passes the object on to the installer that registers it. A
 * new setting needs both a member and an entry in JsonFields, or the file's value is not read into
 * it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/container/AModuleConfig.h"
#include "data/providers/IServerListConfig.h"
#include "model/SystemLanguageOrvanta.h"
#include "platform/analytics/AnalyticPlatforms.h"
#include "platform/analytics/IAdjustTokens.h"
#include "platform/analytics/IAnalyticsPlatformsConfig.h"

namespace Modules::Core {

// The core module's configuration asset "CoreConfig": content hosts, the application version, the analytics
// set-up and the attribution tokens. Its installer registers the framework's services.
class CoreConfig : public Orvanta::Modules::Base::AModuleConfig,
                   public Orvanta::Analytics::Interfaces::IAdjustTokens,
                   public Orvanta::Analytics::Interfaces::IAnalyticsPlatformsConfig,
                   public Orvanta::Core::DataManager::Provider::IServerListConfig {
  public:
    using Interfaces = std::tuple<Orvanta::Analytics::Interfaces::IAdjustTokens,
                                  Orvanta::Analytics::Interfaces::IAnalyticsPlatformsConfig,
                                  Orvanta::Core::DataManager::Provider::IServerListConfig>;

    // The base address of the content-server host list.
    std::string ServersMainHostUrl;
    // The default content hosts.
    std::vector<std::string> ServerDefaultUrls;
    std::string LockitGoogleUrl;
    // The initialisers here and below are the values a configuration holds before a file is read
    // into it.
    std::int32_t AppVersion = 1;
    bool AutoRequestUninstallTrackingPushToken = true;
    // A set of platforms joined with the | operator, so one value can name several.
    Orvanta::Analytics::AnalyticPlatforms AllAnalytics = Orvanta::Analytics::AnalyticPlatforms::Firebase |
                                                         Orvanta::Analytics::AnalyticPlatforms::Adjust |
                                                         Orvanta::Analytics::AnalyticPlatforms::Facebook;
    // By default a single platform, which is also in the default set above.
    Orvanta::Analytics::AnalyticPlatforms MainAnalytics = Orvanta::Analytics::AnalyticPlatforms::Firebase;

    bool FacebookAutoInitialization() const override { return _facebookAutoInitialization; }
    // Returns a reference into this object, so it must not be kept longer than the configuration
    // lives.
    const std::vector<Orvanta::Localizations::SystemLanguageOrvanta>& SupportedLanguages() const {
        return _supportedLanguages;
    }

    // A new CoreModuleInstaller holding this configuration.
    std::unique_ptr<Orvanta::Modules::Base::IModuleInstaller> GetModuleInstaller() override;
    // The Android tokens.
    Orvanta::Core::Tools::OrderedDictionary<std::string, std::string> GetAdjustTokens() const override;
    // The content hosts, for the host list.
    std::string GetServersMainHostUrl() const override { return ServersMainHostUrl; }
    // Returns a copy, which the caller may change or keep without touching the configuration.
    std::vector<std::string> GetServerDefaultUrls() const override { return ServerDefaultUrls; }

    // Pairs each JSON name with a pointer to the member it fills. The strings are the keys of the
    // asset file: a C++ member can be renamed freely, but changing a string stops existing files
    // from setting it. Being a member function, it can also point at the private fields, whose
    // keys keep the leading underscore.
    static constexpr auto JsonFields() {
        using engine::json::Field;
        // The base class's fields are joined in front of these; without them the settings that
        // AModuleConfig reads for itself would be left out.
        return std::tuple_cat(
            AModuleConfig::JsonFields(),
            std::tuple{Field{"ServersMainHostUrl", &CoreConfig::ServersMainHostUrl},
                       Field{"ServerDefaultUrls", &CoreConfig::ServerDefaultUrls},
                       Field{"LockitGoogleUrl", &CoreConfig::LockitGoogleUrl},
                       Field{"AppVersion", &CoreConfig::AppVersion},
                       Field{"AutoRequestUninstallTrackingPushToken",
                             &CoreConfig::AutoRequestUninstallTrackingPushToken},
                       Field{"AllAnalytics", &CoreConfig::AllAnalytics},
                       Field{"MainAnalytics", &CoreConfig::MainAnalytics},
                       Field{"_facebookAutoInitialization", &CoreConfig::_facebookAutoInitialization},
                       Field{"_adjustTokensAndroid", &CoreConfig::_adjustTokensAndroid},
                       Field{"_adjustTokensIOS", &CoreConfig::_adjustTokensIOS},
                       Field{"_supportedLanguages", &CoreConfig::_supportedLanguages}});
    }

    // Registers the asset type "CoreConfig" with the packaged resources of the current App.
    static void RegisterAssetType();

  private:
    // Private, so other code can read it only through FacebookAutoInitialization; the pointer in
    // JsonFields is how a file sets it.
    bool _facebookAutoInitialization = true;
    // The dictionary that GetAdjustTokens copies out; empty unless filled from a file.
    Orvanta::Analytics::AdjustTokensDictionary _adjustTokensAndroid;
    // Kept for the iOS build; not returned here.
    Orvanta::Analytics::AdjustTokensDictionary _adjustTokensIOS;
    // Starts empty: there is no built-in language list to fall back on.
    std::vector<Orvanta::Localizations::SystemLanguageOrvanta> _supportedLanguages;
};

}  // namespace Modules::Core
