#include "gameplay/modes/testing/ModesFixture.h"

#include "engine/time/TimestampConversion.h"
#include "keyboard/input/InputHandler.h"
#include "model/progress/DailyProgress.h"

namespace Client::GameLifecycle::testing {

namespace {

namespace pb = com::orvanta::quintavo;

}  // namespace

ModesFixture::ModesFixture() {
    pb::ThemeData theme;
    theme.set_key(5021);
    theme.set_name("Weather");
    *theme.add_levels() = SampleLevel();
    themes->theme = theme;

    daily->date = engine::DateTime(2026, 3, 5);
    // The key carries the same calendar day as the service's date, here marked as UTC for the
    // timestamp. Both have to change together if the day moves.
    pb::DailyData puzzles;
    *puzzles.mutable_key() = engine::ToTimestamp(engine::DateTime(2026, 3, 5, engine::DateTimeKind::Utc));
    *puzzles.add_levels() = SampleLevel();
    daily->daily = puzzles;
    daily->title = "Mar 5, 2026";
}

// The input handler and settings are made anew on each call, while the rest are the fixture's own
// members, so a test sees the very objects the mode was given.
void ModesFixture::RegisterModeServices(engine::di::ContainerBuilder& builder) {
    builder.RegisterInstance(std::make_shared<ClientMigration::Scripts::InputHandler>());
    builder.RegisterInstance(std::make_shared<ClosedSettings>()).As<Scripts::Game::ISettingsService>();
    builder.RegisterInstance(progress).As<Data::IProgressSaver>();
    builder.RegisterInstance(gameplayUser).As<Data::IGameplayUserData>();
    builder.RegisterInstance(helper);
    builder.RegisterInstance(daily).As<Modes::IDailyService>();
    builder.RegisterInstance(menuRouting).As<Modes::IMenuRouting>();
    builder.RegisterInstance(notifications).As<Modes::ILocalNotificationManager>();
    builder.RegisterInstance(modeAnalytics)
        .As<Modes::IAnalyticsManager>()
        .As<Modes::ITodayChallengeAnalytics>();
    builder.RegisterInstance(tutorials).As<Modes::ITutorialModule>().As<Modes::ICompletedLevelsCounter>();
}

void ModesFixture::BuildMain() {
    mainMachine = std::make_shared<Modes::MainGameplayStateMachine>();
    mainGameplay = std::make_shared<Modes::MainGameplay>();
    mainContext = std::make_shared<Data::MainGameplayContext>();
    Build(MakeVariant(mainMachine, mainGameplay, mainContext,
                      [this](engine::di::ContainerBuilder& builder) { RegisterModeServices(builder); }));
}

void ModesFixture::BuildDaily() {
    dailyMachine = std::make_shared<Modes::DailyGameplayStateMachine>();
    dailyGameplay = std::make_shared<Modes::DailyGameplay>();
    dailyContext = std::make_shared<Data::DailyGameplayContext>();
    Build(MakeVariant(dailyMachine, dailyGameplay, dailyContext,
                      [this](engine::di::ContainerBuilder& builder) { RegisterModeServices(builder); }));
}

void ModesFixture::UnlockDailyDate() {
    pb::AddInProgressDate(*progress->record.mutable_dailyprogressdata(), daily->date, 0);
}

}  // namespace Client::GameLifecycle::testing
