#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "app/remoteconfig/RemoteInfo.h"
#include "migration/records/DailyProgressAndConfigs.h"
#include "migration/storage/IAsyncLocalStorage.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Scripts::React::Providers::Migrations {

// Carries the previous edition's last remote values over: the A/B test into "abtn" and "abgn", each
// language's content groups into the game's remote defaults, and the raw daily-goals and URL configuration
// texts, which the run and the daily-goals conversion read afterwards.
class MigrationRemoteConfigProvider {
  public:
    using Dependencies = std::tuple<Data::IAsyncLocalStorage, Client::RemoteConfig::RemoteInfo>;

    MigrationRemoteConfigProvider(std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
                                  std::shared_ptr<Client::RemoteConfig::RemoteInfo> remoteInfo);

    // Nothing when there is no "persist-remoteConfig". A URL configuration that does not read sets no group
    // defaults (logged); the rest still applies.
    engine::Task<> SyncRemoteConfig();

    // The language's themes group read by SyncRemoteConfig; languages outside the twelve take English's.
    std::optional<std::string> GetThemesSuburl(Orvanta::Localizations::SystemLanguageOrvanta language) const;
    // The part between the first and the last "/"; the language's default group when there are fewer than
    // two.
    static std::string ParseGroup(const std::optional<std::string>& groupKey,
                                  Orvanta::Localizations::SystemLanguageOrvanta language);

    std::optional<std::string> DailyGoalsConfig;
    std::optional<std::string> UrlsConfig;

  private:
    void SetDefault(Client::RemoteConfig::RemoteKey key, Orvanta::RemoteConfig::RemoteDefaultValue value);
    void SetGroupDefaults(const Data::UrlsConfig& urls);

    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
    std::shared_ptr<Client::RemoteConfig::RemoteInfo> _remoteInfo;
    std::map<Orvanta::Localizations::SystemLanguageOrvanta, std::string> _themesSuburls;
};

}  // namespace Client::Scripts::React::Providers::Migrations
