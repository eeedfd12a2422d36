/*
 * Fills the base preparation's hooks for a theme level: the themes service gives the level and the
 * theme's title and id, the progress service the record, the game screens the window, and a failed
 * preparation opens the main menu. Nothing here calls these hooks in turn, so their order is the
 * base class's.
 */
#include "gameplay/modes/PrepareState.h"

#include "gameplay/modes/MainLevelPreparation.h"

namespace Client::GameLifecycle::Modes {

void PrepareState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonPrepareState::InjectFrom(resolver);
    _themes = resolver.Resolve<Data::IThemesDataService>();
    _progress = resolver.Resolve<Data::IProgressDataService>();
    _screens = resolver.Resolve<Data::IGameScreens>();
    _appRouting = resolver.Resolve<Data::IAppRouting>();
}

// The cast is to a reference, so a scope holding another context type throws std::bad_cast.
Data::MainGameplayContext& PrepareState::Context() const {
    return dynamic_cast<Data::MainGameplayContext&>(Scope().Context());
}

std::string PrepareState::ThemeTitle() const {
    const auto* theme = _themes->GetCurrentLoadedTheme();
    return theme ? theme->name() : std::string();
}

// With no theme loaded the id is empty, not "0".
std::string PrepareState::ThemeId() const {
    const auto* theme = _themes->GetCurrentLoadedTheme();
    return theme ? std::to_string(theme->key()) : std::string();
}

const com::orvanta::quintavo::ThemeLevel* PrepareState::GetLevel() {
    return _themes->GetCurrentThemeLevel();
}

void PrepareState::SetContextData() {
    SetMainLevelContext(Context(), *_progress);
}

// Reads Level and Prepared, so both must be filled before this runs.
void PrepareState::SetDataAfterPrepareLevelData(Data::StartArgs payload) {
    Context().StartArgs = MainLevelStartArgs(std::move(payload), _progress->ProgressData(), Level,
                                             ThemeTitle(), ThemeId(), Prepared.LevelData);
}

Data::IGameWindow& PrepareState::GetGameWindow() {
    return _screens->GetGameWindow();
}

void PrepareState::SetLevelStartedAndSave() {
    SetCurrentLevelStartedAndSave(*_progress);
}

void PrepareState::OnPreparationFailed(const Data::StartArgs&) {
    _appRouting->OpenMainMenu();
}

}  // namespace Client::GameLifecycle::Modes
