#pragma once

#include <memory>

#include "gameplay/common/ACommonGameLoopState.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/modes/DailyGameplay.h"
#include "gameplay/modes/IDailyService.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// A daily level being played: the daily service's phrase and clue changes reach it. Leaving it saves the
// progress (not awaited), goes back to the daily screen and closes the daily game screen; a loss has no
// reaction, as the daily gameplay never loses.
class DailyGameLoopState final : public AStates::ACommonGameLoopState {
  public:
    using ACommonGameLoopState::ACommonGameLoopState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void OnLose() override {}
    void OnExit() override;
    void InitGameplay(const Data::GameLoopArgs& payload) override { _gameplay->Init(payload); }
    Data::IWordGameplay& GetGameplay() override { return *_gameplay; }
    void AddListenersForRealtimeUpdateIfLastUpdate() override;
    void RemoveListenersForRealtimeUpdate() override;

  private:
    std::shared_ptr<DailyGameplay> _gameplay;
    std::shared_ptr<IDailyService> _daily;
    std::shared_ptr<IMenuRouting> _menuRouting;
    std::shared_ptr<Data::IProgressDataService> _progress;
    engine::Ref<Orvanta::UI::WindowsManager> _windows;
};

}  // namespace Client::GameLifecycle::Modes
