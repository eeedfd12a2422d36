#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gameplay/common/ACommonPrepareState.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/modes/IDailyService.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// The preparation of the chosen date's daily level: the daily service's level at the date's progress, the
// date's record in the saved calendar, the daily game screen; its analytics theme is "daily" and the date as
// "yyyy-MM-dd". A level that cannot be prepared takes the player back to the daily screen.
class DailyPrepareState final : public AStates::ACommonPrepareState {
  public:
    using ACommonPrepareState::ACommonPrepareState;

    static constexpr const char* THEME_NAME = "daily";

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    std::string ThemeTitle() const override;
    // The date's key as "yyyy-MM-dd"; empty when the date has no puzzles or they have no key.
    std::string ThemeId() const override;
    const com::orvanta::quintavo::ThemeLevel* GetLevel() override;
    void SetContextData() override;
    void SetDataAfterPrepareLevelData(Data::StartArgs payload) override;
    Data::IGameWindow& GetGameWindow() override;
    void SetLevelStartedAndSave() override;
    void OnPreparationFailed(const Data::StartArgs& payload) override;

  private:
    Data::DailyGameplayContext& Context() const;
    std::optional<std::string> DailyKey() const;

    std::shared_ptr<IDailyService> _daily;
    std::shared_ptr<Data::IProgressDataService> _progress;
    std::shared_ptr<Data::IGameScreens> _screens;
    std::shared_ptr<IMenuRouting> _menuRouting;
};

}  // namespace Client::GameLifecycle::Modes
