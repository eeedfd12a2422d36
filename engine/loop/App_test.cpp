/*
 * Exercises the App through its public interface: where preferences live, how time and dates
 * advance, which platform is used, how per-App state is torn down, and how random draws and worker
 * results behave under each clock. Apps are confined to scopes, since a second one can be built
 * only after the first is destroyed. Most tests use the default manual clock, where time moves
 * only when a test steps it.
 */
#include "engine/loop/App.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/platform/testing/FakePlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

TEST(AppTest, PreferencesSurviveARestartInTheSameDataFolder) {
    io::testing::TempFolder folder;
    AppOptions options;
    options.dataFolder = folder.Path().string();
    {
        App app(options);
        PlayerPrefs::SetInt("launches", 1);
        // No frame runs before this App ends, so the write at the end of a frame never happens
        // here; the value has to reach the folder through the App's destruction.
        PlayerPrefs::Save();
    }
    App app(options);
    EXPECT_EQ(PlayerPrefs::GetInt("launches"), 1);
    EXPECT_EQ(app.PersistentDataPath(), folder.Path().string());
}

TEST(AppTest, ManualAppsGetAFreshDataFolderEach) {
    std::string first;
    {
        App app;
        first = app.PersistentDataPath();
        PlayerPrefs::SetInt("k", 3);
        PlayerPrefs::Save();
        EXPECT_TRUE(std::filesystem::exists(first));
    }
    // With no folder given, a manual App makes a temporary one and removes it on shutdown.
    EXPECT_FALSE(std::filesystem::exists(first));
    App app;
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST(AppTest, OnlyOneAppAtATimeAndTimeScaleAffectsOnlyScaledTime) {
    App app;
    // The constructor throws before it replaces the current App, and a failed construction runs no
    // destructor, so the first App stays current.
    EXPECT_THROW(App second, InvalidOperationError);
    Time::SetTimeScale(0.5f);
    app.Step(0.2f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2f);
    EXPECT_EQ(Time::FrameCount(), 1);
    auto before = app.WallClock().UtcNow();
    // The time scale is still 0.5, yet the wall clock moves a full second because it follows
    // unscaled time.
    app.Step(1.0f);
    EXPECT_EQ(app.WallClock().UtcNow() - before, std::chrono::seconds(1))
        << "the manual wall clock follows frames";
}

TEST(AppTest, DatesReadTheAppClockInItsZone) {
    AppOptions options;
    options.timeZone = TimeZone::Fixed(TimeSpan::FromHours(3));
    App app(options);
    DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(utc, DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // The manual clock starts at midnight UTC, so three hours ahead reads 3.
    EXPECT_EQ(DateTime::Now().Hour(), 3);
    app.Step(60.0f);
    EXPECT_EQ(DateTime::UtcNow().Minute(), 1);
}

TEST(AppTest, TheDeviceIsTheGivenPlatformElseThisMachine) {
    {
        FakePlatform fake;
        AppOptions options;
        options.platform = fake.platform;
        App app(options);
        EXPECT_EQ(app.GetPlatform().device.model, "Test Phone");
        EXPECT_EQ(app.GetPlatform().network, fake.network);
    }
    AppOptions options;
    options.productName = "Product";
    App app(options);
    EXPECT_EQ(app.GetPlatform().application.productName, "Product");
    EXPECT_NE(dynamic_cast<DesktopNetworkStatus*>(app.GetPlatform().network.get()), nullptr);
    // The first call stores the platform in the App's options, and later calls return that same
    // object.
    EXPECT_EQ(&app.GetPlatform(), &app.GetPlatform()) << "made once";
}

TEST(AppTest, PerAppStateIsDestroyedNewestFirst) {
    // Static because the local classes' destructors cannot use the function's automatic variables.
    static std::vector<int> destroyed;
    destroyed.clear();
    struct First {
        ~First() { destroyed.push_back(1); }
    };
    struct Second {
        ~Second() { destroyed.push_back(2); }
    };
    {
        App app;
        app.Local<First>();
        app.Local<Second>();
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
}

// Scripted runs compare their screenshots byte for byte: a headless run's draws repeat, a person's do not.
TEST(AppTest, TestsAndHeadlessRunsRepeatTheirRandomDraws) {
    io::testing::TempFolder folder;
    const auto firstDraws = [&](FrameClock clock) {
        AppOptions options;
        options.clock = clock;
        // Without this, the fixed and real clocks would use the product's own data folder.
        options.dataFolder = folder.Path().string();
        App app(options);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 4; ++i)
            draws.push_back(app.RandomSource().NextUInt32());
        return draws;
    };
    for (const FrameClock clock : {FrameClock::Manual, FrameClock::Fixed}) {
        SCOPED_TRACE(static_cast<int>(clock));
        EXPECT_EQ(firstDraws(clock), firstDraws(clock));
    }
    EXPECT_NE(firstDraws(FrameClock::Real), firstDraws(FrameClock::Real));
}

// A headless run's frames do not wait for the wall clock, but each waits for the workers: a chain of worker
// jobs, each started by the previous one's result, takes one frame a job however fast the frames run.
TEST(AppTest, AHeadlessFrameWaitsForTheWorkersResults) {
    io::testing::TempFolder folder;
    AppOptions options;
    options.clock = FrameClock::Fixed;
    options.dataFolder = folder.Path().string();
    App app(options);
    constexpr int kJobs = 20;
    int done = 0;
    std::function<void()> next = [&] {
        // The job number is copied on the main thread, so the worker never reads the counter that
        // the main thread changes.
        app.Workers().Enqueue([&, job = done] {
            io::WriteAllText(folder / ("job-" + std::to_string(job)), "written");
            // The posted callback runs when a frame drains the main queue, so counting and
            // starting the next job stay on the main thread.
            app.MainQueue().Post([&] {
                if (++done < kJobs)
                    next();
            });
        });
    };
    next();
    int frames = 0;
    // The limit of 200 frames ends the test if a result never arrives.
    while (done < kJobs && frames < 10 * kJobs) {
        app.Step();
        ++frames;
    }
    // Each frame waits for the running job's post, then drains it, which starts the next job: 20
    // jobs take 20 frames, provided each finishes within the 100 ms wait.
    EXPECT_EQ(frames, kJobs);
}

}  // namespace
}  // namespace engine
