#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "gameplay/common/ACommonGameplay.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/IWordGameplay.h"
#include "screens/windows/TutorialWindow.h"
#include "services/reload/AppReloadService.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/gameplay/TutorialGameplayServices.h"
#include "tutorials/module/TutorialFinger.h"
#include "tutorials/module/TutorialObjectRegistry.h"
#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/steps/ITutorialStepFactory.h"

namespace Client::GameLifecycle::Tutorials {

// The play of the first, guided level on the tutorial window: the main progress's current level record, no
// deleting, settings, variant letters or level analytics, a hint that costs nothing, and a win that marks
// the tutorial completed. Each load builds the lesson's steps from the saved progress (through the step
// factory; none without one) and runs them, not awaited, while the board plays as usual. The finger hidden
// for a new session is shown again after it.
class TutorialGameplay : public ACommonGameplay, public Data::IWordGameplay {
  public:
    using Step = Scripts::Data::Tutorials::ATutorialStep;

    // The progress, the tutorial data and the object registry are required; the step factory, the
    // onboarding analytics and the reload service are taken when registered.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    void Init(const Data::GameLoopArgs& args) override { ACommonGameplay::Init(args); }
    void OnLoaded() override;
    void UpdateQuestionsInGameplay(const std::vector<Scripts::Data::QuestionData>& words) override {
        ACommonGameplay::UpdateQuestionsInGameplay(words);
    }
    void ResetProgress(bool isProgressUpdated) override { ACommonGameplay::ResetProgress(isProgressUpdated); }

    // The level's window as the tutorial window; none when it is another window.
    Windows::TutorialWindow* TutorialWindow() const;
    const std::vector<std::shared_ptr<Step>>& TutorialSteps() const { return _tutorialSteps; }

  protected:
    void SendQuitGameAnalytics() override {}
    void SendFailGameAnalytics() override {}
    void SendWinGameAnalytics() override {}
    ThemeLevelProgressData* LevelProgressData() const override { return _record; }
    void SetLevelProgressData(ThemeLevelProgressData* record) override { _record = record; }
    int32_t CountOfRestartsForLevel() const override { return 0; }
    Data::ICommonGameWindow* GetGameWindow() override;
    void CompleteLevelAndSave() override;
    void AddListeners() override;
    void InitCurrencyValuesForBadge() override;
    void SpendHint() override;
    void IncreaseRestartCountForThisLevel() override {}
    void SendWordFillingAnalytics(Board::IWordContainer&) override {}

  private:
    void BuildSteps();
    engine::Task<> RunStepsAsync();
    void HideFingerBeforeNewSession();
    void ShowFingerAfterNewSession();
    Orvanta::Tutorials::UI::CanvasElements::TutorialFinger* Finger() const;

    std::shared_ptr<Data::IProgressDataService> _progress;
    std::shared_ptr<Client::Tutorials::TutorialDataService> _tutorialData;
    std::shared_ptr<Orvanta::Tutorials::TutorialObjectRegistry> _registry;
    std::shared_ptr<Scripts::Data::Tutorials::ITutorialStepFactory> _stepFactory;
    std::shared_ptr<ITutorialOnboarding> _onboarding;
    std::shared_ptr<Services::Reload::AppReloadService> _reload;
    ThemeLevelProgressData* _record = nullptr;
    std::vector<std::shared_ptr<Step>> _tutorialSteps;
    bool _hasHideFinger = false;
};

}  // namespace Client::GameLifecycle::Tutorials
