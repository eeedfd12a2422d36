/*
 * Drives the goals service together with the real progress, level, quiz and theme services over a
 * test server and a movable clock; only analytics, routing, notifications, popups and cards are
 * replaced. The fixture builds the services in order of dependence, and a test then usually serves
 * or caches a configuration, seeds a past day if it needs one, and calls Load. Actions are sent
 * through the collector or the services' events, as in play, and checked in the record, on
 * recording cards and in the analytics list. Collector and analytics outlive a restart, while the
 * services are built again.
 */
#include "services/dailygoals/DailyGoalsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/testing/FakeNetworkStatus.h"
#include "model/goals/DailyGoalsProgress.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/themes/testing/ThemesContentFixture.h"

namespace Client::Scripts::DataManger::Services {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::net::testing::TestReply;
using pb::GoalType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Status = TypeStatusDailyGoalsView;

// The last part repeats the goals group set in StartServices; the two must agree or the served
// configuration is not found.
constexpr const char* kGoalsPath = "db/dailygoalgroup/goals_en";
// A request here is what the tests take as the sign that the quiz fetch has begun.
constexpr const char* kQuizCountPath = "db/quizegroup/quiz_en/count";

// Goal names and the day's "all" go into one list, so a test can check their order as well as
// their number.
class RecordingGoalsAnalytics final : public IDailyGoalsAnalytics {
  public:
    void SendGoalCompleted(std::int32_t goalType) override { events.push_back(pb::GoalType_Name(goalType)); }
    void SendGoalsCompleted() override { events.push_back("all"); }
    std::vector<std::string> events;
};

// This and the next four classes only fill constructor parameters of the quiz and themes services;
// no test looks at their calls.
class NoProgressionAnalytics final : public IGameplayProgressionAnalytics {
  public:
    void SendMainContentCompleted(std::int32_t, std::int32_t) override {}
};

class NoCpaAnalytics final : public ICpaConditionMetAnalyticsService {
  public:
    void LevelCompleted() override {}
};

class NoQuizRouting final : public IQuizGameRouting {
  public:
    bool StartQuizGame(std::int32_t, bool) override { return true; }
};

class NoQuizNotifications final : public IQuizNotifications {
  public:
    void CreateQuizNotification(std::int32_t) override {}
    void CancelQuizNotification() override {}
};

class NoAlerts final : public ::Client::Scripts::Services::IAlertPopups {
  public:
    void ShowNoInternet(::Client::Scripts::Services::NoInternetPlace, std::function<void()>) override {}
    void ShowNoVideoAvailableWindow(::Client::Scripts::Services::NoInternetPlace) override {}
    ::Client::Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(
        ::Client::Scripts::Services::NoInternetPlace, std::function<void()>) override {
        return nullptr;
    }
};

// A goals card that records what the service told it.
class RecordingGoalsView final : public IDailyGoalsView {
  public:
    explicit RecordingGoalsView(std::string id) : id(std::move(id)) {}
    std::string ViewId() const override { return id; }
    void EnableView(bool isEnabled) override { enabled = isEnabled; }
    void Initialize(const std::vector<DailyGoalInfoData>& infos) override {
        rows = infos;
        // Counted so that a test can tell a refresh from rows that merely stayed the same.
        ++initializations;
    }
    void SetNewInfo(const std::vector<DailyGoalChangeInfoData>& infos, Status status) override {
        // Kept in the form that GetDailyGoalChangeInfo returns, so what the other cards were told
        // can be compared directly with what the asking card got.
        changes.push_back({status, infos});
    }
    void SetTimerText(const std::string& text) override { timer = text; }
    engine::Event<>& OnPlayQuiz() override { return playQuiz; }

