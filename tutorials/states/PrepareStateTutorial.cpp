#include "tutorials/states/PrepareStateTutorial.h"

#include "engine/errors/Errors.h"
#include "screens/windows/TutorialWindow.h"
#include "tutorials/states/PhraseSplit.h"

namespace Client::GameLifecycle::Tutorials {

void PrepareStateTutorial::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonPrepareState::InjectFrom(resolver);
    _tutorialData = resolver.Resolve<Client::Tutorials::TutorialDataService>();
    _progress = resolver.Resolve<Data::IProgressDataService>();
    _appRouting = resolver.Resolve<Data::IAppRouting>();
}

Data::TutorialGameplayContext& PrepareStateTutorial::Context() const {
    return dynamic_cast<Data::TutorialGameplayContext&>(Scope().Context());
}

int PrepareStateTutorial::CountOfSymbolsInRow() const {
    return BalancedSplitLength(Level.solution());
}

const com::orvanta::quintavo::ThemeLevel* PrepareStateTutorial::GetLevel() {
    return _tutorialData->GetCurrentTutorialLevel();
}

void PrepareStateTutorial::SetContextData() {
    const bool started = _progress->CurrentLevelProgressData().wasstarted();
    auto& levelProgress = Context().SetProgress(_progress->ProgressData());
    levelProgress.SetIsInProgress(started);
    levelProgress.SetIsFirstStart(!started);
}

void PrepareStateTutorial::SetDataAfterPrepareLevelData(Data::StartArgs payload) {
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

Data::IGameWindow& PrepareStateTutorial::GetGameWindow() {
    auto* window = WindowsManager->GetWindow<Windows::TutorialWindow>();
    if (!window)
        throw engine::InvalidOperationError("The window catalogue has no TutorialWindow.");
    return *window;
}

void PrepareStateTutorial::OpenGameWindow(const Data::StartArgs& payload) {
    ACommonPrepareState::OpenGameWindow(payload);
    Data::IGameWindow& window = GetGameWindow();
    window.SetHintBadgeText("1");
    window.SetFreeHintBadgeActive(false);
}

void PrepareStateTutorial::SetLevelStartedAndSave() {
    auto& record = _progress->CurrentLevelProgressData();
    if (record.wasstarted())
        return;
    record.set_wasstarted(true);
    _progress->SaveProgress();
}

void PrepareStateTutorial::OnPreparationFailed(const Data::StartArgs&) {
    _appRouting->OpenMainMenu();
}

}  // namespace Client::GameLifecycle::Tutorials
