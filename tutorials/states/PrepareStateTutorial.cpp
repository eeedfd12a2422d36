/*
 * Supplies the tutorial's own answers to the steps of the common preparation: which level to load,
 * how to lay out its phrase, which context to fill and which window to open. The level comes from
 * the tutorial data, while the context, start arguments and started mark use the main level
 * helpers and the main progress.
 */
#include "tutorials/states/PrepareStateTutorial.h"

#include "engine/errors/Errors.h"
#include "gameplay/modes/MainLevelPreparation.h"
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
    // Casts to a reference, so a scope holding another kind of context throws std::bad_cast
    // instead of giving null.
    return dynamic_cast<Data::TutorialGameplayContext&>(Scope().Context());
}

int PrepareStateTutorial::CountOfSymbolsInRow() const {
    return BalancedSplitLength(Level.solution());
}

const com::orvanta::quintavo::ThemeLevel* PrepareStateTutorial::GetLevel() {
    return _tutorialData->GetCurrentTutorialLevel();
}

void PrepareStateTutorial::SetContextData() {
    Modes::SetMainLevelContext(Context(), *_progress);
}

void PrepareStateTutorial::SetDataAfterPrepareLevelData(Data::StartArgs payload) {
    // Reads Level and Prepared, so it is valid only once the level has been prepared.
    Context().StartArgs = Modes::MainLevelStartArgs(std::move(payload), _progress->ProgressData(), Level,
                                                    ThemeTitle(), ThemeId(), Prepared.LevelData);
}

Data::IGameWindow& PrepareStateTutorial::GetGameWindow() {
    auto* window = WindowsManager->GetWindow<Windows::TutorialWindow>();
    if (!window)
        throw engine::InvalidOperationError("The window catalogue has no TutorialWindow.");
    return *window;
}

void PrepareStateTutorial::OpenGameWindow(const Data::StartArgs& payload) {
    // The common opening goes first, so the badge settings below replace anything it may have set.
    ACommonPrepareState::OpenGameWindow(payload);
    Data::IGameWindow& window = GetGameWindow();
    window.SetHintBadgeText("1");
    window.SetFreeHintBadgeActive(false);
}

void PrepareStateTutorial::SetLevelStartedAndSave() {
    Modes::SetCurrentLevelStartedAndSave(*_progress);
}

void PrepareStateTutorial::OnPreparationFailed(const Data::StartArgs&) {
    _appRouting->OpenMainMenu();
}

}  // namespace Client::GameLifecycle::Tutorials
