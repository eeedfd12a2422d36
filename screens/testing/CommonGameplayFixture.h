#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Saves.pb.h"
#include "ads/fixtures/ScriptedAdsController.h"
#include "core/statemachine/IStateMachine.h"
#include "gameplay/common/ACommonGameplay.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/fixtures/CommonGameplayStandIns.h"
#include "keyboard/input/InputHandler.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/GameWindow.h"
#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/testing/BoardLevel.h"

namespace Client::testing {

// A theme-like variant over a record the test holds: it counts the bookings of a won level.
class TestCommonGameplay final : public GameLifecycle::ACommonGameplay {
  public:
    using ACommonGameplay::CountOfWordsInLevel;

    ThemeLevelProgressData* LevelProgressData() const override { return record; }
    void SetLevelProgressData(ThemeLevelProgressData* value) override { record = value; }
    int32_t CountOfRestartsForLevel() const override { return record ? record->countoflevelrestarts() : 0; }
    GameLifecycle::Data::ICommonGameWindow* GetGameWindow() override { return window; }
    void CompleteLevelAndSave() override {
        ++completions;
        if (booking)
            booking();
    }
    void IncreaseRestartCountForThisLevel() override {
        if (record)
            record->set_countoflevelrestarts(record->countoflevelrestarts() + 1);
    }

    ThemeLevelProgressData* record = nullptr;
    GameLifecycle::Data::ICommonGameWindow* window = nullptr;
    int completions = 0;
    // What the booking of a won level does besides counting.
    std::function<void()> booking;
};

// The play of the small board level (clues CAT, YES with its E locked, SEA; the phrase "CATS / SAY YES";
// numbers C 1, A 2, T 3, S 4, Y 5, E 6) on the real game screen with an English keyboard, with the scripted
// ads controller and recording stand-ins of the services above the gameplay.
class CommonGameplayFixture : public ScreensFixture {
  protected:
    CommonGameplayFixture();
    void TearDown() override;

    // Opens the screen, then starts and loads the level over `progress`.
    void Load();
    // Opens the screen with the level once; later calls keep the open one.
    void OpenScreen();
    // What the common gameplay takes from its resolver, with the scope binding `played` to the level.
    void RegisterLevelServices(GameLifecycle::testing::InstanceResolver& resolver,
                               Orvanta::Core::GameLifecycle::Gameplay::IGameplay& played);
    // Types the letters the level still misses, in the phrase: the level is won.
    void SolveAll();
    // The arguments the level's preparation hands over.
    GameLifecycle::Data::GameLoopArgs LoopArgs() const;

    void Type(char16_t letter);
    void Backspace();
    void PressHint();
    // Selects the cell of board word `word`.
    void Select(int word, int cell);
    Board::WordLetterView& Cell(int word, int cell) const;
    Board::IWordContainer& Word(int word) const;
    // The sound ids played since the last call.
    std::vector<std::string> TakeSounds();
    std::vector<Orvanta::UI::VibrationType> TakeVibrations();
    com::orvanta::quintavo::ThemeLevelProgressData& Record() {
        return *progress.mutable_currentlevelprogress();
    }

    Windows::testing::BoardLevel level;
    Windows::GameWindowTemplateSettings settings;
    com::orvanta::quintavo::ProgressData progress;
    Windows::GameWindow* window = nullptr;
    std::shared_ptr<TestCommonGameplay> gameplay = std::make_shared<TestCommonGameplay>();
    std::shared_ptr<GameLifecycle::Data::MainGameplayContext> context =
        std::make_shared<GameLifecycle::Data::MainGameplayContext>();
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> gameAds =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<GameLifecycle::testing::RecordingProgressSaver> saver =
        std::make_shared<GameLifecycle::testing::RecordingProgressSaver>();
    std::shared_ptr<GameLifecycle::testing::RecordingGameplayUserData> userData =
        std::make_shared<GameLifecycle::testing::RecordingGameplayUserData>();
    std::shared_ptr<GameLifecycle::testing::ScriptedFreeHintRewards> freeHints =
        std::make_shared<GameLifecycle::testing::ScriptedFreeHintRewards>();
    std::shared_ptr<GameLifecycle::testing::RecordingWordAnalytics> wordAnalytics =
        std::make_shared<GameLifecycle::testing::RecordingWordAnalytics>();
    std::shared_ptr<GameLifecycle::testing::RecordingOnboardingAnalytics> onboarding =
        std::make_shared<GameLifecycle::testing::RecordingOnboardingAnalytics>();
    std::shared_ptr<GameLifecycle::testing::RecordingAlertPopups> alerts =
        std::make_shared<GameLifecycle::testing::RecordingAlertPopups>();
    std::shared_ptr<GameLifecycle::testing::ScriptedSettingsService> settingsService =
        std::make_shared<GameLifecycle::testing::ScriptedSettingsService>();
    std::shared_ptr<GameLifecycle::testing::RecordingVibration> vibration =
        std::make_shared<GameLifecycle::testing::RecordingVibration>();
    std::shared_ptr<Scripts::Services::HintNotificationHelper> notificationHelper =
        std::make_shared<Scripts::Services::HintNotificationHelper>();
    std::shared_ptr<Scripts::Services::DailyGoalsEventsCollector> dailyGoals =
        std::make_shared<Scripts::Services::DailyGoalsEventsCollector>();
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> hints;
    std::shared_ptr<ClientMigration::Scripts::InputHandler> input =
        std::make_shared<ClientMigration::Scripts::InputHandler>();

  private:
    std::unique_ptr<Orvanta::Core::StateMachine::IStateMachine> _machine;
    size_t _soundsSeen = 0;
};

}  // namespace Client::testing
