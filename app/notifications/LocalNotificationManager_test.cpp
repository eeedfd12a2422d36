/*
 * Drives LocalNotificationManager on a manual clock with fake texts, a settable notification
 * source and the push plugin's control, then reads back what was scheduled, cancelled or cleared.
 * The fixture makes a listening manager, and tests either run the whole start-up planning or call
 * single entry points on an otherwise empty schedule. Sends go out over later frames, so tests
 * step frames before they look at the result. The planning flags and the plan are static, so two
 * managers in one test share them. Expected ids, texts and delays follow the rules in
 * NotificationSchedule.
 */
#include "app/notifications/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "core/tools/VersionManager.h"
#include "engine/log/Log.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "platform/notifications/NotificationsManager.h"
#include "sdks/plugins/push/PushManagerControl.h"
#include "services/user/testing/UserServiceFixture.h"
#include "tutorials/data/TutorialDataService.h"

namespace Client::Managers {
namespace {

using namespace std::chrono_literals;
using Scripts::Data::Notifications::ClientNotification;
using Scripts::Data::Notifications::IClientNotification;
using Scripts::Data::Notifications::NotificationId;
using sdks::plugins::CancelRequest;
using sdks::plugins::PushManagerControl;
using sdks::plugins::ScheduledNotification;

// A source of the hint rule that offers what the test sets.
class OfferingSource final : public IClientNotification {
  public:
    std::string ScheduleType() const override { return "notification_free_hint"; }
    bool IsEnabled() const override { return enabled; }
    std::vector<ClientNotification> GetNotifications() const override { return offered; }
    std::vector<NotificationId> GetNotificationIdsForCancel() const override {
        // Id 600, the same id that the offers in these tests carry, so a cancel event reaches what
        // a plan event sent.
        return {NotificationId::Hint};
    }
    engine::Event<IClientNotification&>& OnPlaningNotification() override { return plan; }
    engine::Event<IClientNotification&>& OnCancelNotification() override { return cancel; }

    // Tests change these between events; the manager asks again at each planning, so a new value
    // counts from the next plan event on.
    bool enabled = true;
    std::vector<ClientNotification> offered;
    // Handed out by reference, so a test that invokes them reaches the manager's own
    // subscriptions, as a real source would.
    engine::Event<IClientNotification&> plan;
    engine::Event<IClientNotification&> cancel;
};

// Tutorial data that has no tutorial due, whatever the user record says.
class NoTutorialDue final : public Tutorials::TutorialDataService {
  public:
    using TutorialDataService::TutorialDataService;
    // Stands against an uncompleted user record, to show that this answer alone is enough to let
    // the planning start.
    bool IsNeededShowGameplayTutorial() const override { return false; }
};

// Texts as "<key>!", and letter-reminder bodies that are the format a test sets.
class Texts final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override {
        // Only the bodies of the letter reminder take this path. Their titles, and all quiz and
        // series keys, come back as the key with "!", so a test can tell from the text which key
        // was chosen.
        if (key.find("promt_notification") != std::string_view::npos && key.ends_with("_body"))
            return letterBody;
        return std::string(key) + "!";
    }
    // Letter and clue go into {0} and {1}; a test may set a format that can't be filled.
    std::string letterBody = "Try {0} for {1}";
};

// The player's zone is UTC on the manual clock: the run starts at 10:00 on 2026-01-01, the installation day,
// with the tutorial completed.
class LocalNotificationManagerTest : public Scripts::DataManger::Services::testing::UserServiceFixture {
  protected:
    LocalNotificationManagerTest() {
        userDataService->SetTutorialCompleted(true);
        // Zero days since installation makes the fourteen-day texts begin at number 1; a test that
        // needs another offset sets the date again before planning.
        Orvanta::Core::Tools::VersionManager::SetInstallDateTime(engine::DateTime::Now());
    }

