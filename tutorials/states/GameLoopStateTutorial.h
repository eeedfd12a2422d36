#pragma once

#include <memory>

#include "gameplay/common/ACommonGameLoopState.h"
#include "gameplay/common/IKeyboardTypeChangeService.h"
#include "services/images/FactImageService.h"
#include "tutorials/gameplay/TutorialGameplay.h"
#include "tutorials/gameplay/TutorialGameplayServices.h"

namespace Client::GameLifecycle::Tutorials {

// The tutorial level being played. Its packaged fact picture is loaded for the win screen. While the game
// language has several keyboards and the player chose none, the level waits behind the keyboard choice and
// starts (the lesson with it) once a type is picked; the choice is reported as the tutorial's. No content
// update reaches the level and no level start is reported.
class GameLoopStateTutorial final : public AStates::ACommonGameLoopState {
  public:
    using ACommonGameLoopState::ACommonGameLoopState;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoEnter(const Data::GameLoopArgs& payload) override;
    void DoExit() override;
    void InitGameplay(const Data::GameLoopArgs& payload) override { _gameplay->Init(payload); }
    Data::IWordGameplay& GetGameplay() override { return *_gameplay; }
    void AddListenersForRealtimeUpdateIfLastUpdate() override {}
    void RemoveListenersForRealtimeUpdate() override {}
    void SendStartGameAnalytics() override {}
    void SendRestartGameAnalytics() override {}
    void SendContinueGameAnalytics() override {}
    Data::WinArgs GetWinArgs() override;

  private:
    void OnFactImageLoaded(Data::IFactImageService::TexturePtr picture) { _factImage = std::move(picture); }
    void WaitForKeyboardType(const Data::GameLoopArgs& payload);

    std::shared_ptr<TutorialGameplay> _gameplay;
    std::shared_ptr<Scripts::DataManger::Services::FactImageService> _factImages;
    std::shared_ptr<Data::IKeyboardTypeChangeService> _keyboardTypes;
    std::shared_ptr<ITutorialOnboarding> _onboarding;
    Data::IFactImageService::TexturePtr _factImage;
};

}  // namespace Client::GameLifecycle::Tutorials
