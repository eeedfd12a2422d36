/*
 * Wraps the window builders of many headers as named makers and hands these to the resources. Each
 * row of the table in RegisterWindowTemplates pairs a name with a builder, wrapped by RootOf or,
 * for two screens that take art settings, by BoardScreen on top of it. Wrapping a builder does not
 * run it: the window is made when its maker is called, and what comes back is the root object. A
 * new window needs its builder's header here and one more row.
 */
#include "app/WindowTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "gameplay/popups/PopupTemplates.h"
#include "gameplay/settings/SettingsPopupTemplates.h"
#include "screens/windows/AlertTemplates.h"
#include "screens/windows/ClassesWindowTemplates.h"
#include "screens/windows/DailyCompetitionWindowTemplate.h"
#include "screens/windows/DailyWindowTemplate.h"
#include "screens/windows/DeleteAccountBottomPopupTemplate.h"
#include "screens/windows/EraseDataWindowTemplates.h"
#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/GiftDeliveryWindowTemplate.h"
#include "screens/windows/GiftTemplates.h"
#include "screens/windows/NotEnoughLivesWindowTemplate.h"
#include "screens/windows/QuizWindowTemplate.h"
#include "screens/windows/LeaderboardWindowTemplate.h"
#include "screens/windows/ResultWindowTemplates.h"
#include "screens/windows/ScreenTemplates.h"
#include "screens/windows/SelectLanguageWindowTemplate.h"
#include "screens/windows/SettingsChoicePopupTemplates.h"
#include "screens/windows/SettingsWindowTemplate.h"
#include "screens/windows/StatisticsPopupTemplate.h"
#include "services/keyboard/SetKeyboardTypePopupTemplate.h"
#include "tutorials/classes/FirstOpenClassesWindowCanvasTemplate.h"
#include "tutorials/views/TutorialWindowTemplate.h"

