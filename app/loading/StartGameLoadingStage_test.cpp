/*
 * Runs the stage against doubles that write their calls into one shared list, so a test compares
 * both what was opened and in which order. Routing, tutorial data, quiz data and onboarding
 * analytics are replaced, while the deep link and reload services are the real ones. Links are fed
 * in as received queries, and reloads are raised by invoking the event.
 */
#include "app/loading/StartGameLoadingStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"
#include "engine/time/TimeSpan.h"

namespace Client::Loading {
namespace {

using Calls = std::vector<std::string>;

// Records each routing call as text. The stage is expected to continue a game with false and no
// origin, so other arguments give a different entry and fail the comparison.
class JournalRouting final : public IFirstWindowRouting {
  public:
    explicit JournalRouting(Calls& calls) : _calls(calls) {}
    void AddListenerForReinit() override { _calls.push_back("menu on re-initialisation"); }
    void OpenMainMenu() override { _calls.push_back("menu"); }
    bool StartGame(bool isNewGame, std::optional<std::string> openFrom) override {
        _calls.push_back(isNewGame || openFrom ? "main game, new or from somewhere" : "main game");
        return true;
    }

  private:
    Calls& _calls;
};

// The base gets null for its services, so the double relies on the stage calling the overridden
// methods alone. The flag needed is the answer the stage gets about the tutorial.
class JournalTutorialData final : public Tutorials::TutorialDataService {
  public:
    explicit JournalTutorialData(Calls& calls) : TutorialDataService(nullptr, nullptr, nullptr), _calls(calls) {}
    bool IsNeededShowGameplayTutorial() const override { return needed; }
    void OpenTutorialGameplay() override { _calls.push_back("tutorial"); }
    bool needed = false;

  private:
    Calls& _calls;
};

// Notes the attempt even when starts is false, so a refused quiz shows up as "quiz" followed by
// the window opened instead.
class JournalQuizData final : public Scripts::DataManger::Services::QuizDataService {
  public:
    explicit JournalQuizData(Calls& calls)
        : QuizDataService(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), _calls(calls) {}
    bool StartQuizDeeplink() override {
        _calls.push_back("quiz");
        return starts;
    }
    bool starts = true;

  private:
    Calls& _calls;
};

// Puts the report into the same list, which also checks that it comes before the tutorial opens.
class JournalOnboarding final : public Analytics::TutorialOnboardingAnalytics {
  public:
    explicit JournalOnboarding(Calls& calls) : _calls(calls) {}
    void SendOnboardingTutorialStart() override { _calls.push_back("tutorial start reported"); }

  private:
    Calls& _calls;
};

class StartGameLoadingStageTest : public engine::testing::AppFixture {
  protected:
    // A notification time on the local calendar day `daysFromToday` away.
    static std::string NotificationTime(int daysFromToday) {
        // Noon keeps the time well inside the wanted day: for -1 the sum is -24 + 12 = -12 hours
        // from today's midnight, which is yesterday at noon. The quoted Z is plain text, so the
        // local time is not shifted.
        return (engine::DateTime::Today() + engine::TimeSpan::FromHours(24.0 * daysFromToday + 12))
            .ToString("yyyy-MM-dd HH:mm:ss'Z'");
    }

    void ReceiveLink(const std::string& key, const std::string& time = "") {
        deepLinks->OnReceiveDynamicLinkHandle("notification",
                                              Scripts::DataManger::Services::DeepLinkDataService::Query{
                                                  {"key", key}, {"notification_time", time}});
    }

    // No frame is run here, so a stage that began to wait for something would fail this check.
    void Load() {
        engine::Task<> loaded = stage->LoadAsync({});
        ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    }

