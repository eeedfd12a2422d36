/*
 * Checks the platform behind Performance, the Android platform on its own, and the link from the
 * data layer to the installed platform. Frames stand for time, 60 to the second, so Steps(30)
 * moves the clock by half a second and the expected starts and durations follow from the step
 * counts.
 */
#include "platform/firebase/Performance.h"

#include <gtest/gtest.h>

#include "data/providers/NetworkMetric.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/AndroidFirebasePerformance.h"
#include "platform/firebase/MockupFirebasePerformance.h"
#include "sdks/firebase/PerformanceControl.h"

namespace Orvanta::FirebasePerfomance {
namespace {

using PerformanceTest = engine::testing::AppFixture;
using Tracks = std::map<std::string, float, std::less<>>;

TEST_F(PerformanceTest, TheDefaultPlatformKeepsTheFirstStartOfEachRunningTrace) {
    // This first access creates the platform; the reference cast throws std::bad_cast should it be
    // of another type.
    auto& mockup = dynamic_cast<MockupFirebasePerformance&>(Performance::Platform());
    Steps(30);
    Performance::StartTrace("level_load");
    Steps(30);
    // Comes at 1.0 s and must not replace the start at 0.5 s.
    Performance::StartTrace("level_load");
    Performance::StartTrace("menu");
    EXPECT_EQ(mockup.Tracks(), (Tracks{{"level_load", 0.5f}, {"menu", 1.0f}}));

    // Of the calls from here on, only the last, which stops a running trace, may change the map.
    Performance::StopTrace("not_running");
    Performance::IncrementMetric("level_load", "cells", 3);
    Performance::SetAttribute("level_load", "theme", "forest");
    Performance::RemoveAttribute("level_load", "theme");
    Performance::SetPerformanceCollectionEnabled(false);
    Performance::StartNetworkMetric("https://content.example/", "GET");
    Performance::StopNetworkMetric("https://content.example/", 200, 10);
    Performance::StopTrace("level_load");
    EXPECT_EQ(mockup.Tracks(), (Tracks{{"menu", 1.0f}}));
}

TEST_F(PerformanceTest, TheAndroidPlatformRunsOneNativeTracePerNameAndIgnoresTracesNotRunning) {
    // Made directly, because Performance itself holds a MockupFirebasePerformance.
    AndroidFirebasePerformance platform;
    auto& control = sdks::firebase::PerformanceControl::Current();
    platform.IncrementMetric("level_load", "cells", 1);  // not running yet
    platform.StartTrace("level_load");
    Steps(30);
    platform.StartTrace("level_load");  // keeps the running trace
    platform.IncrementMetric("level_load", "cells", 5);
    platform.IncrementMetric("level_load", "cells", 2);
    platform.SetAttribute("level_load", "theme", "forest");
    platform.SetAttribute("level_load", "mode", "daily");
    platform.RemoveAttribute("level_load", "mode");
    platform.SetAttribute("other", "theme", "sea");
    platform.StopTrace("other");
    platform.StartNetworkMetric("https://content.example/", "GET");
    platform.StopNetworkMetric("https://content.example/", 200, 10);
    platform.StopTrace("level_load");
    // The trace has already ended, so this stop must not record a second one.
    platform.StopTrace("level_load");

    ASSERT_EQ(control.Traces().size(), 1u);
    const auto& trace = control.Traces()[0];
    EXPECT_EQ(trace.name, "level_load");
    EXPECT_NEAR(trace.seconds, 0.5, 1e-3);
    // 5 + 2 = 7: the increment of 1 made before the start was ignored.
    EXPECT_EQ(trace.metrics, (std::map<std::string, std::int64_t, std::less<>>{{"cells", 7}}));
    EXPECT_EQ(trace.attributes, (std::map<std::string, std::string, std::less<>>{{"theme", "forest"}}));

    platform.SetPerformanceCollectionEnabled(false);
    EXPECT_FALSE(control.CollectionEnabled());
}

TEST_F(PerformanceTest, TheDataLayersNetworkMetricsReachTheInstalledPlatform) {
    // Has to come before any use of Performance, which would install the platform.
    EXPECT_EQ(Core::Tools::Performance::Platform(), nullptr);
    Performance::Install();
    EXPECT_EQ(Core::Tools::Performance::Platform(), &Performance::Platform());
    Core::DataManager::Provider::detail::NetworkMetric metric("https://content.example/themes", "GET");
    // The installed platform does nothing with network metrics, so the check is that the call
    // passes through without throwing.
    EXPECT_NO_THROW(metric.StopAborted());
}

}  // namespace
}  // namespace Orvanta::FirebasePerfomance
