#include "services/quiz/QuizDataService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tools/NetworkConnectionChecker.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/themes/testing/ThemesContentFixture.h"

namespace Client::Scripts::DataManger::Services {
namespace {

namespace pb = com::orvanta::quintavo;
using ::Client::Scripts::Services::NoInternetPlace;

class RecordingQuizRouting final : public IQuizGameRouting {
  public:
    struct Start {
        std::int32_t number;
        bool isNew;
        bool operator==(const Start&) const = default;
    };
    bool StartQuizGame(std::int32_t quizNumber, bool isNewGame) override {
        starts.push_back({quizNumber, isNewGame});
        return true;
    }
    std::vector<Start> starts;
};

class RecordingQuizNotifications final : public IQuizNotifications {
  public:
    void CreateQuizNotification(std::int32_t quizIndex) override { created.push_back(quizIndex); }
    void CancelQuizNotification() override { ++cancelled; }
    std::vector<std::int32_t> created;
    int cancelled = 0;
};

// The alerts, with the loading pop-up's closing left to the test.
class RecordingQuizAlerts final : public ::Client::Scripts::Services::IAlertPopups {
  public:
    void ShowNoInternet(NoInternetPlace place, std::function<void()>) override {
        noInternet.push_back(place);
    }
    void ShowNoVideoAvailableWindow(NoInternetPlace) override {}
    ::Client::Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(
        NoInternetPlace place, std::function<void()> onClose) override {
        loading.push_back(place);
        closeLoading = std::move(onClose);
        return nullptr;
    }
    std::vector<NoInternetPlace> noInternet;
    std::vector<NoInternetPlace> loading;
    std::function<void()> closeLoading;
};

// A quiz document of the content server: `count` questions with four answers, the right one at 1.
std::string QuizDocument(std::int64_t key, int count) {
    std::string questions;
    for (int i = 0; i < count; ++i) {
        if (i)
            questions += ", ";
        const std::string id = std::to_string(key * 10 + i);
        questions += "\"" + id + "\": {\"key\": " + id + ", \"prior\": " + std::to_string(count - 1 - i) +
                     ", \"question\": \"Question " + std::to_string(count - 1 - i) +
                     "?\", \"answers\": [\"a\", \"b\", \"c\", \"d\"], \"rAnswerIndex\": 1}";
    }
    return "{\"key\": " + std::to_string(key) + ", \"themeIndex\": 1, \"questions\": {" + questions + "}}";
}

class QuizDataServiceTest : public Scripts::DataManger::testing::ThemesContentFixture {
  protected:
    QuizDataServiceTest() {
        Online(true);
        StartServices();
    }

    // The next run of the application over the same data, once the saves have ended.
    void RestartApp() {
        Steps(10);
        service.reset();
        features.reset();
        progress.reset();
        progressProvider.reset();
        NextRun();
        StartServices();
    }

    // The run's services, with the remote quiz and daily-goals groups of English.
    void StartServices() {
        using namespace Orvanta::RemoteConfig;
        RemoteDefaults defaults;
        defaults.Add("quizGroupEN", std::make_shared<RemoteConfigValue>(quizGroup, "unset"));
        defaults.Add("dailyGoalsGroupEN", std::make_shared<RemoteConfigValue>("goals_en", "unset"));
        defaults.Add("dailyGroupEN", std::make_shared<RemoteConfigValue>("", "unset"));
        defaults.Add("enableClasses", std::make_shared<RemoteConfigValue>(false, "unset"));
        RemoteConfigManager::RegisterValues(defaults);
        groupKeys->quizGroup = quizGroup;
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
        service = std::make_shared<QuizDataService>(progress, levels, features, routing, alerts,
                                                    notifications, userDataService);
        service->LoadData();
    }

