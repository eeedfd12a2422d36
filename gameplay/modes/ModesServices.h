#pragma once

#include <cstdint>
#include <string>

// What the main and daily modes need of the services, routing and analytics above the gameplay; they
// implement these.
namespace Client::GameLifecycle::Modes {

// The game's local notifications: the reminder of an unfinished level, which quotes the hint notification
// helper's letter and clue.
class ILocalNotificationManager {
  public:
    virtual ~ILocalNotificationManager() = default;
    // Schedules the reminder two hours ahead, in place of a pending one, when the helper holds both.
    virtual void CreateHelperNotification() = 0;
    // Cancels the pending reminder when forced or when the helper holds both.
    virtual void CancelHelperNotification(bool force) = 0;
};

// The game's analytics manager.
class IAnalyticsManager {
  public:
    virtual ~IAnalyticsManager() = default;
    // The one-time completed-levels milestone event.
    virtual void SendCPEnAll(std::int32_t completedLevelsCount) = 0;
};

// The report that the challenge-of-the-day screen was shown after a main level.
class ITodayChallengeAnalytics {
  public:
    virtual ~ITodayChallengeAnalytics() = default;
    // "today_challenge_show" with "themeName", "theme_id", "level_id", "level", "level_total_mode".
    virtual void SendTodayChallengeShow(const std::string& themeName, const std::string& themeId,
                                        std::int64_t levelId, std::int32_t level,
                                        std::int32_t levelTotalMode) = 0;
};

// The tutorials: starts the first registered one whose conditions hold, when none is running.
class ITutorialModule {
  public:
    virtual ~ITutorialModule() = default;
    virtual void CheckTutorials() = 0;
};

// The menus' routes a daily level leaves by.
class IMenuRouting {
  public:
    virtual ~IMenuRouting() = default;
    // Opens the daily screen; coming back from daily play it shows the chosen date's state.
    virtual void OpenDaily(bool needToAnimate, bool isBackFromDailyGameplay) = 0;
};

// The player's completed-levels counter as the menus show it.
class ICompletedLevelsCounter {
  public:
    virtual ~ICompletedLevelsCounter() = default;
    // Brings the shown value up to the stored one.
    virtual void UpdateVisible() = 0;
};

}  // namespace Client::GameLifecycle::Modes
