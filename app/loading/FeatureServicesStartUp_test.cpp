/*
 * Runs the start-up of the switchable services against journals and compares the exact order of
 * the calls these record. A case registers remote defaults, builds real feature states over them
 * and the start-up over those, then runs the start and reads the journal. Later changes are made
 * by registering other defaults and then invoking the fetch event or a re-initialisation. The
 * journal and the services are shared by the cases of a test, so the journal is cleared and the
 * start-up disposed of, then the feature states, between one case and the next.
 */
#include "app/loading/FeatureServicesStartUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/loading/testing/JournalServices.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/reload/GlobalReinitService.h"

namespace Client::Loading {
namespace {

using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;
using Scripts::Data::FeatureType;
using Scripts::DataManger::Services::FeaturesStateService;
using Calls = std::vector<std::string>;

// All off by default, so {} is a start with nothing on. The order of the fields matters: a list
// such as {true, true, true, true} fills them by position.
struct Features {
    bool daily = false;
    bool goals = false;
    bool quiz = false;
    bool classes = false;
};

// The real feature states over the remote configuration's defaults of the English groups, and the
// switchable services as journals.
class FeatureServicesStartUpTest : public engine::testing::AppFixture {
  protected:
    void SetUp() override {
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // The manager may need some steps of the app to get ready, and no test registers its
        // values or invokes a fetch before it is.
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }

    // Makes the feature states of the English groups and the start-up over them.
    void Start(Features features) {
        // The defaults go in first, so that the states made below are initialised from this case's
        // values.
        UseFeatures(features);
        featureStates = std::make_shared<FeaturesStateService>();
        engine::Task<> created = featureStates->InitializeAsync();
        featureStates->AddFetchRemoteListeners();
        startUp = std::make_shared<FeatureServicesStartUp>(featureStates, daily, goals, quiz, classes);
    }

    // A group is switched by its text, the classes by a plain boolean. Tests call this again after
    // the start to change the settings, and then invoke a fetch or a re-initialisation to have the
    // change taken up.
    static void UseFeatures(Features features) {
        Orvanta::RemoteConfig::RemoteDefaults defaults;
        auto group = [&](const char* key, bool on) {
            defaults.Add(key, std::make_shared<RemoteConfigValue>(std::string(on ? "g" : ""), key, true));
        };
        group("dailyGroupEN", features.daily);
        group("dailyGoalsGroupEN", features.goals);
        group("quizGroupEN", features.quiz);
        defaults.Add("enableClasses", std::make_shared<RemoteConfigValue>(features.classes, "enableClasses"));
        RemoteConfigManager::RegisterValues(defaults);
    }

    // Runs the start to its end and drops the calls it made, so what the journal holds afterwards
    // comes from the event under test alone. It returns void because ASSERT_TRUE leaves the
    // function with a plain return.
    void RunStart() {
        engine::Task<> started = startUp->StartAsync();
        StepUntil([&] { return started.IsCompleted(); });
        ASSERT_TRUE(started.IsCompletedSuccessfully());
        journal.calls.clear();
    }

