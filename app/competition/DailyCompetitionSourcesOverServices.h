/*
 * Declares the one object that stands behind all three views of the challenge, so the road, the
 * windows and the pictures draw on the same set of services. The two tuple aliases are lists of
 * types: Interfaces names the views the object can be used through, Dependencies the services it
 * is built from. A call arrives through a view's virtual method and goes on to the service held
 * for it.
 */
#pragma once

#include <memory>
#include <tuple>

#include "app/competition/DailyCompetitionSources.h"
#include "services/dailygoals/DailyGoalsService.h"
#include "services/images/ThemeImagesDataService.h"
#include "services/leaderboard/LeaderboardDataService.h"
#include "services/progress/ProgressDataService.h"
#include "services/statistics/StatisticsDataService.h"
#include "services/themes/ThemesDataService.h"

namespace Client::Managers {

// The challenge of the day's views over the game's services.
class DailyCompetitionSources final : public ICompetitionRoad,
                                      public ICompetitionScreens,
                                      public ICompetitionImages {
  public:
    using Interfaces = std::tuple<ICompetitionRoad, ICompetitionScreens, ICompetitionImages>;
    using Dependencies =
        std::tuple<Scripts::DataManger::Services::ThemesDataService, Scripts::DataManger::Services::ProgressDataService,
                   Scripts::DataManger::Services::DailyGoalsService,
                   Scripts::DataManger::Services::LeaderboardDataService,
                   Scripts::DataManger::Services::StatisticsDataService,
                   Scripts::DataManger::Services::ThemeImagesDataService>;

    // The parameters follow the order of Dependencies, so a service added or moved in one place
    // has to be changed in the other too.
    DailyCompetitionSources(std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> themes,
                            std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progress,
                            std::shared_ptr<Scripts::DataManger::Services::DailyGoalsService> goals,
                            std::shared_ptr<Scripts::DataManger::Services::LeaderboardDataService> leaderboard,
                            std::shared_ptr<Scripts::DataManger::Services::StatisticsDataService> statistics,
                            std::shared_ptr<Scripts::DataManger::Services::ThemeImagesDataService> images);

    // The road's answers come from three services: themes gives the lists, the position and the
    // analytics values, progress the saved counts and the started flag, and goals the enabled
    // flag.
    void CheckLastUpdateOfCurrentTheme() override;
    std::vector<ThemeData> LoadedThemes() const override;
    std::vector<ThemeData> CompletedThemesToday() const override;
    std::int32_t CurrentThemeLevelIndex() const override;
    const com::orvanta::quintavo::DailyChallengeProgressData& DailyChallengeProgress() const override;
    std::int32_t TotalCompletedThemesLevels() const override;
    bool CurrentLevelWasStarted() const override;
    AnalyticsParams GetParamsForAnalytics() const override;
    bool IsDailyGoalsEnabled() const override;

    // Of the screen calls, just the statistics window goes to the statistics service; the rest
    // belong to the leaderboard.
    PlaceViewData GetPlaceUser() override;
    void OpenLeaderboardWindow(Scripts::Data::Place place, bool isProgress, std::function<void()> openPreviousWindow,
                               const LeaderboardAnalyticsParams& analyticsParams) override;
    engine::Event<>& OnLeaderboardBackToMenu() override;
    void OpenWindowStatistics() override;

    // The picture comes through a task and may be an empty pointer, so a caller awaits it and
    // tests the result before drawing.
    engine::Task<TexturePtr> GetSmallImage(std::int64_t themeKey) override;
    engine::Event<std::int64_t>& OnSomeImageLoaded() override;
    engine::Event<>& OnAppConfigFetched() override;
    void RemoveAllListenersOnLoadingEvent() override;
    void UnloadSmallImages() override;

  private:
    // Shared ownership keeps the services alive at least as long as this object, whichever other
    // owners let go first.
    std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> _themes;
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> _progress;
    std::shared_ptr<Scripts::DataManger::Services::DailyGoalsService> _goals;
    std::shared_ptr<Scripts::DataManger::Services::LeaderboardDataService> _leaderboard;
    std::shared_ptr<Scripts::DataManger::Services::StatisticsDataService> _statistics;
    std::shared_ptr<Scripts::DataManger::Services::ThemeImagesDataService> _images;
};

}  // namespace Client::Managers
