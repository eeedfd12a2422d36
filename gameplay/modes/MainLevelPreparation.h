#pragma once

#include <string>

#include "Levels.pb.h"
#include "gameplay/board/DefaultLevelData.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/StartArgs.h"
#include "gameplay/common/WordGameplayContexts.h"

// The preparation steps of the levels played on the main progress's current level record: the theme levels
// and the tutorial level.
namespace Client::GameLifecycle::Modes {

// The context's progress is the main progress, in progress once its current record was begun.
void SetMainLevelContext(
    Data::AWordGameplayContext<com::orvanta::quintavo::ProgressDataLevelProgress>& context,
    Data::IProgressDataService& progress);
// The start arguments of the level: index (the saved one + 1), theme name and id, the level's key and the
// completed theme levels so far; the board's analytics fields get the same.
Data::StartArgs MainLevelStartArgs(Data::StartArgs payload,
                                   const com::orvanta::quintavo::ProgressData& progress,
                                   const com::orvanta::quintavo::ThemeLevel& level, std::string themeName,
                                   std::string themeId, Scripts::Data::DefaultLevelData& levelData);
// Marks the current record begun and saves the progress, once.
void SetCurrentLevelStartedAndSave(Data::IProgressDataService& progress);

}  // namespace Client::GameLifecycle::Modes
