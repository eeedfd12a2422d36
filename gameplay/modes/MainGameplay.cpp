/*
 * Adds to the common gameplay what a theme level needs: its saved record, its booking in the
 * themes service and the reminder notification. Loading sets the record that the restart counter
 * later reads and writes. Selections fill the reminder's clue and letter, and leaving schedules it
 * from them.
 */
#include "gameplay/modes/MainGameplay.h"

#include "gameplay/modes/ModesResolve.h"

namespace Client::GameLifecycle::Modes {

void MainGameplay::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonGameplay::InjectFrom(resolver);
    _themes = resolver.Resolve<Data::IThemesDataService>();
    _progress = resolver.Resolve<Data::IProgressDataService>();
    _screens = resolver.Resolve<Data::IGameScreens>();
    _notifications = resolver.Resolve<ILocalNotificationManager>();
    _analytics = ResolveOptional<IAnalyticsManager>(resolver);
}

void MainGameplay::OnLoaded() {
    _notifications->CancelHelperNotification(true);
    // Set before the base load runs, so that LevelProgressData() already returns this level's
    // record there.
    SetLevelProgressData(&_progress->CurrentLevelProgressData());
    ACommonGameplay::OnLoaded();
    PlaySound("level", true);
}

void MainGameplay::OnWin() {
    // A level is won once; a second call books nothing.
    if (Completed())
        return;
    ACommonGameplay::OnWin();
    _notifications->CancelHelperNotification(true);
    // The analytics manager is optional and may be null, unlike the services resolved as required.
    if (_analytics && UserData)
        _analytics->SendCPEnAll(UserData->CompletedLevelsCount());
}

void MainGameplay::OnExit() {
    ACommonGameplay::OnExit();
    // Scheduled before the helper is cleared, because the reminder's text comes from the helper's
    // letter and clue.
    _notifications->CreateHelperNotification();
    if (HintNotificationHelper)
        HintNotificationHelper->Clear();
}

void MainGameplay::ResetProgress(bool isProgressUpdated) {
    ACommonGameplay::ResetProgress(isProgressUpdated);
    _notifications->CancelHelperNotification(true);
}

int32_t MainGameplay::CountOfRestartsForLevel() const {
    // Before a record is set the count reads as 0, and an increase is ignored.
    return _record ? _record->countoflevelrestarts() : 0;
}

void MainGameplay::IncreaseRestartCountForThisLevel() {
    if (_record)
        _record->set_countoflevelrestarts(_record->countoflevelrestarts() + 1);
}

Data::ICommonGameWindow* MainGameplay::GetGameWindow() {
    return &_screens->GetGameWindow();
}

void MainGameplay::CompleteLevelAndSave() {
    _themes->CompleteLevelInTheme(CountOfWordsInLevel());
}

void MainGameplay::SetLetterForNotification(Board::WordLetterView* cell) {
    if (!cell)
        return;
    // The cell's index is translated back to its letter through the mapping.
    if (HintNotificationHelper)
        HintNotificationHelper->SetLetter(LettersMapping().GetKeyByValue(cell->Index()));
    _notifications->CreateHelperNotification();
}

void MainGameplay::SetQuestionForNotification(Board::GameplayScrollElement* row) {
    if (row && HintNotificationHelper)
        HintNotificationHelper->SetQuestion(row->Question());
}

}  // namespace Client::GameLifecycle::Modes
