/*
 * Plays the tutorial level through a window, a user record and a dependency container, while
 * recorders stand in for the tutorial steps and the onboarding reports. The fixture's constructor
 * sets up resources, language, user data and level data in that order, then builds the container.
 * A test calls Load to open the window and start the gameplay, then compares the recorders, the
 * window and the progress record that the gameplay saves into. Time passes by stepping the engine,
 * so waits are counted in steps or end on a condition.
 */
#include "tutorials/gameplay/TutorialGameplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/providers/DM.h"
#include "data/providers/StreamingConfig.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "gameplay/common/LevelPreparation.h"
#include "gameplay/modes/testing/GameFlowFixture.h"
#include "gameplay/modes/testing/ModesStandIns.h"
#include "gameplay/modes/testing/WordFlowVariant.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/input/InputHandler.h"
#include "model/progress/ThemeLevelProgress.h"
#include "tutorials/module/TutorialFinger.h"
#include "tutorials/views/TutorialBackgroundWithVoid.h"
#include "tutorials/views/TutorialWindowTemplate.h"
#include "ui/localization/AppLocalization.h"

namespace Client::GameLifecycle::Tutorials {
namespace {

namespace pb = com::orvanta::quintavo;
using Scripts::Data::Tutorials::ATutorialStep;
using Scripts::Data::Tutorials::TutorialStepContext;
using Scripts::Data::Tutorials::TutorialStepKind;

// A step that completes at once; what it was made with is kept.
class InstantStep final : public ATutorialStep {
  public:
    InstantStep(TutorialStepContext context, int id) : ATutorialStep(std::move(context)), _id(id) {}
    int AnalyticsStepId() const override { return _id; }
    // The flag is set before the already completed task goes back, so whoever awaits the step
    // finds it done without waiting for an engine step.
    engine::Task<> RunStepAsync() override {
        IsCompleted = true;
        return engine::Task<>::CompletedTask();
    }
    // Tells whether the context given at creation carried the tutorial data service, which is how
    // the first test tells the opening step from the second one.
    bool HasData() const { return Context().tutorialDataService != nullptr; }