    void Online(bool online) {
        network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }
    void ServeQuizzes(int count) {
        Serve("db/quizegroup/quiz_en/count", "{\"count\": " + std::to_string(count) + "}");
    }
    void ServeQuiz(int number, std::int64_t key, int questions = 3) {
        Serve("db/quizegroup/quiz_en/" + std::to_string(number), QuizDocument(key, questions));
    }
    int QuizRequests(int number) const {
        return static_cast<int>(RequestsFor("db/quizegroup/quiz_en/" + std::to_string(number)).size());
    }
    void NextDay() { clock->Advance(std::chrono::hours(24)); }
    // Fetches the day's quiz as the completed daily goals do.
    void Fetch() {
        engine::Task<> fetched = service->StartQuizDataLoading();
        Await(fetched);
    }
    // Opens the quiz from the daily goals and waits for the fetch, if one starts.
    void OpenFromGoals() {
        const size_t before = routing->starts.size();
        service->StartQuizFromDailyGoals();
        StepUntil([&] { return routing->starts.size() > before; });
    }
    // Plays the quiz in hand through to its end.
    void Complete() {
        engine::Task<> started = service->SetCurrentLevelWasStartedAndSaveAsync();
        Await(started);
        for (int i = 0; i < service->GetAmountQuestions(); ++i)
            service->AnswerRightQuestion();
        service->CompletedQuiz();
    }
    const pb::QuizzesUserProgressData& User() const { return *service->UserRecord(); }
    pb::QuizProgressData& Run() { return *service->ProgressRecord(); }
    // The records as the progress file holds them after the saves have run.
    pb::ProgressData Saved() {
        Steps(5);
        return progress->ProgressData();
    }

