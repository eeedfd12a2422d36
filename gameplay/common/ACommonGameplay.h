#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Saves.pb.h"
#include "engine/event/Event.h"
#include "engine/tween/Sequence.h"
#include "gameplay/board/DefaultLevelData.h"
#include "gameplay/board/GameplayScrollElement.h"
#include "gameplay/board/IWordContainer.h"
#include "gameplay/board/IWordsContainer.h"
#include "gameplay/board/WordLetterView.h"
#include "gameplay/board/WordView.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/common/DailyGoalsEventsCollector.h"
#include "gameplay/common/GameLoopArgs.h"
#include "gameplay/common/HintNotificationHelper.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/common/ICommonGameWindow.h"
#include "gameplay/common/Subscriptions.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/lifecycle/AGameplay.h"
#include "gameplay/rules/CommonGameplayProgressFiller.h"
#include "gameplay/rules/IncorrectSoundValidator.h"
#include "gameplay/rules/LettersMapping.h"
#include "gameplay/rules/WordsValidator.h"
#include "gameplay/settings/ISettingsService.h"
#include "keyboard/input/InputHandler.h"
#include "keyboard/view/KeyboardRow.h"
#include "ui/audio/AudioManager.h"

namespace Client::GameLifecycle {

// The play of one word level on the game screen: typed letters, deletions and hints become filled cells,
// opened locks and completed words; a right word sounds and vibrates, a wrong one is marked red; the level is
// won when every word is complete. The saved record of the level is kept current and the whole progress is
// written after every input except the selection changes and the backspace that only steps back. With no
// hints left a hint is paid by a rewarded "hint" ad. The variants (theme levels, daily puzzles, the tutorial)
// supply the record, the screen, the restart counter and the booking of a won level.
//
// Every handler the gameplay adds (screen, keyboard, validator, currency, free hint, settings buttons) is
// dropped before the next wiring and when the level is won or left, so a level prepared again while it is
// played, or a reused screen, never doubles one; a win is booked once.
class ACommonGameplay : public Orvanta::Core::GameLifecycle::Gameplay::AGameplay {
  public:
    using ThemeLevelProgressData = com::orvanta::quintavo::ThemeLevelProgressData;
    using FontSize = com::orvanta::quintavo::FontSize;
    using KeyboardType = com::orvanta::quintavo::KeyboardType;

    // The hint button's colours (background, badge frame) on a solved cell and on an open one.
    static constexpr engine::Color HINT_INACTIVE_COLOR = engine::Color::FromBytes(200, 213, 228, 255);
    static constexpr engine::Color HINT_ACTIVE_BACKGROUND = engine::Color::FromBytes(255, 209, 89, 255);
    static constexpr engine::Color HINT_ACTIVE_BADGE_FRAME = engine::Color::FromBytes(255, 186, 89, 255);
    static constexpr float WIN_SEQUENCE_DURATION = 2.0f;
    static constexpr float WIN_EVENT_TIME = 1.2f;

    // The input handler, audio, the hint balance, the settings service, the progress saver, the user record
    // and the alerts are required; the free-hint rewards, the analytics, the notification helper and the
    // daily goals collector are taken when registered.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    // Level start: the letter numbering, the expected words and the prepared board.
    virtual void Init(const Data::GameLoopArgs& args);
    // Board shown: restores the record, wires the board, places the caret, sets the badges, starts the timer.
    void OnLoaded() override;
    // End of the level: drops every handler of the level.
    void Reset() override;
    // The clue texts changed while playing: clue row i shows entry i's question.
    void UpdateQuestionsInGameplay(const std::vector<Scripts::Data::QuestionData>& words);
    // Restart: the board and the record back to the start.
    virtual void ResetProgress(bool isProgressUpdated);
    // The settings' restart: ResetProgress(false), and the clue list back to its top.
    void RestartLevel();

    bool Completed() const { return _completed; }
    int32_t CurrentLetterIndex() const { return _currentLetterIndex; }
    Board::WordView* CurrentWord() const { return _currentWord; }
    Board::IWordContainer* CurrentWordContainer() const { return _currentWordContainer; }
    int CountOfWordsInLevel() const { return _countOfWordsInLevel; }

  protected:
    // --- AGameplay ---
    void OnWin() override;
    void OnExit() override;
    void SaveProgress(bool completed) override;
    // Saving is already off once the level is completed.
    void UpdateDataOnWin() override {}
    // 2 s: a vibration at the start; at 1.2 s the screen is interactable again and Win is raised. No ad.
    engine::Sequence CreateWinSequence() override;
    void SendQuitGameAnalytics() override;
    void SendWinGameAnalytics() override;
    // The variant's own screen (GetGameWindow), so a level never follows another mode's cached screen.
    Orvanta::UI::BaseGameWindow* LevelGameWindow() override;

    // --- The variant's ---
    // The level's saved record; none before a level is loaded and after it is left.
    virtual ThemeLevelProgressData* LevelProgressData() const = 0;
    virtual void SetLevelProgressData(ThemeLevelProgressData* record) = 0;
    virtual int32_t CountOfRestartsForLevel() const = 0;
    virtual Data::ICommonGameWindow* GetGameWindow() = 0;
    // Books the won level and saves it.
    virtual void CompleteLevelAndSave() = 0;
    virtual void IncreaseRestartCountForThisLevel() = 0;

