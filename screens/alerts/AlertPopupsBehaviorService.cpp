/*
 * Shows the alerts for missing connection, video or levels, and reports each to analytics before
 * looking for its window, so the event is sent even when no window can be shown. Where a window
 * needs preparing, it is fetched, given its text or handlers and only then made current. Two
 * independent switches turn a place into the key of the text the player reads and into the name
 * analytics receives.
 */
#include "screens/alerts/AlertPopupsBehaviorService.h"

#include "engine/log/Log.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "screens/windows/NoInternetConnectionWindow.h"
#include "screens/windows/NoVideoAvailableWindow.h"

namespace Client::Scripts::Services {

// The manager is taken as a raw pointer, so the share of ownership passed in ends with the
// constructor; the analytics service stays co-owned by this object.
AlertPopupsBehaviorService::AlertPopupsBehaviorService(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Client::Analytics::WindowsAnalyticsService> windowsAnalytics)
    : _windowsManager(windowsManager.get()), _windowsAnalytics(std::move(windowsAnalytics)) {}

void AlertPopupsBehaviorService::ShowNoInternet(NoInternetPlace place, std::function<void()> tryAgainClick) {
    _windowsAnalytics->SendNoConnectionShow(MapNoInternetPlaceToString(place));
    auto* window = _windowsManager->GetWindow<Windows::NoInternetConnectionWindow>();
    // Without a window tryAgainClick is dropped and never called; the log entry is the only sign
    // of it.
    if (!window) {
        engine::Log::Error("[AlertPopupsBehaviorService] No window template for NoInternetConnectionWindow");
        return;
    }
    window->SetDescriptionKey(NoInternetTextKey(place));
    // One-shot: the handler leaves the event before it calls the action, so a second press calls nothing.
    auto handler = std::make_shared<engine::HandlerId>();
    // The handler's id lives in shared storage because Add returns it only once the lambda has
    // been built; the lambda reads it later, at the press. The window is captured as a Ref and
    // tested before use, not assumed to be there.
    engine::Ref<Windows::NoInternetConnectionWindow> self(window);
    *handler = window->OnTryAgainClick.Add([self, handler, tryAgainClick = std::move(tryAgainClick)] {
        if (self)
            self->OnTryAgainClick.Remove(*handler);
        // The action is optional, and calling an empty std::function would throw.
        if (tryAgainClick)
            tryAgainClick();
    });
    // Comes last, so the window already has its text and handler when it becomes current.
    _windowsManager->ReplaceCurrent(*window);
}

void AlertPopupsBehaviorService::ShowNoVideoAvailableWindow(NoInternetPlace place) {
    // The place affects only the report; the window is the same for every place.
    _windowsAnalytics->SendCustomNoConnectionShow(MapNoInternetPlaceToString(place), "ad_download");
    _windowsManager->Open<Windows::NoVideoAvailableWindow>();
}

::Client::Game::Loadings::LoadingLevelPopup* AlertPopupsBehaviorService::ShowLoadingLevelsPopup(
    NoInternetPlace place, std::function<void()> onClose) {
    _windowsAnalytics->SendCustomNoConnectionShow(MapNoInternetPlaceToString(place), "no_levels");
    auto* popup = _windowsManager->GetWindow<::Client::Game::Loadings::LoadingLevelPopup>();
    if (!popup) {
        engine::Log::Error("[AlertPopupsBehaviorService] No window template for LoadingLevelPopup");
        // onClose has not been attached at this point and will not run, so a caller that waits for
        // it must check for null.
        return nullptr;
    }
    // An empty callback is not attached, since calling it on close would throw.
    if (onClose)
        popup->OnClose().Add(std::move(onClose));
    _windowsManager->ReplaceCurrent(*popup);
    return popup;
}

// Places are grouped by what the player was missing: levels, a hint or reward, a language, or the
// deletion of an account. Main has no case and gets the general text. A place added to the enum
// later also falls to the default without a compile error, so it needs a decision here and in
// MapNoInternetPlaceToString.
std::string AlertPopupsBehaviorService::NoInternetTextKey(NoInternetPlace place) {
    switch (place) {
        case NoInternetPlace::StartLevel:
        case NoInternetPlace::WinWindow:
        case NoInternetPlace::AfterTutorial:
        case NoInternetPlace::DailyChallenge:
        case NoInternetPlace::Leaderboard:
        case NoInternetPlace::StartDaily:
        case NoInternetPlace::StartQuiz:
            return "no_connection_levels_text";
        case NoInternetPlace::Hint:
        case NoInternetPlace::FiftyFifty:
        case NoInternetPlace::QuizMistake:
        case NoInternetPlace::CantGetReward:
            return "no_connection_hint_text";
        case NoInternetPlace::ChangeLanguage:
            return "no_connection_language_text";
        case NoInternetPlace::DeleteAccount:
            return "no_connection_delete_text";
        default:
            return "connection_text";
    }
}

// The grouping differs from that of the texts. ChangeLanguage and DeleteAccount have separate
// texts but both report "settings", and StartLevel shares "main" with Main, so reports cannot tell
// these pairs apart. CantGetReward has a text but no name, and is reported as "unknown".
std::string AlertPopupsBehaviorService::MapNoInternetPlaceToString(NoInternetPlace place) {
    switch (place) {
        case NoInternetPlace::StartLevel:
        case NoInternetPlace::Main:
            return "main";
        case NoInternetPlace::WinWindow:
            return "fact";
        case NoInternetPlace::AfterTutorial:
            return "after_tutor";
        case NoInternetPlace::DailyChallenge:
            return "challenge";
        case NoInternetPlace::Leaderboard:
            return "leaderboard";
        case NoInternetPlace::Hint:
            return "hint";
        case NoInternetPlace::FiftyFifty:
            return "quiz_fifty_fifty";
        case NoInternetPlace::QuizMistake:
            return "quiz_mistake";
        case NoInternetPlace::ChangeLanguage:
        case NoInternetPlace::DeleteAccount:
            return "settings";
        case NoInternetPlace::StartDaily:
            return "calendar";
        case NoInternetPlace::StartQuiz:
            return "start_quiz";
        default:
            return "unknown";
    }
}

}  // namespace Client::Scripts::Services