    // A listening manager; the SDK's manager is started, as the start-up's planning would.
    std::shared_ptr<LocalNotificationManager> Manager() {
        auto made = std::make_shared<LocalNotificationManager>(
            userDataService, helper, std::vector<std::shared_ptr<IClientNotification>>{source});
        made->AddListener();
        // Needed by the tests that send a letter, quiz or source reminder without LoadData, which
        // would otherwise be what starts the SDK's manager.
        Orvanta::Notifications::NotificationsManager::Instance().Initialize(LocalNotificationManager::SCHEME);
        return made;
    }
    // Starts the manager as the start-up does and lets the planning and its sends end.
    std::shared_ptr<LocalNotificationManager> Planned() {
        auto made = Manager();
        made->LoadData();
        // Completion is reached before the last sends are out, so the sixty further frames are
        // needed before the schedule can be read in full.
        StepUntil([] { return LocalNotificationManager::IsPlaningNotificationCompleted(); });
        Steps(60);
        return made;
    }
    // Null when the id is not scheduled. The pointer leads into the control's list, so look the id
    // up again after any step that may schedule or cancel.
    static const ScheduledNotification* Scheduled(std::int32_t id) {
        const auto& scheduled = PushManagerControl::Current().Scheduled();
        const auto found =
            std::find_if(scheduled.begin(), scheduled.end(), [id](const auto& n) { return n.id == id; });
        return found == scheduled.end() ? nullptr : &*found;
    }
    static std::vector<std::int32_t> ScheduledIds() {
        std::vector<std::int32_t> ids;
        for (const auto& n : PushManagerControl::Current().Scheduled())
            ids.push_back(n.id);
        // Sorted so that comparisons don't depend on the order of sending.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Counts every request so far, including the cancel that each send makes for its own id first.
    // The count is not reset within a test, so expected values are running totals.
    static long CancelsOf(std::int32_t id) {
        const auto& cancels = PushManagerControl::Current().CancelRequests();
        return std::count_if(cancels.begin(), cancels.end(), [id](const auto& c) { return c.id == id; });
    }

    Texts texts;
    // Declared after texts because it refers to it: texts must be built first and destroyed last.
    // A later change of letterBody therefore shows in the next translation.
    Orvanta::Core::Tools::ScopedKeyTranslator installedTexts{texts};
    std::shared_ptr<Scripts::Services::HintNotificationHelper> helper =
        std::make_shared<Scripts::Services::HintNotificationHelper>();
    std::shared_ptr<OfferingSource> source = std::make_shared<OfferingSource>();
};

TEST_F(LocalNotificationManagerTest, APlanningSchedulesBothSeriesFromNowWithTheirTextsAndLinks) {
    source->offered = {{NotificationId::Hint, "notification_free_hint_title", "notification_free_hint_body",
                        engine::DateTime(2026, 1, 1, 23, 30, 0), "notification_free_hint"}};
    // Moves the clock from 10:00 to 12:00, past any minute from 11:51 to 11:59 that the weekly
    // series may draw for today.
    clock->Advance(2h);
    const auto manager = Planned();

    // Today's weekly 11:5x is past at 12:00; the rest of both series lies ahead.
    EXPECT_EQ(Scheduled(300), nullptr);
    for (int id = 301; id <= 306; ++id) {
        ASSERT_NE(Scheduled(id), nullptr) << id;
        EXPECT_EQ(Scheduled(id)->repeatIntervalSeconds, 7 * 24 * 3600) << id;
    }
    // Day 1 of the weekly series takes text 5 + 1 % 4 = 6.
    EXPECT_EQ(Scheduled(301)->title, "notification_6_title!");
    // Days 0 and 1 have one slot each (400, 401), day 2 starts at 400 + 2 * 2 = 404, and day 13
    // ends at 401 + 2 * 13 = 427. Ids 402 and 403 are not used.
    for (const int id : {400, 401, 404, 427})
        ASSERT_NE(Scheduled(id), nullptr) << id;
    EXPECT_EQ(Scheduled(400)->title, "notification_1_title!") << "the installation day starts the texts";
    EXPECT_EQ(Scheduled(400)->repeatIntervalSeconds, 0);
    EXPECT_NE(Scheduled(400)->link.find("key=notification_1_title"), std::string::npos)
        << Scheduled(400)->link;
    EXPECT_NE(Scheduled(400)->link.find("notification_time=2026-01-01"), std::string::npos);
    // 23:30 is night: the hint rule moves it to the next morning, 10:00 to 10:10.
    ASSERT_NE(Scheduled(600), nullptr);
    EXPECT_GE(Scheduled(600)->delaySeconds, 22 * 3600 - 60) << "less the frames of the planning";
    EXPECT_LE(Scheduled(600)->delaySeconds, 22 * 3600 + 600);

    // The weekly ids are cancelled as repeating notifications, all others as single ones.
    for (const CancelRequest& cancel : PushManagerControl::Current().CancelRequests())
        EXPECT_EQ(cancel.repeating, cancel.id >= 300 && cancel.id <= 306) << cancel.id;
    // Seven weekly, 2 + 12 * 2 = 26 of the fourteen-day series and the one offer. Id 300 counts
    // here although its time was past and it was not scheduled.
    EXPECT_EQ(LocalNotificationManager::Plan().size(), 7u + 26u + 1u);
}

// Planning waits for the tutorial's end, unless no tutorial is due.
TEST_F(LocalNotificationManagerTest, NothingIsPlannedBeforeTheTutorialEndsWhileOneIsDue) {
    // Undoes the fixture's completed tutorial. This manager has no tutorial data service, and an
    // uncompleted tutorial then counts as due.
    userDataService->SetTutorialCompleted(false);
    auto waiting = std::make_shared<LocalNotificationManager>(userDataService, helper);
    waiting->LoadData();
    Steps(30);
    EXPECT_FALSE(LocalNotificationManager::IsPlaningNotificationCompleted());
    EXPECT_TRUE(PushManagerControl::Current().Scheduled().empty());

    // The flags are shared, so this part relies on the first manager having left them uncompleted.
    auto notDue = std::make_shared<LocalNotificationManager>(
        userDataService, helper, std::vector<std::shared_ptr<IClientNotification>>{},
        std::make_shared<NoTutorialDue>(userDataService, nullptr, nullptr));
    notDue->LoadData();
    StepUntil([] { return LocalNotificationManager::IsPlaningNotificationCompleted(); });
    Steps(60);
    EXPECT_NE(Scheduled(301), nullptr);
}

TEST_F(LocalNotificationManagerTest, TheFourteenDayTextsContinueFromTheInstallationDay) {
    Orvanta::Core::Tools::VersionManager::SetInstallDateTime(engine::DateTime::Now().AddDays(-2));
    const auto manager = Planned();
    ASSERT_NE(Scheduled(400), nullptr);
    // Two days since installation have used two slots, so today takes text 3 and tomorrow text 4;
    // id 404, the first slot of day 2, wraps to text 1.
    EXPECT_EQ(Scheduled(400)->title, "notification_3_title!");
    EXPECT_EQ(Scheduled(401)->title, "notification_4_title!");
    EXPECT_EQ(Scheduled(404)->title, "notification_1_title!");
}

TEST_F(LocalNotificationManagerTest, ASecondPlanningWhileOneRunsIsRefused) {
    const auto manager = Manager();
    manager->InitializeNotification();
    // Clears and cancels again although the planning is refused, which is why the count below
    // includes two clean-ups.
    manager->PlaningAllNotifications();
    EXPECT_TRUE(LocalNotificationManager::IsPlaningNotificationInProgress());
    StepUntil([] { return LocalNotificationManager::IsPlaningNotificationCompleted(); });
    Steps(60);
    // Two clean-ups and one planning's send.
    EXPECT_EQ(CancelsOf(301), 3);
    manager->PlaningAllNotifications();
    StepUntil([] { return LocalNotificationManager::IsPlaningNotificationCompleted(); });
    Steps(60);
    // The three from before, plus one clean-up and one send.
    EXPECT_EQ(CancelsOf(301), 5) << "a planning after the first has ended runs";
}

TEST_F(LocalNotificationManagerTest, TheLetterReminderQuotesTheLetterAndTheClueTwoHoursAhead) {
    const auto manager = Manager();
    manager->CreateHelperNotification();
    EXPECT_EQ(Scheduled(200), nullptr) << "nothing without a letter and a clue";

    helper->SetQuestion("Tall tree");
    // A letter outside ASCII, so the expected message also checks its conversion to the text's
    // encoding.
    helper->SetLetter(u'Ö');
    manager->CreateHelperNotification();
    ASSERT_NE(Scheduled(200), nullptr);
    EXPECT_EQ(Scheduled(200)->message, "Try Ö for Tall tree");
    EXPECT_EQ(Scheduled(200)->delaySeconds, 2 * 3600);
    // One of four titles may be chosen, so only their common prefix is checked.
    EXPECT_TRUE(Scheduled(200)->title.starts_with("promt_notification_"));

    engine::ScopedLogCapture log;
    // There is no argument for {2}: the reminder still goes out with the raw text, and a warning
    // names the body's key.
    texts.letterBody = "Broken {2}";
    manager->CreateHelperNotification();
    ASSERT_NE(Scheduled(200), nullptr);
    EXPECT_EQ(Scheduled(200)->message, "Broken {2}");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "_body"));

