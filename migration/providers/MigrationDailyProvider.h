#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Saves.pb.h"
#include "migration/providers/ReactLevelProgressProvider.h"
#include "migration/records/ReactThemesDaily.h"
#include "migration/storage/IAsyncLocalStorage.h"
#include "services/daily/DailyService.h"

namespace Client::Scripts::React::Providers::Migrations {

// One language's daily state of the previous edition as the current daily progress: the completed and
// started days by month, a started day's letters, the trophies per month; and whether the daily welcome
// pop-up was shown.
class MigrationDailyProvider {
  public:
    using Dependencies = std::tuple<Data::IAsyncLocalStorage, ReactLevelProgressProvider,
                                    Client::Scripts::DataManger::Services::DailyService>;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;

    struct Result {
        com::orvanta::quintavo::DailyProgressData Progress;
        std::int32_t CompletedLevels = 0;
        std::int32_t CompletedWords = 0;
    };

    MigrationDailyProvider(std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
                           std::shared_ptr<ReactLevelProgressProvider> levelProgressProvider,
                           std::shared_ptr<Client::Scripts::DataManger::Services::DailyService> dailyService);

    // An absent daily record gives empty progress. A day key that is not "yyyy-MM-dd" throws MigrationError.
    engine::Task<Result> GetDailyProgressDataAsync(Enums::TypeReactFolder folder, Language language);

    // A legacy day state as the current one: 4, 5 and 6 are 1, 2 and 3; anything else but 7 (done) is 0.
    static std::int32_t MapDayState(std::int32_t state);

  private:
    engine::Task<std::optional<Models::Themes::Daily::ReactThemesDaily>> GetThemesAndLevel(
        Enums::TypeReactFolder folder, Language language);
    // `level` is the daily level in play (the "persist-levelDaily" document), read once by the caller.
    engine::Task<com::orvanta::quintavo::MonthDailyData> GetMonthDailyData(
        const std::vector<bool>& trophies, const std::vector<std::pair<std::int32_t, std::int32_t>>& days,
        const std::string& code, const std::optional<Models::ReactLevelData>& level);
    engine::Task<com::orvanta::quintavo::DailyDateProgress> GetDailyDateProgress(
        std::int32_t dayKey, std::int32_t progress, std::string code,
        const std::optional<Models::ReactLevelData>& level);

    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
    std::shared_ptr<ReactLevelProgressProvider> _levelProgressProvider;
    std::shared_ptr<Client::Scripts::DataManger::Services::DailyService> _dailyService;
};

}  // namespace Client::Scripts::React::Providers::Migrations