  private:
    int _id;
};

// Logs the kinds in the order of creation and shares ownership of the steps, so a test can still
// inspect them once the gameplay has let go of them. An index in kinds matches the same index in
// steps only until a test clears kinds alone.
class RecordingFactory final : public Scripts::Data::Tutorials::ITutorialStepFactory {
  public:
    std::shared_ptr<ATutorialStep> Create(TutorialStepKind kind,
                                          const TutorialStepContext& context) override {
        kinds.push_back(kind);
        // The numeric value of the kind doubles as the step's analytics id.
        auto step = std::make_shared<InstantStep>(context, static_cast<int>(kind));
        steps.push_back(step);
        return step;
    }
    std::vector<TutorialStepKind> kinds;
    std::vector<std::shared_ptr<InstantStep>> steps;
};

// Keeps the finished step numbers in the order they are reported and ignores the keyboard events,
// which no test here looks at.
class RecordingOnboarding final : public ITutorialOnboarding {
  public:
    void SendOnboardingTutorialStepFinished(std::int32_t step) override { finished.push_back(step); }
    void SendKeyboardShowOnTutorial(Orvanta::Localizations::SystemLanguageOrvanta) override {}
    void SendKeyboardActionOnTutorial(pb::KeyboardType,
                                      Orvanta::Localizations::SystemLanguageOrvanta) override {}
    std::vector<int> finished;
};

// The English tutorial level on the tutorial window, played by the tutorial gameplay with the recording step
// factory; the user record is a real one in the App's fresh data folder.
class TutorialGameplayTest : public GameLifecycle::testing::GameFlowFixture {
  protected:
    TutorialGameplayTest() {
        // Both roots hang on the working directory, so the tests have to be started from the
        // folder that holds resources.
        engine::Resources::SetRoot((std::filesystem::current_path() / "resources").string());
        Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
        engine::StreamingAssets::SetRoot(
            (std::filesystem::current_path() / "resources/StreamingAssets").string());
        Orvanta::Core::DataManager::DM::Initialize();
        // The language is fixed before the tutorial level is loaded, and it agrees with the "en"
        // keyboard that Load sets up.
        Orvanta::Localizations::AppLocalization::SetCurrentLanguage(
            Orvanta::Localizations::SystemLanguageOrvanta::English);
        // Each service loads after the one it was built on: the provider, then the user service
        // that holds it, then the tutorial data that holds the user service.
        Await(userProvider->InitializeAsync());
        Await(user->LoadDataAsync());
        Await(data->LoadTutorialLevelAsync());

        auto windowTemplate = UI::Tutorial::BuildTutorialWindow(Windows::GameWindowTemplateSettings());
        // A closed window is destroyed, so a test that loads twice gets a new window rather than
        // the state of the old one.
        windowTemplate->IsDestroyAfterClose = true;
        config->AddWindow("TutorialWindow", windowTemplate);
        Build(GameLifecycle::testing::MakeVariant(
            machine, gameplay, context, [this](engine::di::ContainerBuilder& builder) {
                builder.RegisterInstance(std::make_shared<ClientMigration::Scripts::InputHandler>());
                builder.RegisterInstance(std::make_shared<GameLifecycle::testing::ClosedSettings>())
                    .As<Scripts::Game::ISettingsService>();
                // The saver the gameplay gets is the very object the tests read and edit, so
                // progress->record is both the saved input of a Load and the output to check.
                builder.RegisterInstance(progress).As<Data::IProgressSaver>();
                builder.RegisterInstance(std::make_shared<GameLifecycle::testing::StandInGameplayUserData>())
                    .As<Data::IGameplayUserData>();
                builder.RegisterInstance(data);
                builder.RegisterInstance(std::make_shared<Orvanta::Tutorials::TutorialObjectRegistry>());
                // The recorders are registered under their interfaces, so the gameplay resolves
                // them in place of other implementations, while the fixture keeps its own pointers
                // for the checks.
                builder.RegisterInstance(factory).As<Scripts::Data::Tutorials::ITutorialStepFactory>();
                builder.RegisterInstance(onboarding).As<ITutorialOnboarding>();
                builder.RegisterInstance(reload);
            }));
    }

    // Steps the engine instead of blocking, because the awaited work moves on with those steps. It
    // serves tasks without a result too: returning a void expression is legal when T is void.
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    // Prepares and opens the level as the prepare state does, and hands it to the gameplay.
    Windows::TutorialWindow& Load() {
        std::set<Scripts::Data::LockType> locks;
        const pb::ThemeLevel& level = *data->GetCurrentTutorialLevel();
        const Data::PreparedLevel prepared = Data::LevelPreparation::Prepare(level, 16, 1, locks);
        // The callback fills the window while it is being opened: the level data first, then the
        // keyboard symbols. The steps after it give the opening time to settle before the gameplay
        // starts.
        auto* window = manager->Open<Windows::TutorialWindow>([&](Windows::TutorialWindow& opened) {
            opened.Initialize(level, prepared.LevelData, prepared.CountOfLetters, pb::FontSize::Default, "");
            opened.KeyboardView()->Init(ClientMigration::Scripts::KeyboardData::GetKeyboardSymbols("en"));
        });
        Steps(30);
        Data::GameLoopArgs args;
        args.IsKeyboardInitialized = true;
        args.Words = prepared.Words;
        args.Level = level;
        args.LevelData = prepared.LevelData;
        args.LettersMapping = prepared.LettersMapping;
        args.GameWindow = window;
        // Kept for CompleteClueWords, which has to turn letters into the numbers this preparation
        // gave them.
        mapping = prepared.LettersMapping;
        // Init hands over the prepared level and has to come before OnLoaded, which starts the
        // play. The returned window is valid until it is closed, since its template destroys it
        // then.
        gameplay->Init(args);
        gameplay->OnLoaded();
        Steps(10);
        return *window;
    }
    // Every letter of the first `words` clue words completed in the saved record.
    void CompleteClueWords(int words) {
        // Needs an earlier Load for the mapping, and words must not exceed the number of answers.
        // Numbers are appended without a check for repeats, so a letter found in both of two words
        // is listed twice. With words = 2 the letters of answers[0] and answers[1] are added.
        auto& record = *progress->record.mutable_currentlevelprogress();
        record.set_wasstarted(true);
        const std::vector<std::string> answers = data->GetAllWords();
        for (int i = 0; i < words; ++i)
            for (char16_t letter : engine::ToUtf16(answers[i]))
                record.add_completedlettersindexes(mapping.GetValueByKey(letter));
    }

