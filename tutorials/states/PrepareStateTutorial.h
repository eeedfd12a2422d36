#pragma once

#include <memory>
#include <string>

#include "gameplay/common/ACommonPrepareState.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "tutorials/data/TutorialDataService.h"

namespace Client::GameLifecycle::Tutorials {

// The preparation of the tutorial level: the tutorial data's level with no theme (empty title and id, font
// size 0, a whole letter per blank of the phrase), its phrase on two balanced lines, the main progress's
// current level record, the tutorial window with "1" on the hint badge. A level that cannot be prepared
// takes the player back to the main menu.
class PrepareStateTutorial final : public AStates::ACommonPrepareState {
  public:
    using ACommonPrepareState::ACommonPrepareState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void OpenGameWindow(const Data::StartArgs& payload) override;
    float SolutionSpaceWidth() const override { return 1; }
    int CountOfSymbolsInRow() const override;
    FontSize ThemeFontSize() const override { return FontSize::Default; }
    std::string ThemeTitle() const override { return {}; }
    std::string ThemeId() const override { return {}; }
    const com::orvanta::quintavo::ThemeLevel* GetLevel() override;
    void SetContextData() override;
    void SetDataAfterPrepareLevelData(Data::StartArgs payload) override;
    // Throws engine::InvalidOperationError when the catalogue lacks the tutorial window.
    Data::IGameWindow& GetGameWindow() override;
    void SetLevelStartedAndSave() override;
    void OnPreparationFailed(const Data::StartArgs& payload) override;

  private:
    Data::TutorialGameplayContext& Context() const;

    std::shared_ptr<Client::Tutorials::TutorialDataService> _tutorialData;
    std::shared_ptr<Data::IProgressDataService> _progress;
    std::shared_ptr<Data::IAppRouting> _appRouting;
};

}  // namespace Client::GameLifecycle::Tutorials