    // Declared ahead of the services, which are built with it: members are made in this order and
    // destroyed in reverse, so the journal outlives them.
    testing::Journal journal;
    std::shared_ptr<testing::JournalDailyService> daily =
        std::make_shared<testing::JournalDailyService>(journal);
    std::shared_ptr<testing::JournalDailyGoalsService> goals =
        std::make_shared<testing::JournalDailyGoalsService>(journal);
    std::shared_ptr<testing::JournalQuizDataService> quiz =
        std::make_shared<testing::JournalQuizDataService>(journal);
    std::shared_ptr<testing::JournalClassesDataService> classes =
        std::make_shared<testing::JournalClassesDataService>(journal);
    // Start makes this and the start-up anew for every case, while the journals above stay the
    // same objects.
    std::shared_ptr<FeaturesStateService> featureStates;
    std::shared_ptr<FeatureServicesStartUp> startUp;
};

// The order when nothing holds a load back: the goals run to their listeners before the quiz
// begins. With gates the two interleave. The goals are disposed of first, so a first start and a
// restart leave the same calls.
const Calls kGoalsAndQuiz = {"goals dispose", "goals load", "goals load done", "goals listeners",
                             "quiz data",     "quiz cache", "quiz cache done"};

// Expected calls can be put together from parts because the daily, the pair and the classes follow
// one another without mixing.
Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Calls kDaily = {"daily load", "daily load done"};
const Calls kClasses = {"classes dispose", "classes data", "classes listeners"};

// The goals or the quiz alone give no calls at all, and hold back the classes too, even when those
// are on.
TEST_F(FeatureServicesStartUpTest, StartsTheDailyAloneAndTheGoalsAndQuizOnlyTogetherThenTheClasses) {
    struct Case {
        const char* name;
        Features features;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {"nothing on", {}, {}},
        {"the daily only", {.daily = true}, kDaily},
        {"goals without quiz", {.goals = true, .classes = true}, {}},
        {"quiz without goals", {.quiz = true, .classes = true}, {}},
        {"goals and quiz", {.goals = true, .quiz = true}, kGoalsAndQuiz},
        {"everything", {true, true, true, true}, Join({kDaily, kGoalsAndQuiz, kClasses})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Calls are compared as a whole list, so none of an earlier case may remain.
        journal.calls.clear();
        Start(test.features);
        engine::Task<> started = startUp->StartAsync();
        StepUntil([&] { return started.IsCompleted(); });
        EXPECT_EQ(journal.calls, test.calls);
        startUp->Dispose();
        featureStates->Dispose();
    }
}

// Gates hold the three loads, so the test can see what runs while another load is still open.
TEST_F(FeatureServicesStartUpTest, AwaitsTheDailyThenTheGoalsAndQuizRunningAtOnceBeforeTheClasses) {
    for (const char* load : {"daily load", "goals load", "quiz cache"})
        journal.gates[load];
    Start({true, true, true, true});
    engine::Task<> started = startUp->StartAsync();
    Steps(3);
    // With everything on, the closed daily gate alone keeps the other services from starting.
    EXPECT_EQ(journal.calls, (Calls{"daily load"}));
    journal.Open("daily load");
    Steps(3);
    EXPECT_EQ(journal.calls, (Calls{"daily load", "daily load done", "goals dispose", "goals load",
                                    "quiz data", "quiz cache"}))
        << "both loads run before either ends";
    // The quiz is let go first to show that its end is not enough: the start waits for the goals
    // as well before it goes on to the classes.
    journal.Open("quiz cache");
    Steps(3);
    EXPECT_FALSE(started.IsCompleted()) << "the goals are still loading";
    EXPECT_EQ(journal.calls.back(), "quiz cache done");
    journal.Open("goals load");
    StepUntil([&] { return started.IsCompleted(); });
    // The classes' three calls come last, after both loads have ended.
    EXPECT_EQ(Calls(journal.calls.end() - 3, journal.calls.end()), kClasses);
}

// Every feature is off here, so the enrolment does not depend on the switches. The feature states
// come first in the list, ahead of the services, and the pointers are compared, so these must be
// the very same objects.
TEST_F(FeatureServicesStartUpTest, EnrolsTheFourServicesForReinitialisationInOrder) {
    Start({});
    RunStart();
    std::vector<std::shared_ptr<Services::Reload::IGlobalReInitable>> expected = {featureStates, daily, goals,
                                                                                  quiz, classes};
    EXPECT_EQ(Services::Reload::GlobalReinitService::ReinitableEntities(), expected);
}

// Only what has changed to on is started. In "the classes on" the goals and the quiz are on before
// and after, so just the daily and the classes leave calls.
TEST_F(FeatureServicesStartUpTest,
       AFetchThatSwitchesAFeatureOnStartsItsServiceAndOneThatSwitchesItOffNothing) {
    struct Case {
        const char* name;
        Features before;
        Features after;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {"the daily on", {}, {.daily = true}, kDaily},
        {"the daily off", {.daily = true}, {}, {}},
        {"goals and quiz on", {}, {.goals = true, .quiz = true}, kGoalsAndQuiz},
        {"goals and quiz off", {.goals = true, .quiz = true}, {}, {}},
        {"the classes on", {.goals = true, .quiz = true}, {true, true, true, true}, Join({kDaily, kClasses})},
        {"the classes off",
         {.goals = true, .quiz = true, .classes = true},
         {.goals = true, .quiz = true},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start(test.before);
        RunStart();
        UseFeatures(test.after);
        RemoteConfigManager::OnFetchComplete().Invoke(true);
        // What the fetch starts gives the test no task to wait for, so the app is stepped to let
        // it run.
        Steps(2);
        EXPECT_EQ(journal.calls, test.calls);
        // Without this the handlers of this case could answer the next case's fetch and write to
        // the same journal.
        startUp->Dispose();
        featureStates->Dispose();
    }
}

// Nothing is loaded here: switched on, the goals are disposed of and get their listeners back;
// switched off, they are only disposed of. The quiz reads its data both times but leaves its cache
// alone, and a change of the daily does nothing.
TEST_F(FeatureServicesStartUpTest, ALocalReevaluationRestartsTheListenersByStateAndReloadsTheQuizEitherWay) {
    struct Case {
        const char* name;
        Features before;
        Features after;
        Calls calls;
    };
    const Calls goalsOff = {"goals dispose", "quiz data", "classes dispose"};
    const std::vector<Case> cases = {
        {"goals, quiz and classes on",
         {.daily = true},
         {true, true, true, true},
         {"goals dispose", "goals listeners", "quiz data", "classes dispose", "classes listeners"}},
        {"goals, quiz and classes off", {.goals = true, .quiz = true, .classes = true}, {}, goalsOff},
        {"the daily alone", {}, {.daily = true}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start(test.before);
        RunStart();
        UseFeatures(test.after);
        // English, because UseFeatures sets the groups of the English keys only. The task is kept
        // in a local while the steps let the handlers run.
        engine::Task<> reinit = featureStates->ReInit(Orvanta::Localizations::SystemLanguageOrvanta::English);
        Steps(2);
        EXPECT_EQ(journal.calls, test.calls);
        startUp->Dispose();
        featureStates->Dispose();
    }
}

// The features do not change here; the reload alone makes the calls. The first case has the daily
// on and still expects nothing, so the daily takes no part in a reload.
TEST_F(FeatureServicesStartUpTest, AReloadForANewSessionRestartsTheGoalsAndQuizOnlyWhenBothAreOn) {
    struct Case {
        const char* name;
        Features features;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {"goals without quiz", {.daily = true, .goals = true}, {}},
        {"goals and quiz", {.goals = true, .quiz = true}, kGoalsAndQuiz},
        {"with the classes", {.goals = true, .quiz = true, .classes = true}, Join({kGoalsAndQuiz, kClasses})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start(test.features);
        RunStart();
        startUp->ReloadAfterNewSession();
        Steps(2);
        EXPECT_EQ(journal.calls, test.calls);
        startUp->Dispose();
        featureStates->Dispose();
    }
}

// The same change starts the daily in the fetch test above. The feature states are left
// undisposed, so the empty journal is due to the start-up's own Dispose.
TEST_F(FeatureServicesStartUpTest, DisposeStopsFollowingTheFeatures) {
    Start({});
    RunStart();
    startUp->Dispose();
    UseFeatures({.daily = true});
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    Steps(2);
    EXPECT_TRUE(journal.calls.empty());
}

}  // namespace
}  // namespace Client::Loading
