/*
 * Checks that the static metric calls reach whichever platform is installed, by installing a
 * recorder that turns each call into a line of text and comparing the lines in order.
 */
#include "core/tools/Performance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

class RecordingPlatform : public IPerformancePlatform {
  public:
    void StartNetworkMetric(std::string_view url, std::string_view httpMethod) override {
        calls.push_back("start " + std::string(url) + " " + std::string(httpMethod));
    }
    void StopNetworkMetric(std::string_view url, std::int32_t responseCode, std::int64_t responseSize) override {
        calls.push_back("stop " + std::string(url) + " " + std::to_string(responseCode) + " " +
                        std::to_string(responseSize));
    }
    std::vector<std::string> calls;
};

using PerformanceTest = engine::testing::AppFixture;

TEST_F(PerformanceTest, MetricsReachTheInstalledPlatformAndNothingWithoutOne) {
    Performance::StartNetworkMetric("https://a/", "GET");  // no platform: no effect
    // The test keeps its own shared pointer, so it can still read the recorded calls after handing
    // the platform over.
    auto platform = std::make_shared<RecordingPlatform>();
    Performance::SetPlatform(platform);
    Performance::StartNetworkMetric("https://a/", "POST");
    // The size does not fit in 32 bits, so a narrowing anywhere on the way would change the
    // recorded text.
    Performance::StopNetworkMetric("https://a/", 200, 1234567890123);
    EXPECT_EQ(platform->calls,
              (std::vector<std::string>{"start https://a/ POST", "stop https://a/ 200 1234567890123"}));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
