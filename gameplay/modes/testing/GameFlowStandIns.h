#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "engine/tasks/Await.h"
#include "engine/ui/Button.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/common/ICommonGameWindow.h"
#include "gameplay/common/IFactImageService.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IKeyboardTypeChangeService.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/IRateUsModule.h"
#include "gameplay/common/IThemesDataService.h"
#include "gameplay/common/IWinWindow.h"
#include "ui/windows/BaseGameWindow.h"
#include "ui/windows/WindowsManager.h"

// Recording stand-ins of the services and screens above the gameplay, for the level flow's tests. Each writes
// what it is asked into one shared journal, so a test can check the order across them.
namespace Client::GameLifecycle::testing {

using Journal = std::vector<std::string>;

// Opens nothing. The journal shows when a route was asked for, and competitionArgs shows with
// what.
class RecordingAppRouting final : public Data::IAppRouting {
  public:
    explicit RecordingAppRouting(Journal& journal) : _journal(journal) {}
    void OpenMainMenu() override { _journal.push_back("main menu"); }
    void OpenDailyCompetition(const Data::StartArgs& startArgs) override {
        _journal.push_back("daily competition");
        // A copy, so it still holds the values of the call after the level and its context have
        // been disposed.
        competitionArgs.push_back(startArgs);
    }
    std::vector<Data::StartArgs> competitionArgs;

  private:
    // A reference to the test's journal, which has to outlive this object.
    Journal& _journal;
};

// The saved progress, kept in memory; a save is journalled and completes at once.
class InMemoryProgress final : public Data::IProgressDataService {
  public:
    explicit InMemoryProgress(Journal& journal) : _journal(journal) {}
    // Hands out the live record: what the gameplay changes is visible to the test at once, with or
    // without a save.
    com::orvanta::quintavo::ProgressData& ProgressData() override { return record; }
    com::orvanta::quintavo::ThemeLevelProgressData& CurrentLevelProgressData() override {
        // The mutable accessor creates the sub-message if it is absent, so even a mere look at the
        // current level's progress leaves it set in the record.
        return *record.mutable_currentlevelprogress();
    }
    // Stores no snapshot. To check what was in the record at the time of a save, a test has to
    // look before further changes are made.
    void SaveProgress() override {
        _journal.push_back("save");
        ++saves;
    }
    com::orvanta::quintavo::ProgressData record;
    int saves = 0;

  private:
    Journal& _journal;
};

// Remembers where the keyboard choice was opened from and which types were set up; no pop-up
// appears and no keyboard view is touched. A test plays the player's choice by raising chosen.
class ScriptedKeyboardTypes final : public Data::IKeyboardTypeChangeService {
  public:
    void OpenChangeKeyboardTypePopup(std::optional<std::string> placement) override {
        // A call without a placement still adds an entry, so the length of the list is the number
        // of openings.
        openedFrom.push_back(placement.value_or(""));
    }
    engine::Event<KeyboardType>& OnChangeKeyboardTypeButtonClicked() override { return chosen; }
    void InitKeyboard(ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView&,
                      KeyboardType keyboardType) override {
        initializedWith.push_back(keyboardType);
    }
    // Drops all listeners of the event, including one that a test has added itself.
    void RemoveListeners() override { chosen.RemoveAll(); }