    // These members are initialised in the order of declaration and before the constructor's body:
    // user takes userProvider, and data and reload take user, so moving one above what it takes
    // would hand on a null pointer.
    std::shared_ptr<Scripts::DataManger::Services::UserDataService::UserDataProvider> userProvider =
        std::make_shared<Scripts::DataManger::Services::UserDataService::UserDataProvider>();
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> user =
        std::make_shared<Scripts::DataManger::Services::UserDataService>(userProvider);
    std::shared_ptr<Client::Tutorials::TutorialDataService> data =
        std::make_shared<Client::Tutorials::TutorialDataService>(user, nullptr, nullptr);
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    // Only its new-session events are used.
    std::shared_ptr<Services::Reload::AppReloadService> reload =
        std::make_shared<Services::Reload::AppReloadService>(nullptr, user, nullptr);
    std::shared_ptr<RecordingOnboarding> onboarding = std::make_shared<RecordingOnboarding>();
    std::shared_ptr<GameLifecycle::testing::WordFlowMachine> machine =
        std::make_shared<GameLifecycle::testing::WordFlowMachine>(journal);
    std::shared_ptr<TutorialGameplay> gameplay = std::make_shared<TutorialGameplay>();
    std::shared_ptr<Data::TutorialGameplayContext> context =
        std::make_shared<Data::TutorialGameplayContext>();
    // The letter numbers of the latest Load; empty of any level before the first one.
    Gameplay::LettersMapping mapping;
};

TEST_F(TutorialGameplayTest, AFreshLevelRunsEveryStepInOrderOverTheShownBackground) {
    Windows::TutorialWindow& window = Load();
    using Kind = TutorialStepKind;
    // The recording steps finish at once, so the whole sequence is over by the time Load returns.
    EXPECT_EQ(factory->kinds,
              (std::vector<Kind>{Kind::First, Kind::Second, Kind::Third, Kind::Fourth, Kind::Fifth}));
    EXPECT_EQ(onboarding->finished, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(factory->steps[0]->HasData()) << "the opening step works without the tutorial data";
    EXPECT_TRUE(factory->steps[1]->HasData());
    EXPECT_TRUE(window.BackgroundWithVoid()->BaseLayer().GetGameObject().ActiveSelf());
}

TEST_F(TutorialGameplayTest, AResumedLevelRunsOnlyTheStepsAfterItsCompletedClueWords) {
    // The mapping of the level is known once it is prepared; a first load gives it.
    Load();
    // The first window has to be gone before the loop loads again; the steps let the closing
    // finish.
    manager->CloseAllWindowsFast();
    Steps(40);
    struct Case {
        int completedWords;
        std::vector<TutorialStepKind> kinds;
    };
    using Kind = TutorialStepKind;
    // Two completed words skip the first three steps and leave the fourth and fifth; four
    // completed words leave no step to run.
    for (const Case& c : {Case{2, {Kind::Fourth, Kind::Fifth}}, Case{4, {}}}) {
        SCOPED_TRACE(c.completedWords);
        // Cleared for each case, because CompleteClueWords appends and the letters of the previous
        // case would count again.
        progress->record.clear_currentlevelprogress();
        CompleteClueWords(c.completedWords);
        // Drops the kinds logged by the previous Load, so the comparison sees this one alone.
        factory->kinds.clear();
        Load();
        EXPECT_EQ(factory->kinds, c.kinds);
        manager->CloseAllWindowsFast();
        Steps(40);
    }
}

TEST_F(TutorialGameplayTest, TheHintIsFreeAndRevealsTheSelectedLetterEverywhere) {
    Windows::TutorialWindow& window = Load();
    const int balance = hints->Get();
    const int32_t number = gameplay->CurrentLetterIndex();
    // Stops the test here when no letter is selected, since the lookup of the cells below needs a
    // real letter number.
    ASSERT_GT(number, 0);
    window.BoosterButton()->OnClick()();
    Steps(5);
    // One number can stand in several cells, and the hint has to complete them all; at() throws if
    // the number has no cells.
    for (Board::WordLetterView* cell : window.AllLetterViews().at(number))
        EXPECT_TRUE(cell->IsComplete());
    const auto& completed = progress->record.currentlevelprogress().completedlettersindexes();
    EXPECT_NE(std::find(completed.begin(), completed.end(), number), completed.end());
    EXPECT_EQ(hints->Get(), balance) << "no hint is spent";
    EXPECT_TRUE(ads->RewardedPlacements().empty()) << "and no ad is shown";
}

TEST_F(TutorialGameplayTest, WinningMarksTheTutorialDoneAndLeavesAnEmptyCurrentLevel) {
    // Starts the total from zero, so the 1 expected below can come from this win alone.
    progress->record.set_totalcompletedthemeslevels(0);
    Windows::TutorialWindow& window = Load();
    // Each tap reveals the selected letter. The limit of 80 keeps a level that never completes
    // from looping forever, and the assertion after the loop then reports it.
    for (int taps = 0; taps < 80 && !gameplay->Completed(); ++taps) {
        window.BoosterButton()->OnClick()();
        Steps(3);
    }
    ASSERT_TRUE(gameplay->Completed());
    EXPECT_TRUE(user->TutorialCompleted());
    const std::int32_t completedLevels = user->CompletedLevelsCount;
    EXPECT_EQ(completedLevels, 1) << "the tutorial counts as a completed level";
    EXPECT_EQ(progress->record.totalcompletedthemeslevels(), 1);
    EXPECT_EQ(progress->record.totalcompletedthemeswords(), data->GetCurrentTutorialLevel()->words_size());
    // The win must not leave the finished tutorial behind as a level to resume: neither progress
    // nor the started mark remains.
    EXPECT_FALSE(pb::HasProgress(progress->record.currentlevelprogress()));
    EXPECT_FALSE(progress->record.currentlevelprogress().wasstarted());
}

// A new session's reload hides a shown finger fast and shows it again after; a hidden one stays hidden.
TEST_F(TutorialGameplayTest, ANewSessionsReloadHidesAShownFingerAndShowsItAgainAfter) {
    using Orvanta::Tutorials::UI::CanvasElements::TutorialFinger;
    Windows::TutorialWindow& window = Load();
    auto* finger = dynamic_cast<TutorialFinger*>(window.Finger());
    ASSERT_NE(finger, nullptr);
    struct Case {
        bool shown;
        float during;
        float after;
    };
    // The cases share one finger, so each sets its own starting state first. A shown finger goes
    // from 1 to 0 and back to 1; a hidden one stays at 0 through both events.
    for (const Case& c : {Case{true, 0, 1}, Case{false, 0, 0}}) {
        SCOPED_TRACE(c.shown);
        c.shown ? finger->ShowFast() : finger->HideFast();
        reload->OnTutorialReloadBeforeNewSession().Invoke();
        // Read right after the event with no engine step between, so a gradual fade would fail
        // here.
        EXPECT_EQ(finger->Alpha(), c.during);
        reload->OnTutorialReloadAfterNewSession().Invoke();
        EXPECT_EQ(finger->Alpha(), c.after);
    }
}

}  // namespace
}  // namespace Client::GameLifecycle::Tutorials
