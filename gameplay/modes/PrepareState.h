#pragma once

#include <memory>
#include <string>

#include "gameplay/common/ACommonPrepareState.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/IThemesDataService.h"
#include "gameplay/common/WordGameplayContexts.h"

namespace Client::GameLifecycle::Modes {

// The preparation of a theme level: the themes service's current level of the theme in play, the main
// progress's current level record, the game screen. A level that cannot be prepared takes the player back to
// the main menu.
class PrepareState final : public AStates::ACommonPrepareState {
  public:
    using ACommonPrepareState::ACommonPrepareState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    std::string ThemeTitle() const override;
    std::string ThemeId() const override;
    const com::orvanta::quintavo::ThemeLevel* GetLevel() override;
    void SetContextData() override;
    void SetDataAfterPrepareLevelData(Data::StartArgs payload) override;
    Data::IGameWindow& GetGameWindow() override;
    void SetLevelStartedAndSave() override;
    void OnPreparationFailed(const Data::StartArgs& payload) override;

  private:
    Data::MainGameplayContext& Context() const;

    std::shared_ptr<Data::IThemesDataService> _themes;
    std::shared_ptr<Data::IProgressDataService> _progress;
    std::shared_ptr<Data::IGameScreens> _screens;
    std::shared_ptr<Data::IAppRouting> _appRouting;
};

}  // namespace Client::GameLifecycle::Modes