    std::vector<std::string> openedFrom;
    std::vector<KeyboardType> initializedWith;
    engine::Event<KeyboardType> chosen;
};

// The themes queue: one theme whose level in play is the progress's current level index.
class StandInThemes final : public Data::IThemesDataService {
  public:
    // Holds the progress by reference and must not outlive it.
    StandInThemes(Journal& journal, InMemoryProgress& progress) : _journal(journal), _progress(progress) {}
    const ThemeData* GetCurrentLoadedTheme() const override { return theme ? &*theme : nullptr; }
    // Reads the index anew at each call, so a change in the progress record moves the current
    // level at once. With three levels, the indexes 0 to 2 give a level, while -1 and 3 give null,
    // as does a missing theme.
    const ThemeLevel* GetCurrentThemeLevel() const override {
        const int index = _progress.record.currentthemelevelindex();
        if (!theme || index < 0 || index >= theme->levels_size())
            return nullptr;
        return &theme->levels(index);
    }
    // With 3 cached themes this is false, yet one completed theme brings the win state's own sum
    // to 4 and lets it go on. To make it wait, a test needs a sum below 4 and no current level.
    bool AllThemesQueueLoaded() const override { return cachedThemes >= 4; }
    std::int32_t CachedThemesCount() const override { return cachedThemes; }
    std::int32_t CompletedThemesCount() const override { return completedThemes; }
    // Records the word count only. The level index and completedThemes stay as they are, so a test
    // that needs the next level moves the index itself.
    void CompleteLevelInTheme(std::int32_t countOfWordsInLevel) override {
        _journal.push_back("complete level in theme " + std::to_string(countOfWordsInLevel));
    }
    engine::Task<> CheckLastUpdateOfCurrentThemeAsync() override {
        _journal.push_back("theme update check");
        co_return;
    }
    // Loads nothing and raises nothing, which leaves a waiting state waiting until the test acts.
    void LoadMissingThemes() override { _journal.push_back("load missing themes"); }
    engine::Event<>& OnFirstThemeLoaded() override { return firstThemeLoaded; }
    engine::Event<>& OnAllThemesLoaded() override { return allThemesLoaded; }
    engine::Event<const std::string&>& OnSolutionWasChangedInProcess() override { return solutionChanged; }
    engine::Event<const Words&>& OnQuestionWasChangedInProcess() override { return questionsChanged; }

    // The getters return pointers into this value, so a pointer taken earlier should not be used
    // after the theme has been replaced or reset.
    std::optional<ThemeData> theme;
    std::int32_t cachedThemes = 4;
    std::int32_t completedThemes = 0;
    // Set the theme or the counts before raising this or allThemesLoaded: the win state checks
    // them again in its handler and goes on waiting if they still fall short.
    engine::Event<> firstThemeLoaded;
    engine::Event<> allThemesLoaded;
    engine::Event<const std::string&> solutionChanged;
    engine::Event<const Words&> questionsChanged;

  private:
    Journal& _journal;
    InMemoryProgress& _progress;
};

// Shows the prompt when told to; its completion is the test's to call.
class ScriptedRateUs final : public Data::IRateUsModule {
  public:
    explicit ScriptedRateUs(Journal& journal) : _journal(journal) {}
    // The callback is kept only when the prompt is shown. Otherwise it is dropped without a call,
    // and the false result tells the caller to carry on by itself.
    bool TryShowRateUs(std::function<void()> onComplete) override {
        _journal.push_back(showPrompt ? "rate us shown" : "rate us skipped");
        // The parameter hides the member of the same name, hence the explicit this.
        if (showPrompt)
            this->onComplete = std::move(onComplete);
        return showPrompt;
    }
    bool showPrompt = false;
    std::function<void()> onComplete;

  private:
    Journal& _journal;
};

// Collects the keys of requested and cleared images and counts the cancels. A request completes
// without an image; the test raises loaded to deliver one.
class RecordingFactImages final : public Data::IFactImageService {
  public:
    engine::Task<> GetFactImageAsync(std::int64_t key) override {
        requested.push_back(key);
        co_return;
    }
    void CancelLoading() override { ++cancels; }
    void ClearFactImageCache(std::int64_t key) override { cleared.push_back(key); }
    engine::Event<TexturePtr>& OnFactImageLoaded() override { return loaded; }

    std::vector<std::int64_t> requested;
    std::vector<std::int64_t> cleared;
    int cancels = 0;
    engine::Event<TexturePtr> loaded;
};

// Keeps the alerts asked for; the no-internet retry is the test's to press.
class RecordingAlerts final : public Scripts::Services::IAlertPopups {
  public:
    explicit RecordingAlerts(Journal& journal) : _journal(journal) {}
    void ShowNoInternet(Scripts::Services::NoInternetPlace place,
                        std::function<void()> tryAgainClick) override {
        // The place goes in as the number of its enum value, so a place with the value 2 reads "no
        // internet 2".
        _journal.push_back("no internet " + std::to_string(static_cast<int>(place)));
        // Only the latest callback is kept; a second alert replaces the first one's.
        tryAgain = std::move(tryAgainClick);
    }
    void ShowNoVideoAvailableWindow(Scripts::Services::NoInternetPlace place) override {
        _journal.push_back("no video " + std::to_string(static_cast<int>(place)));
    }
    // Returns null, so the win state has no pop-up to close and CloseLoadingPopup does nothing.
    // Calling closeLoading plays the player closing it; the callback refers to the state that
    // asked, which must still be alive.
    Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(Scripts::Services::NoInternetPlace place,
                                                              std::function<void()> onClose) override {
        _journal.push_back("loading levels " + std::to_string(static_cast<int>(place)));
        closeLoading = std::move(onClose);
        return nullptr;
    }
    std::function<void()> tryAgain;
    std::function<void()> closeLoading;