    std::string id;
    bool enabled = false;
    std::vector<DailyGoalInfoData> rows;
    int initializations = 0;
    std::vector<GoalsChangeView> changes;
    std::string timer;
    engine::Event<> playQuiz;
};

// A configuration: goal sets used one per day, each type's targets for easy, medium and hard.
pb::DailyGoalsConfig Config(const std::vector<std::vector<GoalType>>& sets,
                            const std::map<GoalType, std::vector<int>>& targets, int increase = 2,
                            int reduce = 2, int noSession = 3) {
    // By default two completed days raise the complexity, two missed ones lower it, and an absence
    // must exceed three days to cost a level.
    pb::DailyGoalsConfig config;
    for (const auto& set : sets) {
        pb::Goals* goals = config.add_goals();
        for (GoalType type : set)
            goals->add_gtypes(type);
    }
    for (const auto& [type, values] : targets) {
        pb::Difficulties* metric = config.add_metrics();
        metric->set_type(type);
        // The position in the list is the complexity, so the order easy, medium, hard matters.
        for (int value : values)
            metric->add_thresholds(value);
    }
    config.set_daystoincreaselevel(increase);
    config.set_daystoreducelevel(reduce);
    config.set_nosessiondaystoreducelevel(noSession);
    return config;
}

// Two days' sets: a level, five words and two hints; then a theme and a hint.
pb::DailyGoalsConfig StandardConfig() {
    // The two sets differ in size and first goal, so a test can see which one is in use, and the
    // hint targets 2, 4, 6 show the complexity.
    return Config({{GoalType::basic_levels, GoalType::words_solved, GoalType::hints_used},
                   {GoalType::themes_passed, GoalType::hints_used}},
                  {{GoalType::basic_levels, {1, 2, 3}},
                   {GoalType::words_solved, {5, 10, 20}},
                   {GoalType::hints_used, {2, 4, 6}},
                   {GoalType::themes_passed, {1, 1, 2}}});
}

// One hint completes the day's goals (all but the quiz).
pb::DailyGoalsConfig OneHintConfig() {
    // The target is 1 at each complexity, so one hint keeps completing the day after the
    // complexity has changed.
    return Config({{GoalType::hints_used}}, {{GoalType::hints_used, {1, 1, 1}}});
}

// Holds a full set of services over the saved data of the base fixture. Tests that need a special
// starting state write it first, then call MakeService and Load.
class DailyGoalsServiceTest : public testing::ThemesContentFixture {
  protected:
    DailyGoalsServiceTest() {
        // Set before the services start, as they are meant to find a connection from their first
        // step.
        network->SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StartServices();
    }

    // Builds the services from the bottom up: levels, progress, features, quiz, themes, and last
    // the goals service that depends on them. It is used for the first run and again by
    // RestartApp.
    void StartServices() {
        using namespace Orvanta::RemoteConfig;
        RemoteDefaults defaults;
        defaults.Add("quizGroupEN", std::make_shared<RemoteConfigValue>("quiz_en", "unset"));
        defaults.Add("dailyGoalsGroupEN", std::make_shared<RemoteConfigValue>("goals_en", "unset"));
        defaults.Add("dailyGroupEN", std::make_shared<RemoteConfigValue>("", "unset"));
        defaults.Add("enableClasses", std::make_shared<RemoteConfigValue>(false, "unset"));
        // Registered before the feature service initialises, so that it starts from these values.
        RemoteConfigManager::RegisterValues(defaults);
        groupKeys->quizGroup = "quiz_en";
        // The goals cache's folder follows the group the provider sees when it initialises.
        groupKeys->dailyGoalsGroup = "goals_en";
        engine::Task<> levelsReady =
            levels->InitializeAsync(Orvanta::Localizations::SystemLanguageOrvanta::English);
        // Each asynchronous start is awaited before the next service is made, since the later ones
        // are given the earlier ones.
        Await(levelsReady);
        app->GetPlatform().network = network;
        progressProvider = std::make_shared<ProgressDataService::ProgressDataProvider>();
        engine::Task<> folders = progressProvider->InitializeAsync();
        Await(folders);
        progress = std::make_shared<ProgressDataService>(progressProvider, userDataService);
        engine::Task<> loaded = progress->LoadDataAsync();
        Await(loaded);
        features = std::make_shared<FeaturesStateService>();
        engine::Task<> featuresReady = features->InitializeAsync();
        Await(featuresReady);
        quiz = std::make_shared<QuizDataService>(
            progress, levels, features, std::make_shared<NoQuizRouting>(), std::make_shared<NoAlerts>(),
            std::make_shared<NoQuizNotifications>(), userDataService);
        quiz->LoadData();
        images = std::make_shared<ThemeImagesDataService>(assets, userDataService);
        themes = std::make_shared<ThemesDataService>(levels, progress, userDataService, images,
                                                     std::make_shared<NoProgressionAnalytics>(),
                                                     std::make_shared<NoCpaAnalytics>());
        MakeService();
    }

    // A new goals service over the saved progress, its listeners attached.
    void MakeService() {
        // The collector, quiz and themes outlive the goals service here. Without Dispose the old
        // one would still hear them and write its own records into the same progress.
        if (service)
            service->Dispose();
        service = std::make_shared<DailyGoalsService>(progress, levels, quiz, themes, features, collector,
                                                      analytics);
        service->AddListeners();
        // Load waits for an entry in this list, so one left from the previous service would end
        // the wait too early.
        loadedFromServer.clear();
        service->OnDailyGoalsLoadedFromServer().Add(
            [this](bool enabled) { loadedFromServer.push_back(enabled); });
    }

    // The next run of the application over the same data.
    void RestartApp() {
        // Lets unawaited saves finish, since the next run reads only what has been stored.
        Steps(10);
        service->Dispose();
        // Left null so that MakeService does not dispose of it a second time. The services it used
        // follow, from the dependent ones down to the progress provider.
        service.reset();
        themes.reset();
        images.reset();
        quiz.reset();
        features.reset();
        progress.reset();
        progressProvider.reset();
        NextRun();
        StartServices();
    }

