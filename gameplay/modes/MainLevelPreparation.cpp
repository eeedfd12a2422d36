/*
 * Prepares a level played on the main progress: fills the context, completes the start arguments
 * and marks the record as started. The context has to be set before the record is marked, or a
 * first start would look like a level already in progress.
 */
#include "gameplay/modes/MainLevelPreparation.h"

#include <utility>

namespace Client::GameLifecycle::Modes {

void SetMainLevelContext(
    Data::AWordGameplayContext<com::orvanta::quintavo::ProgressDataLevelProgress>& context,
    Data::IProgressDataService& progress) {
    const bool started = progress.CurrentLevelProgressData().wasstarted();
    auto& levelProgress = context.SetProgress(progress.ProgressData());
    levelProgress.SetIsInProgress(started);
    levelProgress.SetIsFirstStart(!started);
}

Data::StartArgs MainLevelStartArgs(Data::StartArgs payload,
                                   const com::orvanta::quintavo::ProgressData& progress,
                                   const com::orvanta::quintavo::ThemeLevel& level, std::string themeName,
                                   std::string themeId, Scripts::Data::DefaultLevelData& levelData) {
    // A saved index of 0 becomes level 1.
    payload.LevelIndex = progress.currentthemelevelindex() + 1;
    payload.ThemeName = std::move(themeName);
    payload.ThemeId = std::move(themeId);
    payload.LevelId = level.key();
    payload.LevelTotalMode = progress.totalcompletedthemeslevels();
    levelData.LevelIndexInThemeAnalytics = payload.LevelIndex;
    // Read from the payload, because the theme name and id parameters have been moved from by now.
    levelData.ThemeNameAnalytics = *payload.ThemeName;
    levelData.ThemeIdAnalytics = *payload.ThemeId;
    levelData.LevelKeyAnalytics = payload.LevelId;
    return payload;
}

void SetCurrentLevelStartedAndSave(Data::IProgressDataService& progress) {
    auto& record = progress.CurrentLevelProgressData();
    // A resumed level is already marked, so it returns here without another save.
    if (record.wasstarted())
        return;
    record.set_wasstarted(true);
    progress.SaveProgress();
}

}  // namespace Client::GameLifecycle::Modes