    // Declared before the doubles because they keep a reference to it: members are created in this
    // order and destroyed in reverse.
    Calls calls;
    std::shared_ptr<JournalTutorialData> tutorial = std::make_shared<JournalTutorialData>(calls);
    std::shared_ptr<JournalQuizData> quiz = std::make_shared<JournalQuizData>(calls);
    std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> deepLinks =
        std::make_shared<Scripts::DataManger::Services::DeepLinkDataService>();
    std::shared_ptr<Services::Reload::AppReloadService> reload =
        std::make_shared<Services::Reload::AppReloadService>(nullptr, nullptr, nullptr);
    std::shared_ptr<StartGameLoadingStage> stage =
        std::make_shared<StartGameLoadingStage>(std::make_shared<JournalRouting>(calls), tutorial, deepLinks,
                                                quiz, reload, std::make_shared<JournalOnboarding>(calls));
};

TEST_F(StartGameLoadingStageTest, TheFirstMatchingRuleOpensTheFirstWindow) {
    struct Case {
        const char* name;
        std::optional<std::string> key;
        int notificationDay;
        bool quizStarts;
        bool tutorialNeeded;
        Calls window;
    };
    // Rows that set tutorialNeeded beside a link prove the precedence, since the tutorial must not
    // open there. The key "x_promt_notification_1" shows that a key only has to contain the wanted
    // text.
    const std::vector<Case> cases = {
        {"nothing pending", std::nullopt, 0, true, false, {"menu"}},
        {"a reminder link", "promt_notification", 0, true, true, {"main game"}},
        {"a key holding the reminder", "x_promt_notification_1", 0, true, true, {"main game"}},
        {"today's quiz", "quiz_notification", 0, true, true, {"quiz"}},
        {"today's quiz that cannot start", "quiz_notification", 0, false, false, {"quiz", "menu"}},
        {"an earlier day's quiz", "quiz_notification", -1, true, false, {"menu"}},
        {"an earlier day's quiz before the tutorial",
         "quiz_notification",
         -2,
         true,
         true,
         {"tutorial start reported", "tutorial"}},
        {"the tutorial not finished", std::nullopt, 0, true, true, {"tutorial start reported", "tutorial"}},
        {"a link for another screen", "notification_free_hint", 0, true, false, {"menu"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        calls.clear();
        // A new service for each row keeps a link left over from one row out of the next. The
        // stage is rebuilt too, as it holds the service it was given.
        deepLinks = std::make_shared<Scripts::DataManger::Services::DeepLinkDataService>();
        stage = std::make_shared<StartGameLoadingStage>(std::make_shared<JournalRouting>(calls), tutorial,
                                                        deepLinks, quiz, reload,
                                                        std::make_shared<JournalOnboarding>(calls));
        if (test.key)
            ReceiveLink(*test.key, NotificationTime(test.notificationDay));
        quiz->starts = test.quizStarts;
        tutorial->needed = test.tutorialNeeded;
        Load();
        Calls expected = {"menu on re-initialisation"};
        expected.insert(expected.end(), test.window.begin(), test.window.end());
        EXPECT_EQ(calls, expected);
        // The keys used here all contain "notification", so this finds whatever link is left. Only
        // the free hint row expects one; a row without a key compares as false.
        EXPECT_EQ(deepLinks->IsAnythingToShow("notification"), test.key == "notification_free_hint")
            << "a link for the first window is consumed, another stays for its screen";
        // The reload service is shared by the rows, so a replaced stage must not stay subscribed
        // to it.
        stage->Dispose();
    }
}

TEST_F(StartGameLoadingStageTest, AnUnreadableNotificationTimeCountsAsAnotherDay) {
    // A date without a clock time. No "quiz" entry may appear, since the quiz must not even be
    // asked to start.
    ReceiveLink("quiz_notification", "2024-03-05");
    Load();
    EXPECT_EQ(calls, (Calls{"menu on re-initialisation", "menu"}));
}

// The load gives two entries, the first reload takes the reminder link, and the second finds it
// used up and opens the menu, which makes four. The reload after Dispose must leave the count at
// four.
TEST_F(StartGameLoadingStageTest, EachReloadForANewSessionChoosesAgainUntilTheStageIsDisposed) {
    Load();
    ReceiveLink("promt_notification");
    reload->OnAppReloadAfterNewSession().Invoke();
    reload->OnAppReloadAfterNewSession().Invoke();
    EXPECT_EQ(calls, (Calls{"menu on re-initialisation", "menu", "main game", "menu"}));
    stage->Dispose();
    reload->OnAppReloadAfterNewSession().Invoke();
    EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
}  // namespace Client::Loading
