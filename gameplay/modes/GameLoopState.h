#pragma once

#include <memory>

#include "gameplay/common/ACommonGameLoopState.h"
#include "gameplay/common/IFactImageService.h"
#include "gameplay/common/IThemesDataService.h"
#include "gameplay/modes/MainGameplay.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// A theme level being played: the themes service's phrase and clue changes reach it, the tutorials are
// checked once it is entered, and the level's fact picture (the tablet one on a tablet) is loaded for its
// win screen.
class GameLoopState final : public AStates::ACommonGameLoopState {
  public:
    using ACommonGameLoopState::ACommonGameLoopState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoEnter(const Data::GameLoopArgs& payload) override;
    void DoExit() override;
    void InitGameplay(const Data::GameLoopArgs& payload) override { _gameplay->Init(payload); }
    Data::IWordGameplay& GetGameplay() override { return *_gameplay; }
    void AddListenersForRealtimeUpdateIfLastUpdate() override;
    void RemoveListenersForRealtimeUpdate() override;
    Data::WinArgs GetWinArgs() override;

  private:
    void OnFactImageLoaded(Data::IFactImageService::TexturePtr picture) { _factImage = std::move(picture); }

    std::shared_ptr<MainGameplay> _gameplay;
    std::shared_ptr<ITutorialModule> _tutorials;
    std::shared_ptr<Data::IFactImageService> _factImages;
    std::shared_ptr<Data::IThemesDataService> _themes;
    Data::IFactImageService::TexturePtr _factImage;
};

}  // namespace Client::GameLifecycle::Modes