  private:
    Journal& _journal;
};

// The game screen: it plays its confetti for confettiSeconds of game time; its board is empty and the
// operations of play change nothing.
class StandInGameWindow : public Orvanta::UI::BaseGameWindow, public Data::ICommonGameWindow {
  public:
    // This object is both the window and the interface the gameplay works with, so it returns
    // itself.
    Orvanta::UI::BaseGameWindow& Window() override { return *this; }
    void Initialize(const com::orvanta::quintavo::ThemeLevel& level, const Scripts::Data::DefaultLevelData&,
                    int, com::orvanta::quintavo::FontSize, const std::string& title) override {
        // Adds the level's key at each call, which makes a repeated initialization visible as a
        // second entry.
        initializedWith.push_back(level.key());
        this->title = title;
    }
    ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView* KeyboardView() const override {
        // Null unless the test supplies a keyboard view.
        return keyboard;
    }
    void SetHintBadgeText(const std::string&) override {}
    void SetFreeHintBadgeActive(bool) override {}
    engine::Task<> PlayConfettiAnimationAsync() override {
        // The journal is missing on a window that was not handed out by StandInScreens, so each
        // write checks for it.
        if (journal)
            journal->push_back("confetti");
        // The wait follows game time, 0.5 seconds by default, and is tied to the window's life
        // through the token. The two journal lines let a test see what happened before, during and
        // after the confetti.
        co_await engine::DelaySeconds(confettiSeconds, engine::DelayType::DeltaTime,
                                      GetCancellationTokenOnDestroy());
        if (journal)
            journal->push_back("confetti end");
    }
    // This map and the container list below stay empty, so code that walks the board finds no
    // letters and no words.
    const std::unordered_map<int32_t, std::vector<Board::WordLetterView*>>& AllLetterViews() const override {
        return _letters;
    }
    const std::vector<Board::IWordContainer*>& AllWordsContainers() const override { return _containers; }
    void InitSelectElement(Board::IWordContainer&, int) override {}

    // The events are real members, so the gameplay can subscribe as usual. They are private, and a
    // test raises them through these accessors.
    engine::Event<Board::IWordContainer*, Board::IWordsContainer*>& OnWordFilled() override {
        return _wordFilled;
    }
    engine::Event<Board::WordLetterView*>& OnLetterSelected() override { return _letterSelected; }
    engine::Event<Board::IWordContainer*>& OnWordSelected() override { return _wordSelected; }
    engine::Event<FontSize>& OnFontChanged() override { return _fontChanged; }
    engine::Event<Board::GameplayScrollElement*>& OnScrollSelected() override { return _scrollSelected; }
    engine::Event<>& OnPlaySoundLetterClicked() override { return _letterSound; }
    engine::Event<>& OnPlaySoundForWordSelected() override { return _wordSound; }
    // Reports success without storing the symbol, while RemoveLetterSymbol reports that nothing
    // was removed.
    bool SetLetterSymbol(int32_t, const std::string&) override { return true; }
    bool RemoveLetterSymbol(int32_t) override { return false; }
    void SetLetterViewsComplete(int32_t) override {}
    void HighlightAllLetterWithIndex(int32_t) override {}
    void UnHighlightAllLetterWithIndex(int32_t) override {}
    void CorrectCaretPosition(const engine::ui::RectTransform&, bool) override {}
    void DisableRedHighlightIfRequired() override {}
    // Leaves a journal line but changes nothing, as there is no board to clear.
    void ResetProgress(const Scripts::Data::DefaultLevelData&) override {
        if (journal)
            journal->push_back("board reset");
    }
    void ChangeFontOnScrollElements(FontSize) override {}
    void ScrollToTopInstantly() override {}
    void UnHighlightAfterWin(int32_t) override {}
    void SetGraphicsRaycasterEnabled(bool) override {}
    // There is no settings or hint button here; both getters return null.
    engine::ui::Button* SettingsButton() const override { return nullptr; }
    engine::ui::Button* HintButton() const override { return nullptr; }
    void SetHintButtonColors(engine::Color, engine::Color) override {}
    engine::Task<> PulseHintButtonAsync(engine::Color, engine::Color) override { co_return; }
    void SetFreeHintBadgeText(const std::string&) override {}
    engine::Task<> PlayHintAnimationAsync(engine::ui::RectTransform&) override { co_return; }
    // Noted when hiding starts, not when it has ended, so the line marks the moment the screen
    // begins to leave.
    void OnStartHide() override {
        BaseGameWindow::OnStartHide();
        if (journal)
            journal->push_back("game window closes");
    }

