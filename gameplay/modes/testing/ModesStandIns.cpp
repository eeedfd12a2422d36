/*
 * Answers the daily mode's questions from the chosen date's entry in the saved calendar.
 */
#include "gameplay/modes/testing/ModesStandIns.h"

#include <algorithm>

#include "model/progress/DailyProgress.h"

namespace Client::GameLifecycle::testing {

namespace Daily = com::orvanta::quintavo;

com::orvanta::quintavo::ThemeLevelProgressData* InMemoryDailyService::GetCurrentLevelProgressData() {
    return Daily::GetLevelProgressDataByDate(Calendar(), date);
}

std::int32_t InMemoryDailyService::GetCurrentDailyDateProgress() const {
    return Daily::GetProgressByDate(Calendar(), date);
}

const com::orvanta::quintavo::ThemeLevel* InMemoryDailyService::GetCurrentDailyLevel() const {
    // Negative progress counts as the first level. With one level in the day, progress 0 gives
    // that level and progress 1 gives null.
    const int index = std::max(GetCurrentDailyDateProgress(), 0);
    if (!daily || index >= daily->levels_size())
        return nullptr;
    return &daily->levels(index);
}

void InMemoryDailyService::CompleteDailyLevel(std::int32_t countOfWordsInLevel) {
    _journal.push_back("complete daily level " + std::to_string(countOfWordsInLevel));
    // A result of exactly 4 records the date as completed; other results clear the level progress
    // for the next puzzle. The total below rises either way.
    if (Daily::UpProgressByDate(Calendar(), date) == 4)
        Daily::AddCompletedDate(Calendar(), date);
    else
        Daily::ResetLevelProgress(Calendar(), date);
    _progress.set_totalcompleteddailylevels(_progress.totalcompleteddailylevels() + 1);
}

}  // namespace Client::GameLifecycle::testing
