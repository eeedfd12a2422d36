/*
 * Ties the common gameplay to the daily record, screen and bookkeeping. OnLoaded fetches the
 * record that the restart count and LevelProgressData() then use; it is a plain pointer into data
 * owned elsewhere.
 */
#include "gameplay/modes/DailyGameplay.h"

#include "gameplay/modes/ModesResolve.h"

namespace Client::GameLifecycle::Modes {

void DailyGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonGameplay::InjectFrom(resolver);
    _daily = resolver.Resolve<IDailyService>();
    _screens = resolver.Resolve<Data::IGameScreens>();
    _analytics = ResolveOptional<IAnalyticsManager>(resolver);
}

void DailyGameplay::OnLoaded() {
    // Set before the common loading, so LevelProgressData() already returns this date's record
    // while that runs.
    SetLevelProgressData(_daily->GetCurrentLevelProgressData());
    ACommonGameplay::OnLoaded();
    PlaySound("level", true);
}

void DailyGameplay::OnWin() {
    // A repeated win stops here, so the analytics call below is not made twice for one level.
    if (Completed())
        return;
    ACommonGameplay::OnWin();
    if (_analytics && UserData)
        _analytics->SendCPEnAll(UserData->CompletedLevelsCount());
}

int32_t DailyGameplay::CountOfRestartsForLevel() const {
    // Before a record is set the count reads as 0, and increasing it does nothing.
    return _record ? _record->countoflevelrestarts() : 0;
}

void DailyGameplay::IncreaseRestartCountForThisLevel() {
    if (_record)
        _record->set_countoflevelrestarts(_record->countoflevelrestarts() + 1);
}

Data::ICommonGameWindow* DailyGameplay::GetGameWindow() {
    return &_screens->GetDailyGameWindow();
}

void DailyGameplay::CompleteLevelAndSave() {
    _daily->CompleteDailyLevel(CountOfWordsInLevel());
}

void DailyGameplay::CallFinishLevelEvent() {
    if (DailyGoals)
        DailyGoals->CallOnFinishDailyLevel();
}

}  // namespace Client::GameLifecycle::Modes
