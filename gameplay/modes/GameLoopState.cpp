/*
 * Plays a theme level through the common game loop and carries its fact picture to the win screen.
 * Entering subscribes to the image service and requests the picture, the callback stores it, and
 * GetWinArgs copies it out. If none has arrived by then, the win arguments carry an empty texture.
 */
#include "gameplay/modes/GameLoopState.h"

#include "ui/screen/Screen.h"

namespace Client::GameLifecycle::Modes {

void GameLoopState::InjectFrom(engine::di::IObjectResolver& resolver) {
    ACommonGameLoopState::InjectFrom(resolver);
    _gameplay = resolver.Resolve<MainGameplay>();
    _tutorials = resolver.Resolve<ITutorialModule>();
    _factImages = resolver.Resolve<Data::IFactImageService>();
    _themes = resolver.Resolve<Data::IThemesDataService>();
}

void GameLoopState::DoEnter(const Data::GameLoopArgs& payload) {
    // Drops the picture of an earlier entry, so that a level without one cannot show it.
    _factImage.reset();
    ACommonGameLoopState::DoEnter(payload);
    _tutorials->CheckTutorials();
    const bool hasPicture = Orvanta::UI::Screen::IsTablet() ? Level.hasfacttabimg() : Level.hasfactimg();
    if (!hasPicture)
        return;
    _factImages->OnFactImageLoaded().Remove(this, &GameLoopState::OnFactImageLoaded);
    _factImages->OnFactImageLoaded().Add(this, &GameLoopState::OnFactImageLoaded);
    // Requested only after subscribing, so that an immediate answer is not missed.
    _factImages->GetFactImageAsync(Level.key()).Forget();
}

void GameLoopState::DoExit() {
    ACommonGameLoopState::DoExit();
    // Remove succeeds only if DoEnter subscribed, so a level without a picture cancels nothing.
    if (_factImages->OnFactImageLoaded().Remove(this, &GameLoopState::OnFactImageLoaded))
        _factImages->CancelLoading();
}

void GameLoopState::AddListenersForRealtimeUpdateIfLastUpdate() {
    SubscribeContentUpdates(_themes->OnSolutionWasChangedInProcess(),
                            _themes->OnQuestionWasChangedInProcess());
}

void GameLoopState::RemoveListenersForRealtimeUpdate() {
    UnsubscribeContentUpdates(_themes->OnSolutionWasChangedInProcess(),
                              _themes->OnQuestionWasChangedInProcess());
}

Data::WinArgs GameLoopState::GetWinArgs() {
    Data::WinArgs args = ACommonGameLoopState::GetWinArgs();
    args.FactImageTexture = _factImage;
    return args;
}

}  // namespace Client::GameLifecycle::Modes
