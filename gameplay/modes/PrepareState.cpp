#include "gameplay/modes/PrepareState.h"

namespace Client::GameLifecycle::Modes {

void PrepareState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonPrepareState::InjectFrom(resolver);
    _themes = resolver.Resolve<Data::IThemesDataService>();
    _progress = resolver.Resolve<Data::IProgressDataService>();
    _screens = resolver.Resolve<Data::IGameScreens>();
    _appRouting = resolver.Resolve<Data::IAppRouting>();
}

Data::MainGameplayContext& PrepareState::Context() const {
    return dynamic_cast<Data::MainGameplayContext&>(Scope().Context());
}

std::string PrepareState::ThemeTitle() const {
    const auto* theme = _themes->GetCurrentLoadedTheme();
    return theme ? theme->name() : std::string();
}

std::string PrepareState::ThemeId() const {
    const auto* theme = _themes->GetCurrentLoadedTheme();
    return theme ? std::to_string(theme->key()) : std::string();
}

const com::orvanta::quintavo::ThemeLevel* PrepareState::GetLevel() {
    return _themes->GetCurrentThemeLevel();
}

void PrepareState::SetContextData() {
    const bool started = _progress->CurrentLevelProgressData().wasstarted();
    auto& levelProgress = Context().SetProgress(_progress->ProgressData());
    levelProgress.SetIsInProgress(started);
    levelProgress.SetIsFirstStart(!started);
}

void PrepareState::SetDataAfterPrepareLevelData(Data::StartArgs payload) {
    const auto& progress = _progress->ProgressData();
    payload.LevelIndex = progress.currentthemelevelindex() + 1;
    payload.ThemeName = ThemeTitle();
    payload.ThemeId = ThemeId();
    payload.LevelId = Level.key();
    payload.LevelTotalMode = progress.totalcompletedthemeslevels();
    Prepared.LevelData.LevelIndexInThemeAnalytics = payload.LevelIndex;
    Prepared.LevelData.ThemeNameAnalytics = *payload.ThemeName;
    Prepared.LevelData.ThemeIdAnalytics = *payload.ThemeId;
    Prepared.LevelData.LevelKeyAnalytics = payload.LevelId;
    Context().StartArgs = std::move(payload);
}

Data::IGameWindow& PrepareState::GetGameWindow() {
    return _screens->GetGameWindow();
}

void PrepareState::SetLevelStartedAndSave() {
    auto& record = _progress->CurrentLevelProgressData();
    if (record.wasstarted())
        return;
    record.set_wasstarted(true);
    _progress->SaveProgress();
}

void PrepareState::OnPreparationFailed(const Data::StartArgs&) {
    _appRouting->OpenMainMenu();
}

}  // namespace Client::GameLifecycle::Modes
