// A theme level won on the real game screen through the main mode's gameplay: the booking in the themes
// service, the reminder and the completed-levels report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/errors/Errors.h"
#include "gameplay/modes/MainGameplay.h"
#include "gameplay/modes/testing/ModesStandIns.h"
#include "screens/testing/CommonGameplayFixture.h"

namespace Client::testing {
namespace {

using GameLifecycle::testing::InMemoryProgress;
using GameLifecycle::testing::Journal;
using GameLifecycle::testing::RecordingModeAnalytics;
using GameLifecycle::testing::RecordingNotifications;
using GameLifecycle::testing::StandInThemes;
using ::testing::ElementsAre;

// The screens of the main mode: the fixture's game screen; the level never reaches the others.
class BoardScreens final : public GameLifecycle::Data::IGameScreens {
  public:
    explicit BoardScreens(Windows::GameWindow*& window) : _window(window) {}
    GameLifecycle::Data::ICommonGameWindow& GetGameWindow() override { return *_window; }
    GameLifecycle::Data::ICommonGameWindow& GetDailyGameWindow() override {
        throw engine::InvalidOperationError("A main level asked for the daily screen.");
    }
    GameLifecycle::Data::IWinWindow& GetWinWindow() override {
        throw engine::InvalidOperationError("A main level asked for the win screen.");
    }

  private:
    Windows::GameWindow*& _window;
};

class MainGameplayTest : public CommonGameplayFixture {
  protected:
    MainGameplayTest() {
        progressService->record.mutable_currentlevelprogress()->set_wasstarted(true);
        userData->completedLevels = 12;
    }
    void TearDown() override {
        main.reset();
        CommonGameplayFixture::TearDown();
    }

    void LoadMain() {
        OpenScreen();
        GameLifecycle::testing::InstanceResolver resolver;
        RegisterLevelServices(resolver, *main);
        resolver.Register<GameLifecycle::Data::IThemesDataService>(themes);
        resolver.Register<GameLifecycle::Data::IProgressDataService>(progressService);
        resolver.Register<GameLifecycle::Data::IGameScreens>(std::make_shared<BoardScreens>(window));
        resolver.Register<GameLifecycle::Modes::ILocalNotificationManager>(notifications);
        resolver.Register<GameLifecycle::Modes::IAnalyticsManager>(analytics);
        main->InjectFrom(resolver);
        main->Init(LoopArgs());
        main->OnLoaded();
        Steps(2);
    }

    Journal journal;
    std::shared_ptr<InMemoryProgress> progressService = std::make_shared<InMemoryProgress>(journal);
    std::shared_ptr<StandInThemes> themes = std::make_shared<StandInThemes>(journal, *progressService);
    std::shared_ptr<RecordingNotifications> notifications =
        std::make_shared<RecordingNotifications>(journal, notificationHelper);
    std::shared_ptr<RecordingModeAnalytics> analytics = std::make_shared<RecordingModeAnalytics>(journal);
    std::shared_ptr<GameLifecycle::Modes::MainGameplay> main =
        std::make_shared<GameLifecycle::Modes::MainGameplay>();
};

// The win books the level's three clues in the themes service, then cancels the reminder, then reports the
// completed-levels count; each once, and the board no longer answers afterwards.
TEST_F(MainGameplayTest, AWonLevelIsBookedThenTheReminderCancelledThenTheCountReportedOnce) {
    LoadMain();
    int wins = 0;
    main->Win().Add([&] { ++wins; });
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "reminder cancelled") << "cancelled when the level loads";
    journal.clear();

    SolveAll();
    EXPECT_TRUE(main->Completed());
    // Each cell selected pushes the reminder on; what the win adds comes after the last of them.
    std::erase_if(journal, [](const std::string& entry) {
        return entry.starts_with("reminder ") && entry != "reminder cancelled";
    });
    EXPECT_THAT(journal, ElementsAre("complete level in theme 3", "reminder cancelled", "cpe_n_all 12"));

    journal.clear();
    Type(u'Q');
    Backspace();
    Step(1.3f);
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(journal, ::testing::IsEmpty()) << "nothing is booked or reported a second time";
}

}  // namespace
}  // namespace Client::testing
