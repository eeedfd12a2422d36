#include "app/competition/DailyCompetitionService.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "gameplay/modes/testing/GameFlowStandIns.h"
#include "screens/routing/PendingGameplayMachine.h"

namespace Client::Managers {
namespace {

using GameLifecycle::testing::InMemoryProgress;
using GameLifecycle::testing::Journal;
using GameLifecycle::testing::StandInThemes;
using StartArgs = GameLifecycle::Data::StartArgs;

class DailyCompetitionServiceTest : public engine::testing::AppFixture {
  protected:
    DailyCompetitionServiceTest() {
        service.SetOpenMenuCallback([this] { ++menus; });
        com::orvanta::quintavo::ThemeData theme;
        theme.add_levels()->set_key(100102);
        themes->theme = theme;
    }
    int StartedLevels() { return user->StartedLevelsCount.GetVisibleValue(); }

    engine::ScopedLogCapture log;
    Journal journal;
    InMemoryProgress progress{journal};
    std::shared_ptr<StandInThemes> themes = std::make_shared<StandInThemes>(journal, progress);
    std::shared_ptr<Routing::PendingGameplayMachine<StartArgs>> main =
        std::make_shared<Routing::PendingGameplayMachine<StartArgs>>("main");
    std::shared_ptr<Routing::GameplayRouting::UserDataService> user =
        std::make_shared<Routing::GameplayRouting::UserDataService>(
            std::make_shared<Routing::GameplayRouting::UserDataService::UserDataProvider>());
    std::shared_ptr<Routing::GameplayRouting> routing = std::make_shared<Routing::GameplayRouting>(
        main, std::make_shared<Routing::PendingGameplayMachine<Routing::QuizStartArgs>>("quiz"),
        std::make_shared<Routing::PendingGameplayMachine<StartArgs>>("daily"),
        std::make_shared<Routing::PendingGameplayMachine<StartArgs>>("tutorial"), user);
    DailyCompetitionService service{themes, routing};
    int menus = 0;
};

// The screen has nothing to show yet: opening it goes on as its play button leads, on the next frame (after
// the won level was disposed): the next level as a new game, or the menu when nothing is there to play.
TEST_F(DailyCompetitionServiceTest, OpeningItGoesOnToTheNextLevelOrElseToTheMenu) {
    const struct {
        const char* name;
        bool levelToPlay;
    } cases[] = {{"a level to play", true}, {"nothing to play", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.levelToPlay)
            themes->theme.reset();
        const size_t starts = main->Starts().size();
        const int menusBefore = menus;
        const int started = StartedLevels();
        StartArgs won;
        won.LevelId = 100101;
        service.OpenDailyCompetitionWindow(won, true);
        EXPECT_EQ(main->Starts().size(), starts) << "not in the frame of the opening";
        Step();
        EXPECT_EQ(main->Starts().size(), starts + (c.levelToPlay ? 1 : 0));
        EXPECT_EQ(StartedLevels(), started + (c.levelToPlay ? 1 : 0)) << "a new game is counted";
        EXPECT_EQ(menus, menusBefore + (c.levelToPlay ? 0 : 1));
        ASSERT_TRUE(service.LastStartArgs());
        EXPECT_EQ(service.LastStartArgs()->LevelId, 100101) << "kept for the screen";
        Steps(3);
        EXPECT_EQ(main->Starts().size() + menus, starts + menusBefore + 1) << "one way on per opening";
    }
}

}  // namespace
}  // namespace Client::Managers