    std::string quizGroup = "quiz_en";
    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<RecordingQuizRouting> routing = std::make_shared<RecordingQuizRouting>();
    std::shared_ptr<RecordingQuizAlerts> alerts = std::make_shared<RecordingQuizAlerts>();
    std::shared_ptr<RecordingQuizNotifications> notifications =
        std::make_shared<RecordingQuizNotifications>();
    std::shared_ptr<ProgressDataService::ProgressDataProvider> progressProvider;
    std::shared_ptr<ProgressDataService> progress;
    std::shared_ptr<FeaturesStateService> features;
    std::shared_ptr<QuizDataService> service;
};

TEST_F(QuizDataServiceTest, TheFirstQuizIsNumberZeroAndStartsAsNewWithItsKeyAsTheLastOpened) {
    ServeQuizzes(5);
    ServeQuiz(0, 70);
    ASSERT_TRUE(service->IsFeatureEnabled());
    EXPECT_EQ(User().lastopenquizkey(), -1);

    OpenFromGoals();

    EXPECT_EQ(alerts->loading, std::vector<NoInternetPlace>{NoInternetPlace::StartQuiz});
    ASSERT_EQ(routing->starts, (std::vector<RecordingQuizRouting::Start>{{0, true}}));
    EXPECT_EQ(User().lastopenquizkey(), 70);
    EXPECT_EQ(notifications->created, std::vector<std::int32_t>{0});
    EXPECT_EQ(notifications->cancelled, 1);
    EXPECT_EQ(Run().key(), 70);
    EXPECT_EQ(Run().chooseanswer(), -1);
    std::vector<std::int32_t> priors;
    for (const auto& question : service->GetQuestions())
        priors.push_back(question.prior());
    EXPECT_EQ(priors, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Saved().quizzezuserprogressdata().lastopenquizkey(), 70);
}

// Which quiz the opening on a later day (or the same day) gives, by what became of the quiz before.
struct NextDayCase {
    const char* name;
    bool begun;
    bool completed;
    bool nextDay;
    int expectedNumber;
    bool expectedNew;
};

class QuizNextDayTest : public QuizDataServiceTest, public ::testing::WithParamInterface<NextDayCase> {};

TEST_P(QuizNextDayTest, TheNextQuizComesOnlyAfterTheLastOneWasUsed) {
    const NextDayCase& test = GetParam();
    ServeQuizzes(5);
    ServeQuiz(0, 70);
    ServeQuiz(1, 71);
    Fetch();
    ASSERT_NE(service->CurrentQuiz(), nullptr);
    if (test.begun) {
        ASSERT_TRUE(service->StartQuizDeeplink());
        if (test.completed) {
            Complete();
        } else {
            engine::Task<> started = service->SetCurrentLevelWasStartedAndSaveAsync();
            Await(started);
        }
    }
    routing->starts.clear();
    if (test.nextDay)
        NextDay();

    OpenFromGoals();

    ASSERT_EQ(routing->starts.size(), 1u);
    EXPECT_EQ(User().indexquizfortoday(), test.expectedNumber);
    EXPECT_EQ(service->CurrentQuiz()->key(), 70 + test.expectedNumber);
    EXPECT_EQ(routing->starts[0].isNew, test.expectedNew);
    if (test.completed) {
        EXPECT_TRUE(Run().iscompleted()) << "the same key keeps the completed run";
    }
}

INSTANTIATE_TEST_SUITE_P(Days, QuizNextDayTest,
                         ::testing::Values(NextDayCase{"begun_yesterday", true, false, true, 1, true},
                                           NextDayCase{"fetched_yesterday_never_begun", false, false, true, 0,
                                                       true},
                                           NextDayCase{"completed_today", true, true, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    const char* name;
    int count;  // 0: no count document
    int index;
    int requested;  // -1: none
};

class QuizCountTest : public QuizDataServiceTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(QuizCountTest, TheQuizNumberIsTheIndexModuloTheCountAndNoCountRequestsNoQuiz) {
    const CountCase& test = GetParam();
    if (test.count)
        ServeQuizzes(test.count);
    ServeQuiz(2, 72);
    ServeQuiz(3, 73);
    pb::QuizzesUserProgressData user = User();
    user.set_indexquizfortoday(test.index);
    *progress->ProgressData().mutable_quizzezuserprogressdata() = user;
    service->LoadData();

    Fetch();

    if (test.requested < 0) {
        EXPECT_EQ(service->CurrentQuiz(), nullptr);
        EXPECT_EQ(QuizRequests(3), 0);
    } else {
        ASSERT_NE(service->CurrentQuiz(), nullptr);
        EXPECT_EQ(service->CurrentQuiz()->key(), 72);
        EXPECT_EQ(QuizRequests(test.requested), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, QuizCountTest,
                         ::testing::Values(CountCase{"five_quizzes_index_seven", 5, 7, 2},
                                           CountCase{"no_count", 0, 3, -1},
                                           CountCase{"negative_count", -4, 3, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizDataServiceTest, OfflineOpeningShowsTheAlertAndASecondOpeningWhileOneRunsDoesNothing) {
    Online(false);
    service->StartQuizFromDailyGoals();
    EXPECT_EQ(alerts->noInternet, std::vector<NoInternetPlace>{NoInternetPlace::StartQuiz});
    EXPECT_TRUE(alerts->loading.empty());

    Online(true);
    ServeQuizzes(5);
    ServeQuiz(0, 70);
    service->StartQuizFromDailyGoals();
    service->StartQuizFromDailyGoals();
    EXPECT_EQ(alerts->loading.size(), 1u);
    StepUntil([&] { return !routing->starts.empty(); });
    Steps(5);
    EXPECT_EQ(routing->starts.size(), 1u);
    EXPECT_EQ(QuizRequests(0), 1);
}

TEST_F(QuizDataServiceTest, ClosingTheLoadingPopupBeforeTheQuizArrivesStartsNothing) {
    service->StartQuizFromDailyGoals();  // no count: the server has no quiz
    Steps(30);
    ASSERT_TRUE(alerts->closeLoading);
    alerts->closeLoading();
    ServeQuizzes(5);
    ServeQuiz(0, 70);
    Fetch();
    EXPECT_NE(service->CurrentQuiz(), nullptr);
    EXPECT_TRUE(routing->starts.empty());

    service->StartQuizFromDailyGoals();  // the attempt was cleared: a new one starts the held quiz
    EXPECT_EQ(routing->starts.size(), 1u);
}

TEST_F(QuizDataServiceTest, ARestartTakesTheRunsAnswersBackAndCountsTheRestart) {
    ServeQuizzes(5);
    ServeQuiz(0, 70, 5);
    Fetch();
    service->StartQuizDeeplink();
    for (int i = 0; i < 3; ++i)
        service->AnswerRightQuestion();
    service->ChooseAnswer(2);
    service->UsedBooster({0, 3});
    EXPECT_EQ(User().totalcompletedquestions(), 3);

    service->ResetProgress(pb::PROGRESS_RESTART);

    EXPECT_EQ(User().totalcompletedquestions(), 0);
    EXPECT_EQ(Run().key(), 70);
    EXPECT_EQ(Run().targetquestions(), 0);
    EXPECT_EQ(Run().chooseanswer(), -1);
    EXPECT_TRUE(Run().wronganswers().empty());
    EXPECT_FALSE(Run().usedbooster());
    EXPECT_EQ(Run().countoflevelrestarts(), 1);
    EXPECT_EQ(Run().restartquizreason(), pb::PROGRESS_RESTART);
    EXPECT_TRUE(service->IsRestart());
    EXPECT_EQ(Saved().quizzesprogressdata().countoflevelrestarts(), 1);
}

TEST_F(QuizDataServiceTest, TheStepsOfARunAreSavedAndTheLastRightAnswerCompletesIt) {
    ServeQuizzes(5);
    ServeQuiz(0, 70, 2);
    Fetch();
    service->StartQuizDeeplink();

    EXPECT_FALSE(service->GetQuestion(-1));
    EXPECT_FALSE(service->GetQuestion(2));
    EXPECT_EQ(service->GetQuestion(1)->question(), "Question 1?");
    EXPECT_EQ(Run().targetquestions(), 1);
    EXPECT_EQ(service->GetRightAnswer(), "b");

    service->ChooseAnswer(3);
    service->ShowMistakePopup();
    EXPECT_TRUE(Saved().quizzesprogressdata().ismistake());
    service->ContinueProgress(3);
    EXPECT_FALSE(Run().ismistake());
    EXPECT_EQ(Run().chooseanswer(), -1);
    EXPECT_EQ(std::vector<std::int32_t>(Run().wronganswers().begin(), Run().wronganswers().end()),
              std::vector<std::int32_t>{3});

    service->AnswerRightQuestion();
    EXPECT_TRUE(Run().iscompleted());
    EXPECT_TRUE(Run().wronganswers().empty());

    int completions = 0;
    service->OnCompletedQuiz().Add([&] { ++completions; });
    service->CompletedQuiz();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(User().totalcompletedquizzes(), 1);
    EXPECT_EQ(User().lastcompletedquizkey(), 70);
    EXPECT_EQ(service->QuantityCompletedLevels(), 1);
    EXPECT_EQ(service->QuantityCompletedQuests(), 1);
    engine::Task<std::optional<pb::QuizData>> cached = levels->LoadCachedQuizAsync(0);
    EXPECT_FALSE(Await(cached)) << "the completed quiz's cache is deleted";
}

class QuizRefusalTest : public QuizDataServiceTest,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(QuizRefusalTest, AQuizThatCannotBePlayedIsRefusedOnArrival) {
    ServeQuizzes(5);
    Serve("db/quizegroup/quiz_en/0", GetParam().second);
    Fetch();
    EXPECT_EQ(service->CurrentQuiz(), nullptr);
    EXPECT_TRUE(log->Contains("is refused")) << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, QuizRefusalTest,
    ::testing::Values(
        std::pair{"no_question", R"({"key": 80, "questions": {}})"},
        std::pair{
            "positions",
            R"({"key": 81, "questions": {"1": {"key": 1, "prior": 1, "question": "Q?", "answers": ["a"]}}})"},
        std::pair{
            "right_answer",
            R"({"key": 82, "questions": {"1": {"key": 1, "prior": 0, "question": "Q?", "answers": ["a", "b"], "rAnswerIndex": 2}}})"}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(QuizDataServiceTest, TheCachedQuizIsTheDaysAfterARestartAndNoneWhileTheFeatureIsOff) {
    ServeQuizzes(5);
    ServeQuiz(0, 70);
    Fetch();
    RestartApp();
    engine::Task<> cached = service->LoadCachedDataAsync();
    Await(cached);
    ASSERT_NE(service->CurrentQuiz(), nullptr);
    EXPECT_EQ(service->CurrentQuiz()->key(), 70);
    EXPECT_TRUE(service->StartQuizDeeplink());

    quizGroup.clear();
    RestartApp();
    EXPECT_FALSE(service->IsFeatureEnabled());
    EXPECT_FALSE(service->IsEnable());
    engine::Task<> none = service->LoadCachedDataAsync();
    Await(none);
    EXPECT_EQ(service->CurrentQuiz(), nullptr);
    EXPECT_FALSE(service->StartQuizDeeplink());
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
