/*
 * Fills the daily context and the analytics data from the daily service's current date. The
 * record's started flag links two steps: SetContextData reads it to tell a first start from a
 * resumed one, and SetLevelStartedAndSave sets it. Setting it earlier would make a first start
 * look resumed.
 */
#include "gameplay/modes/DailyPrepareState.h"

#include <algorithm>

#include "engine/time/TimestampConversion.h"

namespace Client::GameLifecycle::Modes {

void DailyPrepareState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonPrepareState::InjectFrom(resolver);
    _daily = resolver.Resolve<IDailyService>();
    _progress = resolver.Resolve<Data::IProgressDataService>();
    _screens = resolver.Resolve<Data::IGameScreens>();
    _menuRouting = resolver.Resolve<IMenuRouting>();
}

Data::DailyGameplayContext& DailyPrepareState::Context() const {
    // The cast is to a reference, so a scope with another kind of context throws std::bad_cast
    // instead of giving null.
    return dynamic_cast<Data::DailyGameplayContext&>(Scope().Context());
}

std::string DailyPrepareState::ThemeTitle() const {
    return _daily->GetCurrentDailyDateTitle();
}

std::optional<std::string> DailyPrepareState::DailyKey() const {
    const auto* daily = _daily->GetCurrentDailyTheme();
    if (!daily || !daily->has_key())
        return std::nullopt;
    return engine::FromTimestamp(daily->key()).ToString("yyyy-MM-dd");
}

std::string DailyPrepareState::ThemeId() const {
    return DailyKey().value_or(std::string());
}

const com::orvanta::quintavo::ThemeLevel* DailyPrepareState::GetLevel() {
    return _daily->GetCurrentDailyLevel();
}

void DailyPrepareState::SetContextData() {
    const auto* record = _daily->GetCurrentLevelProgressData();
    // A missing record counts as not started, hence as a first start.
    const bool started = record && record->wasstarted();
    auto& levelProgress =
        Context().SetProgress(*_progress->ProgressData().mutable_dailyprogressdata(), _daily->CurrentDate());
    levelProgress.SetIsInProgress(started);
    levelProgress.SetIsFirstStart(!started);
}

void DailyPrepareState::SetDataAfterPrepareLevelData(Data::StartArgs payload) {
    // The service's progress counts from 0 and may be negative; the index counts from 1. Progress
    // 2 gives 3, while 0 and -1 both give 1.
    payload.LevelIndex = std::max(_daily->GetCurrentDailyDateProgress(), 0) + 1;
    payload.ThemeName = THEME_NAME;
    // Stays unset when the date has no key, whereas the analytics field below gets an empty
    // string.
    payload.ThemeId = DailyKey();
    payload.LevelId = Level.key();
    payload.LevelTotalMode = _daily->QuantityCompletedLevels();
    Prepared.LevelData.LevelIndexInThemeAnalytics = payload.LevelIndex;
    Prepared.LevelData.ThemeNameAnalytics = THEME_NAME;
    Prepared.LevelData.ThemeIdAnalytics = ThemeId();
    Prepared.LevelData.LevelKeyAnalytics = payload.LevelId;
    // Moved last, because the lines above still read from the payload.
    Context().StartArgs = std::move(payload);
}

Data::IGameWindow& DailyPrepareState::GetGameWindow() {
    return _screens->GetDailyGameWindow();
}

void DailyPrepareState::SetLevelStartedAndSave() {
    auto* record = _daily->GetCurrentLevelProgressData();
    // Only the first start writes and saves; resuming the level leaves the record alone.
    if (!record || record->wasstarted())
        return;
    record->set_wasstarted(true);
    _progress->SaveProgress();
}

void DailyPrepareState::OnPreparationFailed(const Data::StartArgs&) {
    _menuRouting->OpenDaily(false, true);
}

}  // namespace Client::GameLifecycle::Modes