    void ServeConfig(const pb::DailyGoalsConfig& config, const char* lastModified = nullptr) {
        // Without lastModified the reply carries no date header, which suits tests that do not
        // care which copy is newer.
        TestReply reply = TestReply().Body(config.SerializeAsString());
        if (lastModified)
            reply.Header("Last-Modified", lastModified);
        ServeRaw(kGoalsPath, reply);
    }
    // Loads as the start-up does and lets the unawaited steps end.
    void Load() {
        engine::Task<> loaded = service->LoadDataAsync();
        Await(loaded);
        Steps(10);
        // Two signs are needed: an opened day sets IsUpdatedDaily, but a refused first load never
        // opens one and is seen only by the false it reports.
        StepUntil([&] { return service->IsUpdatedDaily() || !loadedFromServer.empty(); });
        Steps(5);
    }
    // Puts the user record and a day record of `daysAgo` days before today into the saved progress.
    void Seed(pb::GoalComplexityType complexity, int sequence, bool completedDay, int daysAgo,
              int index = 0) {
        // Changes the progress in memory, which LoadDataAsync reads, so it has to come before Load
        // and takes effect on a service that has not loaded yet.
        pb::ProgressData& data = progress->ProgressData();
        data.mutable_dailygoalsuserdata()->set_complexity(complexity);
        data.mutable_dailygoalsuserdata()->set_sequencegoals(sequence);
        data.mutable_dailygoalsuserdata()->set_indexdailygoals(index);
        pb::DailyGoalsProgressData& day = *data.mutable_dailygoalsprogressdata();
        // Drops goals left by an earlier case, so the seeded day holds just a date and a flag.
        day.Clear();
        // 0 gives a record for today, which stops the roll-over, and -1 one for tomorrow.
        day.set_dategoals(DateTime::Today().AddDays(-daysAgo).Ticks());
        day.set_iscompleted(completedDay);
    }
    // Caches the configuration as an earlier run would have.
    void Cache(const pb::DailyGoalsConfig& config) {
        engine::Task<bool> saved = levels->SaveCachedDailyGoalsAsync(config);
        // A failed save would otherwise look like a first start with no cache.
        ASSERT_TRUE(Await(saved));
    }
    std::optional<pb::DailyGoalsConfig> Cached() {
        engine::Task<std::optional<pb::DailyGoalsConfig>> cached = levels->LoadCachedDailyGoalsAsync();
        return Await(cached);
    }
    // Type → (current, target) of today's goals, in their order.
    std::vector<std::pair<GoalType, std::pair<int, int>>> Goals() const {
        // The order is that of the record, so ElementsAre also checks how the goals are lined up
        // on the card.
        std::vector<std::pair<GoalType, std::pair<int, int>>> goals;
        for (const auto& entry : service->ProgressRecord().todaygoals())
            goals.push_back(
                {static_cast<GoalType>(entry.key()), {entry.value().current(), entry.value().target()}});
        return goals;
    }
    int Current(GoalType type) const { return pb::GetProgressByGoal(service->ProgressRecord(), type); }
    // Moves the wall clock to the next local midnight, and a second past it.
    void PassMidnight() {
        const auto left = service->NextDay() - DateTime::Now();
        // Ticks are 100 ns, so dividing by 10 gives microseconds. The clock stops 500 ms short of
        // midnight and the one-second step crosses it, which lets the every-second timer notice:
        // an hour left means an advance of 3599.5 s.
        clock->Advance(std::chrono::microseconds(left.Ticks() / 10) - std::chrono::milliseconds(500));
        Step(1.0f);
    }

    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    // Shared by each goals service made in a test, so the same source reaches whichever one is
    // current.
    std::shared_ptr<Client::Scripts::Services::DailyGoalsEventsCollector> collector =
        std::make_shared<Client::Scripts::Services::DailyGoalsEventsCollector>();
    std::shared_ptr<RecordingGoalsAnalytics> analytics = std::make_shared<RecordingGoalsAnalytics>();
    std::shared_ptr<ProgressDataService::ProgressDataProvider> progressProvider;
    std::shared_ptr<ProgressDataService> progress;
    std::shared_ptr<FeaturesStateService> features;
    std::shared_ptr<QuizDataService> quiz;
    std::shared_ptr<ThemeImagesDataService> images;
    std::shared_ptr<ThemesDataService> themes;
    std::shared_ptr<DailyGoalsService> service;
    // Filled by a handler that MakeService attaches before Load, so the very first answer is
    // caught.
    std::vector<bool> loadedFromServer;
};

// With neither cache nor record, the server route must fill everything: configuration, quiz
// switch, first set and cache.
TEST_F(DailyGoalsServiceTest, AFirstStartFetchesCachesAndMakesTheFirstSetAtEasy) {
    ServeConfig(StandardConfig());
    ASSERT_FALSE(service->IsEnable());
    Load();

    ASSERT_TRUE(service->IsEnable());
    EXPECT_THAT(loadedFromServer, ElementsAre(true));
    EXPECT_TRUE(quiz->IsConfigDailyGoals());
    // The index went from -1 to 0 when the first day was opened.
    EXPECT_EQ(service->UserData().indexdailygoals(), 0);
    EXPECT_EQ(service->UserData().complexity(), pb::easy);
    // There was no earlier day to judge, so no run has begun.
    EXPECT_EQ(service->UserData().sequencegoals(), 0);
    EXPECT_EQ(service->ProgressRecord().dategoals(), DateTime::Today().Ticks());
    // The configured goals come first and the quiz last, with the first threshold of each type as
    // target.
    EXPECT_THAT(Goals(), ElementsAre(std::pair{GoalType::basic_levels, std::pair{0, 1}},
                                     std::pair{GoalType::words_solved, std::pair{0, 5}},
                                     std::pair{GoalType::hints_used, std::pair{0, 2}},
                                     std::pair{GoalType::quiz_solved, std::pair{0, 1}}));
    EXPECT_EQ(service->NextDay(), DateTime::Today().AddDays(1));
    ASSERT_TRUE(Cached());
    EXPECT_EQ(Cached()->goals_size(), 2);

    // The next run of the same day takes the cache and the saved day, without asking the server again.
    const size_t requests = RequestsFor(kGoalsPath).size();
    RestartApp();
    Load();
    EXPECT_TRUE(service->IsEnable());
    // The saved record is for today, so CheckLastUpdate returns before it asks the server.
    EXPECT_EQ(RequestsFor(kGoalsPath).size(), requests);
    // Still 0: loading again on the same day does not move on to the next set.
    EXPECT_EQ(service->UserData().indexdailygoals(), 0);
    EXPECT_EQ(Goals().size(), 4u);
}

// Every entry point, from the source that calls it, on a day that holds every goal type (more than a day's
// set would, so that one table sees each count).
TEST_F(DailyGoalsServiceTest, EachEntryPointCountsItsGoalTypes) {
    // Cache and a record for today together take the short route in CheckLastUpdate, which keeps
    // the hand-made goals instead of opening a new day.
    Cache(StandardConfig());
    ServeConfig(StandardConfig());
    Seed(pb::easy, 0, false, 0);
    // Relies on the goal types being numbered without gaps from basic_levels to quiz_solved, nine
    // in all.
    for (int type = GoalType::basic_levels; type <= GoalType::quiz_solved; ++type) {
        auto* entry = progress->ProgressData().mutable_dailygoalsprogressdata()->add_todaygoals();
        entry->set_key(type);
        // Far above what the cases add up to. A reached goal would stop taking counts and spoil
        // the later cases.
        entry->mutable_value()->set_target(100);
    }
    MakeService();
    Load();
    // Refreshing the day adds no second entry for types that the record already has.
    ASSERT_EQ(Goals().size(), 9u);

    using G = GoalType;
    struct Case {
        const char* name;
        std::function<void()> act;
        // Types not named here are expected to stay as they were.
        std::map<GoalType, int> counted;
    };
    const std::vector<Case> cases = {
        {"main level won",
         [&] { collector->CallOnFinishBasicLevel(); },
         {{G::basic_levels, 1}, {G::any_levels, 1}, {G::phrases_solved, 1}, {G::facts_learned, 1}}},
        {"daily level won",
         [&] { collector->CallOnFinishDailyLevel(); },
         {{G::daily_levels, 1}, {G::any_levels, 1}, {G::phrases_solved, 1}, {G::facts_learned, 1}}},
        {"book level", [&] { service->FinishedBookLevel(); }, {{G::any_levels, 1}, {G::phrases_solved, 1}}},
        {"theme completed", [&] { themes->OnCompletedTheme().Invoke(); }, {{G::themes_passed, 1}}},
        {"words read out", [&] { collector->CallOnReadOutWord(7); }, {{G::words_solved, 7}}},
        {"hint used", [&] { collector->CallOnUseHint(); }, {{G::hints_used, 1}}},
        {"quiz completed", [&] { quiz->OnCompletedQuiz().Invoke(); }, {{G::quiz_solved, 1}}},
        {"goals completed for today", [&] { service->CompletedDailyGoalsForToday(); }, {{G::quiz_solved, 1}}},
        {"basic level", [&] { service->CompletedBasicLevel(); }, {{G::basic_levels, 1}}},
        {"any level", [&] { service->CompletedAnyLevel(); }, {{G::any_levels, 1}}},
        {"phrases", [&] { service->SolvedPhrases(); }, {{G::phrases_solved, 1}}},
        {"fact", [&] { service->LearnedFact(); }, {{G::facts_learned, 1}}},
        {"daily level", [&] { service->CompletedDailyLevel(); }, {{G::daily_levels, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record, so each is measured as a difference from its own start.
        std::map<GoalType, int> before;
        for (int type = G::basic_levels; type <= G::quiz_solved; ++type)
            before[static_cast<G>(type)] = Current(static_cast<G>(type));
        c.act();
        // Walks through the types that should not move as well, which catches an action that
        // counts too much.
        for (int type = G::basic_levels; type <= G::quiz_solved; ++type) {
            const auto goal = static_cast<G>(type);
            const auto expected = c.counted.find(goal);
            EXPECT_EQ(Current(goal) - before[goal], expected == c.counted.end() ? 0 : expected->second)
                << pb::GoalType_Name(goal);
        }
        // The card that asks next is shown exactly this step's counts.
        std::vector<DailyGoalChangeInfoData> shown = service->GetDailyGoalChangeInfo("card").Infos;
        // Asking in each case also empties the pending counts, so the next case sees only its own.
        // The key "card" belongs to no registered card, which the call allows.
        ASSERT_EQ(shown.size(), c.counted.size());
        for (const auto& change : shown)
            EXPECT_EQ(change.NewValue, c.counted.at(static_cast<G>(change.ID)));
    }
    // The saves are not awaited by the service, so they get a few steps before the stored progress
    // is read.
    Steps(5);
    // The main level, the daily level, the book level and the direct call each add one: 4.
    EXPECT_EQ(pb::GetProgressByGoal(progress->ProgressData().dailygoalsprogressdata(), G::any_levels), 4)
        << "each count is saved in the progress";

    // Once disposed, the sources reach it no more.
    service->Dispose();
    collector->CallOnUseHint();
    // One hint came from the table; the one after Dispose must not be added.
    EXPECT_EQ(Current(G::hints_used), 1);
}

TEST_F(DailyGoalsServiceTest, ATypeNotAmongTodaysGoalsOnlyGrowsItsPendingChange) {
    ServeConfig(StandardConfig());
    Load();
    auto card = std::make_shared<RecordingGoalsView>("menu");
    service->Register(*card);

    // Neither themes_passed nor the types of a daily level are in the first set, which has
    // basic_levels, words_solved and hints_used.
    themes->OnCompletedTheme().Invoke();
    collector->CallOnFinishDailyLevel();

    EXPECT_THAT(Goals(), ElementsAre(std::pair{GoalType::basic_levels, std::pair{0, 1}},
                                     std::pair{GoalType::words_solved, std::pair{0, 5}},
                                     std::pair{GoalType::hints_used, std::pair{0, 2}},
                                     std::pair{GoalType::quiz_solved, std::pair{0, 1}}));
    // The counts are pending inside the service, but the changes are gathered by walking today's
    // goals, so the card is given none.
    EXPECT_EQ(service->GetDailyGoalChangeInfo("menu"), (GoalsChangeView{Status::BeforeQuiz, {}}));
    EXPECT_THAT(analytics->events, IsEmpty());
}

// A level of five words and two hints reach all but the quiz: the day is completed once, the quiz fetch
// starts, and the quiz solved later shows the completion once.
TEST_F(DailyGoalsServiceTest, TheDayIsCompletedWhenAllButTheQuizAreReached) {
    ServeConfig(StandardConfig());
    Load();
    int completions = 0;
    service->OnGoalsCompleted().Add([&] { ++completions; });
    // Taken beforehand because only an increase shows that completing the goals started the fetch.
    const size_t quizRequests = RequestsFor(kQuizCountPath).size();

    collector->CallOnReadOutWord(5);
    collector->CallOnFinishBasicLevel();
    // The target is 2, so the first hint sends no event and leaves two of four goals reached.
    collector->CallOnUseHint();
    EXPECT_THAT(analytics->events, ElementsAre("words_solved", "basic_levels"));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(service->GetDailyGoalsStatus(), Status::BeforeQuiz);

    // The second hint makes three of four reached, which equals 4 - 1 and completes the day. The
    // goal's own event is sent before "all".
    collector->CallOnUseHint();
    EXPECT_THAT(analytics->events, ElementsAre("words_solved", "basic_levels", "hints_used", "all"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(service->ProgressRecord().iscompleted());
    // The fetch is started without being awaited, so the request appears some steps later.
    StepUntil([&] { return RequestsFor(kQuizCountPath).size() > quizRequests; });

    // A further count of a reached goal is not taken.
    collector->CallOnUseHint();
    // hints_used is already among the completed goals, so the count is refused before it changes
    // anything.
    EXPECT_EQ(Current(GoalType::hints_used), 2);

    // The first card to ask sees the quiz's arrival once.
    EXPECT_EQ(service->GetDailyGoalChangeInfo("menu").Status, Status::QuizAnimation);
    // The first call used up the animation, though no quiz has been played in between.
    EXPECT_EQ(service->GetDailyGoalChangeInfo("menu").Status, Status::Quiz);

    quiz->OnCompletedQuiz().Invoke();
    EXPECT_EQ(Current(GoalType::quiz_solved), 1);
    // Solving the quiz asks for an animation again, this time the one for the finished day.
    EXPECT_EQ(service->GetDailyGoalChangeInfo("menu").Status, Status::CompletedAnimation);
    EXPECT_EQ(service->GetDailyGoalChangeInfo("menu").Status, Status::Completed);
    // The day was already marked completed, so the quiz's count does not announce it a second
    // time.
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "all"), 1);
    EXPECT_EQ(completions, 1);
}

// Five types are configured and the quiz would be a sixth, but the record holds four, so the quiz
// finds no place.
TEST_F(DailyGoalsServiceTest, ASetOfFourTypesHasNoQuizAndCompletesAtThreeOfFour) {
    ServeConfig(Config({{GoalType::basic_levels, GoalType::any_levels, GoalType::hints_used,
                         GoalType::words_solved, GoalType::themes_passed}},
                       {{GoalType::basic_levels, {1, 1, 1}},
                        {GoalType::any_levels, {1, 1, 1}},
                        {GoalType::hints_used, {3, 3, 3}},
                        {GoalType::words_solved, {9, 9, 9}},
                        {GoalType::themes_passed, {1, 1, 1}}}));
    Load();
    ASSERT_EQ(Goals().size(), 4u);
    EXPECT_EQ(pb::FindTodayGoal(service->ProgressRecord(), GoalType::quiz_solved), nullptr);

    collector->CallOnReadOutWord(9);
    // Nine words reach words_solved, and one level reaches basic_levels and any_levels together.
    // That makes three of four, enough for completion even without a quiz goal.
    collector->CallOnFinishBasicLevel();
    EXPECT_TRUE(service->ProgressRecord().iscompleted());
    EXPECT_EQ(analytics->events.back(), "all");
    // The fourth goal stays open on the card.
    EXPECT_EQ(service->GetDailyGoalsStatus(), Status::BeforeQuiz);
}

// The complexity when a later day begins, from the player's state and the day before.
TEST_F(DailyGoalsServiceTest, TheComplexityFollowsRunsOfDaysAndAbsences) {
    // The first five fields describe the state before the new day begins, the last two what
    // VerifyRang must make of it.
    struct Case {
        const char* name;
        pb::GoalComplexityType complexity;
        int sequence;
        bool dayCompleted;
        int daysAgo;
        pb::GoalComplexityType expectedComplexity;
        int expectedSequence;
    };
    // Two days to rise, two to fall, an absence of more than three days costs a level.
    const std::vector<Case> cases = {
        {"a second completed day rises", pb::easy, 1, true, 1, pb::medium, 0},
        {"a completed day after missed ones starts a run", pb::medium, -1, true, 1, pb::medium, 1},
        {"a missed day after completed ones starts a run", pb::medium, 1, false, 1, pb::medium, -1},
        {"a second missed day falls", pb::medium, -1, false, 1, pb::easy, 0},
        {"easy does not fall", pb::easy, -1, false, 1, pb::easy, -2},
        {"hard stays and the run grows", pb::hard, 5, true, 1, pb::hard, 6},
        {"a gap up to the absence limit counts as one day", pb::easy, 0, true, 3, pb::easy, 1},
        {"a longer absence costs a level", pb::hard, 5, true, 4, pb::medium, 0},
        {"a longer absence at easy changes nothing", pb::easy, -1, false, 4, pb::easy, -1},
        {"a day record from the future counts as one day", pb::easy, 0, true, -1, pb::easy, 1},
    };
    ServeConfig(StandardConfig());
    // The first case has no cache and loads from the server; the later ones find the copy it
    // cached and go through CheckLastUpdate. Both routes must judge the old day alike.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(c.complexity, c.sequence, c.dayCompleted, c.daysAgo, 4);
        // A new service is needed, as the seeded progress is only read while loading.
        MakeService();
        Load();
        // For example, hard with a run of 5 and a record 4 days old: 4 > 3 takes a level and
        // clears the run, so medium and 0 are expected, although that day was completed.
        EXPECT_EQ(service->UserData().complexity(), c.expectedComplexity);
        EXPECT_EQ(service->UserData().sequencegoals(), c.expectedSequence);
        // Moves by one for each opened day, however long the gap was, so 4 becomes 5 in each case.
        EXPECT_EQ(service->UserData().indexdailygoals(), 5);
        EXPECT_EQ(service->ProgressRecord().dategoals(), DateTime::Today().Ticks());
        // The flag belongs to the day that ended; the new record starts without it.
        EXPECT_FALSE(service->ProgressRecord().iscompleted());
        // Index 5 of two sets is the second set; its targets follow the new complexity.
        const int themes = c.expectedComplexity == pb::hard ? 2 : 1;
        // The hint targets 2, 4, 6 equal 2 + 2 * complexity, so medium expects 4. This holds only
        // if the complexity is changed before the goals are made.
        EXPECT_THAT(Goals(),
                    ElementsAre(std::pair{GoalType::themes_passed, std::pair{0, themes}},
                                std::pair{GoalType::hints_used, std::pair{0, 2 + 2 * c.expectedComplexity}},
                                std::pair{GoalType::quiz_solved, std::pair{0, 1}}));
    }
}

// Days played one after another in one run: the roll-over at midnight judges the day that ends.
TEST_F(DailyGoalsServiceTest, CompletedDaysInARowRaiseTheComplexityAtMidnight) {
    ServeConfig(OneHintConfig());
    Load();
    for (int day = 0; day < 2; ++day) {
        // The record holds the hint goal and the quiz, so one reached of two completes the day.
        collector->CallOnUseHint();
        ASSERT_TRUE(service->ProgressRecord().iscompleted());
        // No card is registered here; the roll-over has to happen all the same.
        PassMidnight();
    }
    // The first midnight makes the run 1, the second 2, which meets the limit, raises easy to
    // medium and clears the run.
    EXPECT_EQ(service->UserData().complexity(), pb::medium);
    EXPECT_EQ(service->UserData().sequencegoals(), 0);
    // The first start gave 0 and each of the two midnights added one.
    EXPECT_EQ(service->UserData().indexdailygoals(), 2);

    PassMidnight();  // a day without the hint
    // The two missed days take the run to -1 and then -2, which costs the level just gained.
    PassMidnight();
    EXPECT_EQ(service->UserData().complexity(), pb::easy);
    EXPECT_EQ(service->UserData().sequencegoals(), 0);
}

TEST_F(DailyGoalsServiceTest, MidnightWithACardRegisteredRollsTheDayAndRefreshesTheCard) {
    ServeConfig(StandardConfig());
    Load();
    auto card = std::make_shared<RecordingGoalsView>("menu");
    service->Register(*card);
    ASSERT_TRUE(card->enabled);
    // Registering fills the card at once, without waiting for the next refresh.
    EXPECT_EQ(card->initializations, 1);
    ASSERT_EQ(card->rows.size(), 4u);
    EXPECT_FALSE(card->timer.empty());

    // The countdown is written each second.
    card->timer.clear();
    // One second is enough for the every-second timer to reach the card.
    Step(1.0f);
    EXPECT_FALSE(card->timer.empty());

    PassMidnight();
    // Exactly one more: the roll-over refills the card once and is not repeated within the same
    // step.
    EXPECT_EQ(card->initializations, 2);
    EXPECT_EQ(service->ProgressRecord().dategoals(), DateTime::Today().Ticks());
    EXPECT_EQ(service->UserData().indexdailygoals(), 1);
    // Index 1 picks the second set, which begins with themes_passed.
    EXPECT_EQ(card->rows[0].ID, GoalType::themes_passed);
    EXPECT_TRUE(service->IsUpdatedDaily());
    // The countdown already aims at the following midnight, so the next tick does not roll the day
    // again.
    EXPECT_EQ(service->NextDay(), DateTime::Today().AddDays(1));

    // An unregistered card is no longer written to.
    service->Unregister("menu");
    EXPECT_FALSE(service->IsRegistered("menu"));
    card->timer.clear();
    Step(1.0f);
    // The timer would have written within this second if the card were still in the map.
    EXPECT_TRUE(card->timer.empty());
}

TEST_F(DailyGoalsServiceTest, TheShowingCardAnimatesTheChangesAndTheOthersTakeThemAtOnce) {
    ServeConfig(StandardConfig());
    Load();
    // Two cards are needed, because the one that asks and the one that is told are treated
    // differently.
    auto menu = std::make_shared<RecordingGoalsView>("menu");
    auto other = std::make_shared<RecordingGoalsView>("other");
    service->Register(*menu);
    service->Register(*other);

    collector->CallOnReadOutWord(5);
    collector->CallOnFinishBasicLevel();
    collector->CallOnUseHint();
    // The value shown is the one before the pending change, so the card can roll it on.
    const std::vector<DailyGoalInfoData> rows = service->GetInfoData();
    ASSERT_EQ(rows.size(), 4u);
    // The level is counted and completed, but its pending 1 is taken off the target of 1.
    EXPECT_EQ(rows[0].TargetValue, 0);
    EXPECT_EQ(rows[0].MaxValue, 1);
    // Likewise 5 - 5 = 0 for the words, although the goal is already completed.
    EXPECT_EQ(rows[1].TargetValue, 0);

    collector->CallOnUseHint();
    const GoalsChangeView change = service->GetDailyGoalChangeInfo("menu");
    // In the order of the record, not in that of the actions; the two hints have been added up to
    // one change of 2.
    const std::vector<DailyGoalChangeInfoData> expected = {
        {GoalType::basic_levels, 1}, {GoalType::words_solved, 5}, {GoalType::hints_used, 2}};
    EXPECT_EQ(change, (GoalsChangeView{Status::QuizAnimation, expected}));
    // The asking card gets its answer as the return value and must not be told again through
    // SetNewInfo, or it would apply the changes twice.
    EXPECT_THAT(menu->changes, IsEmpty());
    ASSERT_EQ(other->changes.size(), 1u);
    // The same changes, but with the still status, so that only one card plays the animation.
    EXPECT_EQ(other->changes[0], (GoalsChangeView{Status::Quiz, expected}));

    // Taken once: the next refresh has nothing new and shows the reached values.
    EXPECT_EQ(service->GetDailyGoalChangeInfo("menu"), (GoalsChangeView{Status::Quiz, {}}));
    // With nothing pending, the row shows the full count.
    EXPECT_EQ(service->GetInfoData()[1].TargetValue, 5);
}

TEST_F(DailyGoalsServiceTest, ARefusedServerCopyIsNeitherCachedNorApplied) {
    pb::DailyGoalsConfig refused = StandardConfig();
    // Without metrics no goal has a target, and the validator turns the configuration down.
    refused.clear_metrics();
    ServeConfig(refused);
    auto card = std::make_shared<RecordingGoalsView>("menu");
    Load();

    EXPECT_FALSE(service->IsEnable());
    // There was no cache to fall back on, so the failed load is reported as disabled.
    EXPECT_THAT(loadedFromServer, ElementsAre(false));
    EXPECT_FALSE(quiz->IsConfigDailyGoals());
    EXPECT_FALSE(Cached());
    service->Register(*card);
    // The card is told that it is off and gets no rows.
    EXPECT_FALSE(card->enabled);
    EXPECT_EQ(card->initializations, 0);
    // While the goals are disabled a count stops before it becomes pending, so nothing is waiting
    // for the card below.
    collector->CallOnUseHint();
    EXPECT_EQ(service->GetDailyGoalChangeInfo("menu"), (GoalsChangeView{Status::BeforeQuiz, {}}));

    // On a later day with a good cache, a refused copy leaves the configuration in use.
    Cache(StandardConfig());
    // A record from yesterday forces the question to the server, which still serves the refused
    // copy; a record for today would skip the request and prove nothing.
    Seed(pb::easy, 0, false, 1);
    MakeService();
    Load();
    EXPECT_TRUE(service->IsEnable());
    // All four metrics are still there, so the copy without metrics replaced neither the
    // configuration in use nor the cached one.
    EXPECT_EQ(service->Config()->metrics_size(), 4);
    EXPECT_EQ(Cached()->metrics_size(), 4);
}

TEST_F(DailyGoalsServiceTest, ACachedCopyNotOlderThanTheServersIsKept) {
    const char* serverTime = "Wed, 31 Dec 2025 12:00:00 GMT";
    // One set here against two on the server, so the number of sets tells which copy is in use.
    pb::DailyGoalsConfig cached = OneHintConfig();
    // Exactly the server's time: an equal date must already count as up to date.
    cached.set_lastupdate(DateTime(2025, 12, 31, 12, 0, 0, engine::DateTimeKind::Utc).Ticks());
    Cache(cached);
    ServeConfig(StandardConfig(), serverTime);
    // Yesterday's record makes the service check with the server, so the missing download is due
    // to the dates and not to the short route.
    Seed(pb::easy, 0, false, 1);
    MakeService();
    Load();

    // The document itself is never downloaded; the leading slash is needed because the server
    // counts paths with it.
    EXPECT_EQ(server.RequestCount("GET", std::string("/") + kGoalsPath), 0);
    EXPECT_EQ(service->Config()->goals_size(), 1);
    EXPECT_THAT(Goals(), ElementsAre(std::pair{GoalType::hints_used, std::pair{0, 1}},
                                     std::pair{GoalType::quiz_solved, std::pair{0, 1}}));

    // A newer copy on the server is taken at the next day's start and cached with the server's date.
    ServeConfig(StandardConfig(), "Thu, 01 Jan 2026 08:00:00 GMT");
    // Makes the stored record a day old, so the next load asks the server again.
    clock->Advance(std::chrono::hours(24));
    MakeService();
    Load();
    EXPECT_EQ(service->Config()->goals_size(), 2);
    // The date in the cache is the one from the server's header, which the next comparison will
    // use.
    EXPECT_EQ(DateTime(Cached()->lastupdate()), DateTime(2026, 1, 1, 8, 0, 0, engine::DateTimeKind::Utc));
}

TEST_F(DailyGoalsServiceTest, TitlesAreTheGoalNamesOrTheQuiz) {
    // Each of the nine goal types is listed, so renaming one in the proto, which would change its
    // title key, fails here.
    struct Case {
        GoalType type;
        const char* key;
    };
    for (const Case& c : std::vector<Case>{{GoalType::basic_levels, "basic_levels_goal"},
                                           {GoalType::any_levels, "any_levels_goal"},
                                           {GoalType::daily_levels, "daily_levels_goal"},
                                           {GoalType::themes_passed, "themes_passed_goal"},
                                           {GoalType::words_solved, "words_solved_goal"},
                                           {GoalType::phrases_solved, "phrases_solved_goal"},
                                           {GoalType::facts_learned, "facts_learned_goal"},
                                           {GoalType::hints_used, "hints_used_goal"},
                                           {GoalType::quiz_solved, "quiz"}})
        EXPECT_EQ(DailyGoalsService::GoalTitleKey(c.type), c.key);
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