namespace Client {
namespace {

using namespace Windows;
using namespace Scripts::Game;
using Client::Game::BuildLoadingLevelPopupTemplate;
using Client::Game::BuildStartGamePopupTemplate;
using Client::Game::BuildTrophyClaimPopupTemplate;
using Client::Game::StartGamePopup;
using Client::Game::TrophyClaimPopup;
using Client::Game::Loadings::LoadingLevelPopup;

// A window template as the resources keep it: its root object, which the window component lives on.
template <class TWindow>
engine::Resources::TemplateMaker RootOf(std::function<std::shared_ptr<TWindow>()> build) {
    // The builder is moved into the lambda because the parameter ends with this call, while the
    // maker runs later. Each run of the maker builds a new window; nothing is cached here.
    return [build = std::move(build)] {
        std::shared_ptr<TWindow> window = build();
        // This shared_ptr constructor shares ownership with the window but points at its root
        // object. Holding the root therefore keeps the window component alive after the local
        // pointer is gone. The builder has to return a window, since a null result would be
        // dereferenced here.
        return std::shared_ptr<engine::GameObject>(window, &window->GetGameObject());
    };
}

// Adapts a builder that takes the board settings to the argument-free form RootOf expects. It
// accepts a plain function of this signature, not a lambda with captures.
template <class TWindow>
engine::Resources::TemplateMaker BoardScreen(
    std::shared_ptr<TWindow> (*build)(const GameWindowTemplateSettings&)) {
    // The settings are made inside the lambda, so each build asks for them anew and registering a
    // screen does not.
    return RootOf<TWindow>([build] { return build(GameWindowTemplateSettings::WithGameArt()); });
}

// One row of the table. The name leaves out the folder and is a bare pointer, so its text has to
// outlive the table, as the string literals below do.
struct WindowTemplate {
    const char* name;
    engine::Resources::TemplateMaker make;
};

}  // namespace

void RegisterWindowTemplates() {
    // The array takes its length from the rows. The compiler checks that a builder's result fits
    // the window type in its row, but not that the text matches that type: a misspelt name still
    // compiles and registers under a different key. Names must also differ, since the key is made
    // from the name alone.
    const WindowTemplate templates[] = {
        {"MenuWindow", RootOf<MenuWindow>(&BuildMenuWindowTemplate)},
        {"ExitWindow", RootOf<ExitWindow>(&BuildExitWindowTemplate)},
        {"ExitGameWindow", RootOf<ExitGameWindow>(&BuildExitGameWindowTemplate)},
        {"GameWindow", BoardScreen<GameWindow>(&BuildGameWindowTemplate)},
        {"DailyGameWindow", BoardScreen<DailyGameWindow>(&BuildDailyGameWindowTemplate)},
        {"TutorialWindow", RootOf<TutorialWindow>([] {
             // Runs only when the tutorial template is built, so its settings too are made at that
             // moment.
             return UI::Tutorial::BuildTutorialWindow(GameWindowTemplateSettings::WithGameArt());
         })},
        {"WinWindow", RootOf<WinWindow>(&BuildWinWindowTemplate)},
        {"LoseWindow", RootOf<LoseWindow>(&BuildLoseWindowTemplate)},
        {"NotEnoughLivesWindow", RootOf<NotEnoughLivesWindow>(&BuildNotEnoughLivesWindowTemplate)},
        {"GiftDeliveryWindow", RootOf<GiftDeliveryWindow>(&BuildGiftDeliveryWindowTemplate)},
        {"SettingsWindow", RootOf<SettingsWindow>(&BuildSettingsWindowTemplate)},
        {"SelectLanguageWindow", RootOf<SelectLanguageWindow>(&BuildSelectLanguageWindowTemplate)},
        {"LoadingWindow", RootOf<LoadingWindow>(&BuildLoadingWindowTemplate)},
        {"NoInternetConnectionWindow",
         RootOf<NoInternetConnectionWindow>(&BuildNoInternetConnectionWindowTemplate)},
        {"NoVideoAvailableWindow", RootOf<NoVideoAvailableWindow>(&BuildNoVideoAvailableWindowTemplate)},
        {"TermsWindow", RootOf<TermsWindow>(&BuildTermsWindowTemplate)},
        // The pop-ups of the settings and of play.
        {"ChangeFontSizePopup", RootOf<ChangeFontSizePopup>(&CreateChangeFontSizePopupTemplate)},
        {"ChangeLanguageBottomPopup",
         RootOf<ChangeLanguageBottomPopup>(&CreateChangeLanguageBottomPopupTemplate)},
        {"ChangeLanguageConfirmationPopup",
         RootOf<ChangeLanguageConfirmationPopup>(&CreateChangeLanguageConfirmationPopupTemplate)},
        {"SetKeyboardTypePopup", RootOf<SetKeyboardTypePopup>(&CreateSetKeyboardTypePopupTemplate)},
        {"PrivacyBottomPopup", RootOf<PrivacyBottomPopup>(&CreatePrivacyBottomPopupTemplate)},
        {"DeleteAccountBottomPopup",
         RootOf<DeleteAccountBottomPopup>(&CreateDeleteAccountBottomPopupTemplate)},
        {"EraseDataWindow", RootOf<EraseDataWindow>(&CreateEraseDataWindowTemplate)},
        {"ConfirmEraseWindow", RootOf<ConfirmEraseWindow>(&CreateConfirmEraseWindowTemplate)},
        {"ChangeUserNamePopup", RootOf<ChangeUserNamePopup>(&CreateChangeUserNamePopupTemplate)},
        {"NewLanguagePopover", RootOf<NewLanguagePopover>(&CreateNewLanguagePopoverTemplate)},
        {"StartGamePopup", RootOf<StartGamePopup>(&BuildStartGamePopupTemplate)},
        {"TrophyClaimPopup", RootOf<TrophyClaimPopup>(&BuildTrophyClaimPopupTemplate)},
        {"DailyUnlockPopup", RootOf<Client::Game::DailyUnlockPopup>(&Client::Game::BuildDailyUnlockPopupTemplate)},
        {"LoadingLevelPopup", RootOf<LoadingLevelPopup>(&BuildLoadingLevelPopupTemplate)},
        {"GiveShopsGiftSplash", RootOf<GiveShopsGiftSplash>(&BuildGiveShopsGiftSplashTemplate)},
        {"FreeGiftPopover", RootOf<FreeGiftPopover>(&BuildFreeGiftPopoverTemplate)},
        {"QuizWindow", RootOf<QuizWindow>(&BuildQuizWindowTemplate)},
        {"DailyWindow", RootOf<DailyWindow>(&BuildDailyWindowTemplate)},
        {"QuizMistakePopup", RootOf<Client::Game::Quizzes::QuizMistakePopup>(&BuildQuizMistakePopupTemplate)},
        {"StatisticsPopup", RootOf<Client::Game::Statistics::StatisticsPopup>(&BuildStatisticsPopupTemplate)},
        {"LeaderboardWindow", RootOf<LeaderboardWindow>(&BuildLeaderboardWindowTemplate)},
        {"KnowledgeClassesWindow", RootOf<KnowledgeClassesWindow>(&BuildKnowledgeClassesWindowTemplate)},
        {"ProgressClassesPopup", RootOf<Widgets::ProgressClassesPopup>(&BuildProgressClassesPopupTemplate)},
        {"CongratulationClassesPopup",
         RootOf<Widgets::CongratulationClassesPopup>(&BuildCongratulationClassesPopupTemplate)},
        {"DailyCompetitionWindow", RootOf<DailyCompetitionWindow>(&BuildDailyCompetitionWindowTemplate)},
        {"FirstOpenClassesWindowCanvas",
         RootOf<Scripts::Tutorials::Classes::FirstOpenClassesWindowCanvas>(
             &Scripts::Tutorials::Classes::BuildFirstOpenClassesWindowCanvasTemplate)},
    };
    // The key is the folder followed by the row's name: "windows/" and "MenuWindow" give
    // "windows/MenuWindow". The folder is a string_view, which cannot be joined to a character
    // pointer with +, so it becomes a std::string first.
    for (const WindowTemplate& window : templates)
        engine::Resources::RegisterTemplateMaker(std::string(kWindowTemplatesFolder) + window.name,
                                                 window.make);
}

}  // namespace Client