    // --- Replaceable steps ---
    virtual void AddListeners();
    virtual void InitCurrencyValuesForBadge();
    virtual void ChangedCurrencyValue(int32_t value);
    // Drops every handler the gameplay added for the level.
    virtual void RemoveListener();
    virtual void CallFinishLevelEvent();
    virtual void CallOnReadOutWord(int32_t countOfWords);
    virtual void SetLettersComplete(const std::vector<Board::WordLetterView*>& cells);
    virtual void SetIndex(Board::WordLetterView* cell);
    virtual void SetLetterForNotification(Board::WordLetterView* cell) {}
    virtual void SetQuestionForNotification(Board::GameplayScrollElement* row) {}
    virtual void SetLetterSymbol(const std::string& text);
    virtual void SpendHint();
    virtual void SendWordFillingAnalytics(Board::IWordContainer& container);

    // --- Steps the variants wire or call ---
    void SetWord(Board::IWordContainer* container);
    void WordFilled(Board::IWordContainer* container, Board::IWordsContainer* words);
    void RemoveLetterOrMoveCaret();
    void OnKeyHold(engine::ui::RectTransform& area,
                   std::shared_ptr<ClientMigration::Scripts::SymbolList> symbols);
    void OpenSettings();
    void CheckLocksIfRequired();
    void UpdateHintButtonColors(const Board::WordLetterView& cell);
    void SetFreeHintBadge(bool available);
    void PlaySound(const std::string& id, bool allowMultiple);
    void Vibrate(Orvanta::UI::VibrationType type);
    // Starts the write of the whole progress, after the timer is stored.
    void SaveAll();
    // Adds a handler that RemoveListener drops; an event of a screen object is dropped only while it lives.
    template <class... Args, class Handler>
    void Listen(engine::Event<Args...>& event, Handler&& handler, std::function<bool()> alive = {}) {
        _subscriptions.Add(event, std::forward<Handler>(handler), std::move(alive));
    }
    std::function<bool()> WindowAlive() const;

    Data::ICommonGameWindow* Window() const { return _window; }
    const Gameplay::LettersMapping& LettersMapping() const { return _lettersMapping; }
    Gameplay::WordsValidator& WordsValidator() { return *_wordsValidator; }
    Gameplay::IncorrectSoundValidator& IncorrectSoundValidator() { return *_incorrectSoundValidator; }
    Gameplay::CommonGameplayProgressFiller& ProgressFiller() { return *_progressFiller; }
    const Scripts::Data::DefaultLevelData& LevelData() const { return _levelData; }
    int32_t RestartsCountSnapshot() const { return _restartsCountSnapshot; }

    std::shared_ptr<ClientMigration::Scripts::InputHandler> InputHandler;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> AudioManager;
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> HintCurrency;
    std::shared_ptr<Scripts::Game::ISettingsService> SettingsService;
    std::shared_ptr<Data::IProgressSaver> ProgressSaver;
    std::shared_ptr<Data::IGameplayUserData> UserData;
    std::shared_ptr<Scripts::Services::IAlertPopups> AlertPopups;
    std::shared_ptr<Data::IFreeHintRewards> FreeHints;
    std::shared_ptr<Data::IWordProgressionAnalytics> WordAnalytics;
    std::shared_ptr<Data::IOnboardingGameAnalytics> OnboardingAnalytics;
    std::shared_ptr<Scripts::Services::HintNotificationHelper> HintNotificationHelper;
    std::shared_ptr<Scripts::Services::DailyGoalsEventsCollector> DailyGoals;

  private:
    // "level_total_mode", "try" and "time_spent" of the level being left or won.
    Orvanta::Analytics::EventParameters EndParameters() const;
    // Takes the saved word and its current cell as the selection.
    void AdoptSelection(const ThemeLevelProgressData& record);
    void OnHintAdClosed(Orvanta::Ads::RewardResult result);
    engine::Task<> PlayHintAnimationAsync(Board::WordLetterView* cell);
    void ChangeKeyboardType(KeyboardType type);
    void FollowTooltip(engine::Vector2 position);
    void ReleaseTooltip();

    Data::ICommonGameWindow* _window = nullptr;
    Gameplay::LettersMapping _lettersMapping;
    int32_t _currentLetterIndex = 0;
    Board::WordView* _currentWord = nullptr;
    Board::IWordContainer* _currentWordContainer = nullptr;
    std::unique_ptr<Gameplay::WordsValidator> _wordsValidator;
    std::unique_ptr<Gameplay::IncorrectSoundValidator> _incorrectSoundValidator;
    std::unique_ptr<Gameplay::CommonGameplayProgressFiller> _progressFiller;
    Scripts::Data::DefaultLevelData _levelData;
    int _countOfWordsInLevel = 0;
    bool _completed = false;
    int32_t _restartsCountSnapshot = 0;
    Subscriptions _subscriptions;
    Subscriptions _settingsSubscriptions;
    Subscriptions _tooltipSubscriptions;
};

}  // namespace Client::GameLifecycle