    // At 21:00 two hours ahead is night: the default rule drops it.
    manager->CancelHelperNotification(true);
    // From 10:00 to 21:00, so the reminder would be due at 23:00. The forced cancel before it
    // removes the earlier reminder, which would otherwise still be found under id 200.
    clock->Advance(11h);
    manager->CreateHelperNotification();
    EXPECT_EQ(Scheduled(200), nullptr);
}

TEST_F(LocalNotificationManagerTest, QuizRemindersFollowTheQuizRule) {
    const auto manager = Manager();
    // Index 2 takes the third text; wanted at 10:30, it is in the day and goes out unchanged.
    manager->CreateQuizNotification(2);
    Steps(2);
    ASSERT_NE(Scheduled(500), nullptr);
    EXPECT_EQ(Scheduled(500)->title, "quiz_notification_3_title!");
    EXPECT_EQ(Scheduled(500)->delaySeconds, 30 * 60);
    manager->CancelQuizNotification();
    EXPECT_EQ(Scheduled(500), nullptr);

    clock->Advance(12h);  // 22:00: wanted at 22:30, dropped
    manager->CreateQuizNotification(0);
    Steps(2);
    EXPECT_EQ(Scheduled(500), nullptr);
}

TEST_F(LocalNotificationManagerTest, TheReturnFromPauseClearsWhatIsShownAndThenWithdrawsTheLetterReminder) {
    const auto manager = Manager();
    helper->SetQuestion("Tall tree");
    helper->SetLetter(u'O');
    manager->CreateHelperNotification();
    // Taken as a base, since earlier steps may have cleared too.
    const int clears = PushManagerControl::Current().Clears();
    manager->OnAppUnpause();
    EXPECT_EQ(PushManagerControl::Current().Clears(), clears + 1);
    EXPECT_NE(Scheduled(200), nullptr) << "withdrawn a frame later";
    Steps(2);
    EXPECT_EQ(Scheduled(200), nullptr);
}

