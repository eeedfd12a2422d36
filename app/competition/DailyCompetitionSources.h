#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "gameplay/settings/Place.h"
#include "services/leaderboard/LeaderboardDataService.h"
#include "services/leaderboard/PlaceViewData.h"

// What the challenge of the day needs of the game's services, one narrow view each: the root registers
// DailyCompetitionSources over the services, tests put their own in place.
namespace Client::Managers {

// The main road: its loaded themes, today's completed ones, the position in the theme, the saved progress.
class ICompetitionRoad {
  public:
    using ThemeData = com::orvanta::quintavo::ThemeData;
    using AnalyticsParams = std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t>;

    virtual ~ICompetitionRoad() = default;
    // Asks for a newer copy of the head theme; not awaited.
    virtual void CheckLastUpdateOfCurrentTheme() = 0;
    // The themes of the queue, the one in play first.
    virtual std::vector<ThemeData> LoadedThemes() const = 0;
    // The themes completed today that are kept, oldest first.
    virtual std::vector<ThemeData> CompletedThemesToday() const = 0;
    virtual std::int32_t CurrentThemeLevelIndex() const = 0;
    virtual const com::orvanta::quintavo::DailyChallengeProgressData& DailyChallengeProgress() const = 0;
    virtual std::int32_t TotalCompletedThemesLevels() const = 0;
    // The current level was begun.
    virtual bool CurrentLevelWasStarted() const = 0;
    // The head theme's name and key, its current level's key and the level number.
    virtual AnalyticsParams GetParamsForAnalytics() const = 0;
    virtual bool IsDailyGoalsEnabled() const = 0;
};

// The windows the challenge leads to besides the level: the leaderboard and the statistics.
class ICompetitionScreens {
  public:
    using PlaceViewData = Scripts::DataManger::Services::PlaceViewData;
    using LeaderboardAnalyticsParams = Scripts::DataManger::Services::LeaderboardAnalyticsParams;

    virtual ~ICompetitionScreens() = default;
    virtual PlaceViewData GetPlaceUser() = 0;
    virtual void OpenLeaderboardWindow(Scripts::Data::Place place, bool isProgress,
                                       std::function<void()> openPreviousWindow,
                                       const LeaderboardAnalyticsParams& analyticsParams) = 0;
    virtual engine::Event<>& OnLeaderboardBackToMenu() = 0;
    virtual void OpenWindowStatistics() = 0;
};

// The themes' small pictures.
class ICompetitionImages {
  public:
    using TexturePtr = std::shared_ptr<engine::ui::Texture>;

    virtual ~ICompetitionImages() = default;
    // The cached picture; none when it is not there yet.
    virtual engine::Task<TexturePtr> GetSmallImage(std::int64_t themeKey) = 0;
    virtual engine::Event<std::int64_t>& OnSomeImageLoaded() = 0;
    virtual engine::Event<>& OnAppConfigFetched() = 0;
    virtual void RemoveAllListenersOnLoadingEvent() = 0;
    virtual void UnloadSmallImages() = 0;
};

}  // namespace Client::Managers
