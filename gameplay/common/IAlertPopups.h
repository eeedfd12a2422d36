#pragma once

#include <functional>

namespace Client::Game::Loadings {
class LoadingLevelPopup;
}

namespace Client::Scripts::Services {

// Where in the game an alert about a missing resource comes from; it picks the no-internet text and is
// reported with the alert.
enum class NoInternetPlace {
    StartLevel = 0,
    WinWindow = 1,
    AfterTutorial = 2,
    DailyChallenge = 3,
    Leaderboard = 4,
    Hint = 5,
    FiftyFifty = 6,
    QuizMistake = 7,
    CantGetReward = 8,
    ChangeLanguage = 9,
    StartDaily = 10,
    DeleteAccount = 11,
    StartQuiz = 12,
    Main = 15,
    Default = 17,
};

// The game's three alerts about missing resources: no connection, no rewarded video, levels still loading.
class IAlertPopups {
  public:
    virtual ~IAlertPopups() = default;

    // Shows the no-internet alert; its try-again button calls tryAgainClick once, when one is given.
    virtual void ShowNoInternet(NoInternetPlace place, std::function<void()> tryAgainClick = {}) = 0;
    virtual void ShowNoVideoAvailableWindow(NoInternetPlace place) = 0;
    // Shows the levels-loading pop-up and returns it, so that the caller can close it when the levels arrive;
    // onClose runs each time the pop-up closes itself.
    virtual Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(NoInternetPlace place,
                                                                      std::function<void()> onClose = {}) = 0;
};

}  // namespace Client::Scripts::Services