TEST_F(LocalNotificationManagerTest, ThePermissionAnswerIsReportedOncePerInstallation) {
    auto manager = Manager();
    int raised = 0;
    manager->CallPermissionEvent().Add([&] { ++raised; });
    manager->AcceptPermission(true);
    manager->AcceptPermission(false);
    // The event is raised for both answers; only the analytics report is limited to the first.
    EXPECT_EQ(raised, 2);
    const auto sent = Orvanta::Analytics::testing::FirebaseEventsAccepted();
    const auto reports =
        std::count_if(sent.begin(), sent.end(), [](const auto& e) { return e.name == "push_action"; });
    EXPECT_EQ(reports, 1);

    manager.reset();
    // Begins a new run on the same installation, so the stored mark of the first report must still
    // hold back a second one.
    Restart();
    manager = Manager();
    manager->AcceptPermission(true);
    const auto later = Orvanta::Analytics::testing::FirebaseEventsAccepted();
    EXPECT_TRUE(
        std::none_of(later.begin(), later.end(), [](const auto& e) { return e.name == "push_action"; }));
}

TEST_F(LocalNotificationManagerTest, ASourcesOwnPlanningReplansItAloneAndItsCancelWithdrawsItsIds) {
    const auto manager = Manager();
    manager->AddListener();  // still one subscription each
    source->offered = {{NotificationId::Hint, "notification_free_hint_title", "notification_free_hint_body",
                        engine::DateTime(2026, 1, 1, 16, 0, 0), "notification_free_hint"}};
    source->plan.Invoke(*source);
    Steps(2);
    ASSERT_NE(Scheduled(600), nullptr);
    // From 10:00 to 16:00, which is outside the night and so not moved.
    EXPECT_EQ(Scheduled(600)->delaySeconds, 6 * 3600);
    EXPECT_EQ(ScheduledIds(), std::vector<std::int32_t>{600}) << "the source alone";
    source->cancel.Invoke(*source);
    // The second cancel finds the id no longer among those planned and sends no request.
    source->cancel.Invoke(*source);
    EXPECT_EQ(Scheduled(600), nullptr);
    EXPECT_EQ(CancelsOf(600), 2) << "the send's own cancel, then one withdrawal";
    // A disabled source plans nothing, even though its offer is still set.
    source->enabled = false;
    source->plan.Invoke(*source);
    Steps(2);
    EXPECT_EQ(Scheduled(600), nullptr);

    // Enabled again below, the source would be planned if the subscription were still there, so
    // the empty result shows that Dispose removed it.
    manager->Dispose();
    source->enabled = true;
    source->plan.Invoke(*source);
    Steps(2);
    EXPECT_EQ(Scheduled(600), nullptr);
}

}  // namespace
}  // namespace Client::Managers
