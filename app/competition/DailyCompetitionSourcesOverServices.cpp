/*
 * Passes each call of the challenge's three views on to one of six shared services, keeping no
 * state beyond the pointers to them. Road calls are split between the themes, progress and daily
 * goals services, window calls between leaderboard and statistics, and picture calls all go to the
 * images service. Theme lists are copied out for the caller, while events are handed back by
 * reference, so a subscriber works on the service's own event.
 */
#include "app/competition/DailyCompetitionSourcesOverServices.h"

#include <utility>

namespace Client::Managers {

// All six pointers must be set, because the methods dereference them without a check.
DailyCompetitionSources::DailyCompetitionSources(
    std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> themes,
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progress,
    std::shared_ptr<Scripts::DataManger::Services::DailyGoalsService> goals,
    std::shared_ptr<Scripts::DataManger::Services::LeaderboardDataService> leaderboard,
    std::shared_ptr<Scripts::DataManger::Services::StatisticsDataService> statistics,
    std::shared_ptr<Scripts::DataManger::Services::ThemeImagesDataService> images)
    : _themes(std::move(themes)),
      _progress(std::move(progress)),
      _goals(std::move(goals)),
      _leaderboard(std::move(leaderboard)),
      _statistics(std::move(statistics)),
      _images(std::move(images)) {}

void DailyCompetitionSources::CheckLastUpdateOfCurrentTheme() {
    // Forget drops the task, so the caller learns neither the result nor the moment it ends;
    // themes read straight afterwards may still be the old ones.
    _themes->CheckLastUpdateOfCurrentThemeAsync().Forget();
}

// Copies the messages, so the caller's list stays as it is when the cache changes later. With
// nothing cached the list is empty, which a caller can't tell from a cache that holds no themes.
std::vector<ICompetitionRoad::ThemeData> DailyCompetitionSources::LoadedThemes() const {
    const auto& cached = _themes->CachedThemes();
    if (!cached)
        return {};
    return {cached->themesdata().begin(), cached->themesdata().end()};
}

// Absent completed themes also become an empty list, so callers can loop over the result without a
// check.
std::vector<ICompetitionRoad::ThemeData> DailyCompetitionSources::CompletedThemesToday() const {
    const auto& completed = _themes->CompletedThemes();
    if (!completed)
        return {};
    return {completed->begin(), completed->end()};
}

std::int32_t DailyCompetitionSources::CurrentThemeLevelIndex() const {
    return _themes->CurrentThemeLevelIndex();
}

// Gives a reference, not a copy: a caller that wants to keep the values past a change of the
// progress must copy the message.
const com::orvanta::quintavo::DailyChallengeProgressData& DailyCompetitionSources::DailyChallengeProgress() const {
    return _progress->ProgressData().dailychallengeprogress();
}

std::int32_t DailyCompetitionSources::TotalCompletedThemesLevels() const {
    return _progress->ProgressData().totalcompletedthemeslevels();
}

bool DailyCompetitionSources::CurrentLevelWasStarted() const {
    return _progress->CurrentLevelProgressData().wasstarted();
}

ICompetitionRoad::AnalyticsParams DailyCompetitionSources::GetParamsForAnalytics() const {
    return _themes->GetParamsForAnalytics();
}

bool DailyCompetitionSources::IsDailyGoalsEnabled() const {
    return _goals->IsEnable();
}

ICompetitionScreens::PlaceViewData DailyCompetitionSources::GetPlaceUser() {
    return _leaderboard->GetPlaceUser();
}

void DailyCompetitionSources::OpenLeaderboardWindow(Scripts::Data::Place place, bool isProgress,
                                                    std::function<void()> openPreviousWindow,
                                                    const LeaderboardAnalyticsParams& analyticsParams) {
    // The callback was taken by value, so it is moved on instead of copied a second time.
    _leaderboard->OpenLeaderboardWindow(place, isProgress, std::move(openPreviousWindow), analyticsParams);
}

engine::Event<>& DailyCompetitionSources::OnLeaderboardBackToMenu() {
    return _leaderboard->OnBackToMenuButtonClicked();
}

void DailyCompetitionSources::OpenWindowStatistics() {
    _statistics->OpenWindowStatistics();
}

engine::Task<ICompetitionImages::TexturePtr> DailyCompetitionSources::GetSmallImage(std::int64_t themeKey) {
    return _images->GetSmallImage(themeKey);
}

engine::Event<std::int64_t>& DailyCompetitionSources::OnSomeImageLoaded() {
    return _images->OnSomeImageLoaded();
}

engine::Event<>& DailyCompetitionSources::OnAppConfigFetched() {
    return _images->OnAppConfigFetched();
}

void DailyCompetitionSources::RemoveAllListenersOnLoadingEvent() {
    _images->RemoveAllListenersOnLoadingEvent();
}

void DailyCompetitionSources::UnloadSmallImages() {
    _images->UnloadSmallImages();
}

}  // namespace Client::Managers
