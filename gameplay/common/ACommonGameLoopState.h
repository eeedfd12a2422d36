#pragma once

#include <memory>
#include <string>

#include "Levels.pb.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/GameLoopArgs.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/common/IGameWindow.h"
#include "gameplay/common/IKeyboardTypeChangeService.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/IThemesDataService.h"
#include "gameplay/common/IWordGameplay.h"
#include "gameplay/common/WinArgs.h"
#include "gameplay/lifecycle/states/AGameLoopState.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::GameLifecycle::AStates {

// The state a word level is played in (theme levels, daily puzzles, the tutorial). It hands the prepared
// level to the variant's gameplay, asks for a keyboard type when the keyboard got no layout, and follows the
// gameplay's ends: a win plays the celebration ("win", the screen's confetti, one second of game time) and
// enters the win state; an exit saves, closes the screen, opens the main menu and disposes the level. While
// the level is played a new phrase prepares it again and new clue texts are shown in place.
//
// The variant's content-update listeners and the handler that drops them at the win are added when the
// state is entered and removed when it is left, whichever way the level ends, so each level holds exactly
// one copy and a level that was left hears no more updates.
class ACommonGameLoopState
    : public Orvanta::Core::GameLifecycle::Gameplay::States::AGameLoopState<Data::GameLoopArgs> {
  public:
    using Words = Data::IThemesDataService::Words;

    explicit ACommonGameLoopState(Orvanta::Core::GameLifecycle::Gameplay::Scope scope)
        : AGameLoopState(scope) {}

    // The routing, the window manager, the progress and the keyboard-type service are required; the audio
    // manager is taken when registered.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

  protected:
    void DoEnter(const Data::GameLoopArgs& payload) override;
    void DoExit() override;
    void OnWin() override;
    void OnLose() override;
    void OnExit() override;
    void SendStartGameAnalytics() override;
    void SendRestartGameAnalytics() override;
    void SendContinueGameAnalytics() override;

    // Hands the level to the variant's gameplay.
    virtual void InitGameplay(const Data::GameLoopArgs& payload) = 0;
    virtual Data::IWordGameplay& GetGameplay() = 0;
    // Subscribes HandleSolutionUpdate and HandleQuestionsUpdate to the variant's content service, or nothing.
    virtual void AddListenersForRealtimeUpdateIfLastUpdate() = 0;
    // Removes what AddListenersForRealtimeUpdateIfLastUpdate added; removing twice does nothing.
    virtual void RemoveListenersForRealtimeUpdate() = 0;
    // Runs on the win, right after OnWin: no content update may restart the level during the celebration.
    virtual void HandleListenersOnWinBeforeAnimation();
    virtual void HandleKeyboardEmptyType(bool isKeyboardInitialized);
    virtual Data::WinArgs GetWinArgs();
    virtual std::string GetPlaceForUpdateKeyboardAnalytics();

    void BaseDoEnter(const Data::GameLoopArgs& payload) { AGameLoopState::DoEnter(payload); }
    // Sends a content service's phrase and clue changes to HandleSolutionUpdate and HandleQuestionsUpdate,
    // once; and takes them away.
    void SubscribeContentUpdates(engine::Event<const std::string&>& solutionChanged,
                                 engine::Event<const Words&>& questionsChanged);
    void UnsubscribeContentUpdates(engine::Event<const std::string&>& solutionChanged,
                                   engine::Event<const Words&>& questionsChanged);
    void HandleQuestionsUpdate(const Words& newWords);
    void HandleSolutionUpdate(const std::string& solution);
    engine::Task<> PlayAnimationAndGoToWinScreenAsync(Data::WinArgs winArgs);

    // The level's screen, while it exists.
    Data::IGameWindow* LiveGameWindow() const { return _gameWindowObject.Get() ? GameWindow : nullptr; }

    Data::IGameWindow* GameWindow = nullptr;
    com::orvanta::quintavo::ThemeLevel Level;

  private:
    std::int32_t LevelTotalMode() const;

    std::shared_ptr<Data::IAppRouting> _appRouting;
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Data::IProgressDataService> _progressDataService;
    std::shared_ptr<Data::IKeyboardTypeChangeService> KeyboardTypeChangeService;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;
    engine::Ref<Orvanta::UI::BaseGameWindow> _gameWindowObject;
    bool _isNineOrMoreSymbolsInAnswer = false;
};

}  // namespace Client::GameLifecycle::AStates