    // Set by StandInScreens each time it hands the window out; null before that.
    Journal* journal = nullptr;
    ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView* keyboard = nullptr;
    float confettiSeconds = 0.5f;
    std::vector<std::int64_t> initializedWith;
    std::string title;

  private:
    std::unordered_map<int32_t, std::vector<Board::WordLetterView*>> _letters;
    std::vector<Board::IWordContainer*> _containers;
    engine::Event<Board::IWordContainer*, Board::IWordsContainer*> _wordFilled;
    engine::Event<Board::WordLetterView*> _letterSelected;
    engine::Event<Board::IWordContainer*> _wordSelected;
    engine::Event<FontSize> _fontChanged;
    engine::Event<Board::GameplayScrollElement*> _scrollSelected;
    engine::Event<> _letterSound;
    engine::Event<> _wordSound;
};

// The daily game screen, a window of its own.
class StandInDailyGameWindow final : public StandInGameWindow {};

// The win screen: a continue and a share button; its opening ends in OnShowed.
class StandInWinWindow final : public Orvanta::UI::BaseWindow, public Data::IWinWindow {
  public:
    Orvanta::UI::BaseWindow& Window() override { return *this; }
    // Keeps a copy of the arguments of each call, in order.
    void Initialize(const Data::WinArgs& args) override { initializedWith.push_back(args); }
    engine::Event<>& OnOpenedWindow() override { return _onOpened; }
    // Dereferences the reference, so the button has to be set first; the fixture's window template
    // does that. The same holds for the share button.
    engine::ui::Button& ContinueButton() override { return *continueButton.Get(); }
    engine::ui::Button& ShareButton() override { return *shareButton.Get(); }
    // Keeps the whole sequence instead of the last value, so a test can tell a block followed by a
    // release from a single call.
    void SetBlockRaycasts(bool value) override { blockRaycasts.push_back(value); }
    // The base finishes its own work first, so listeners of the opened event meet a window that
    // already counts as shown there.
    void OnShowed() override {
        BaseWindow::OnShowed();
        _onOpened();
    }

    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> shareButton;
    std::vector<Data::WinArgs> initializedWith;
    std::vector<bool> blockRaycasts;

  private:
    engine::Event<> _onOpened;
};

// The screens from the window manager; the game screens it hands out write into the journal.
class StandInScreens final : public Data::IGameScreens {
  public:
    // Takes a function instead of a manager, because the screens are made before the manager
    // exists. It must not be called until the manager is there.
    StandInScreens(std::function<Orvanta::UI::WindowsManager&()> manager, Journal& journal)
        : _manager(std::move(manager)), _journal(journal) {}
    Data::ICommonGameWindow& GetGameWindow() override { return Journalled<StandInGameWindow>(); }
    Data::ICommonGameWindow& GetDailyGameWindow() override { return Journalled<StandInDailyGameWindow>(); }
    // Handed out without a journal, since the win window has no field for one; its calls are kept
    // in its own lists.
    Data::IWinWindow& GetWinWindow() override { return *_manager().GetWindow<StandInWinWindow>(); }

  private:
    template <class T>
    T& Journalled() {
        // The result is dereferenced unchecked, so the window type must be in the manager's
        // configuration. The journal is set again at each request, which also covers a window that
        // was newly made since the last one.
        T& window = *_manager().template GetWindow<T>();
        window.journal = &_journal;
        return window;
    }

    std::function<Orvanta::UI::WindowsManager&()> _manager;
    Journal& _journal;
};

}  // namespace Client::GameLifecycle::testing
