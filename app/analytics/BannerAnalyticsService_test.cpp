/*
 * Sends each of the four banner events once and compares names, parameters and platform with what
 * the event recorder holds.
 */
#include "app/analytics/BannerAnalyticsService.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/tools/SessionManager.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "services/user/testing/UserServiceFixture.h"

namespace Client::Analytics {
namespace {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsEventRecorder;
using Orvanta::Analytics::EventParameters;

using BannerAnalyticsServiceTest = Scripts::DataManger::Services::testing::UserServiceFixture;

TEST_F(BannerAnalyticsServiceTest, EachBannerEventNamesTheSessionTheUserAndTheCompletedLevels) {
    // Set before the first event, because the service reads the id and the count anew for every
    // send.
    userDataService->SetUserId("user-7");
    userDataService->CompletedLevelsCount.Set(12);
    BannerAnalyticsService banner(userDataService);
    banner.SendBannerShow();
    banner.SendBannerHide();
    banner.SendBannerLoaded();
    banner.SendBannerLoadFail("no fill");

    const std::string session = Orvanta::Core::Tools::SessionManager::SessionID();
    const EventParameters common{
        {"session_id", session}, {"user_id", std::string("user-7")}, {"total_level", 12}};
    // The failed load carries the common parameters first and "message" last; the order matters,
    // as the lists are compared element by element below.
    EventParameters failed = common;
    failed.Add("message", std::string("no fill"));
    const std::vector<std::pair<std::string, EventParameters>> expected = {
        {"test_banner_show", common},
        {"test_banner_hide", common},
        {"test_banner_loaded", common},
        {"test_banner_load_fail", failed},
    };
    const auto& events = AnalyticsEventRecorder::Events();
    // Stops the test on a wrong count, so the loop cannot index past the end of the expected list.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].Name, expected[i].first);
        // Copied into vectors so that names, values and order are all compared at once.
        EXPECT_EQ(std::vector(events[i].Parameters.begin(), events[i].Parameters.end()),
                  std::vector(expected[i].second.begin(), expected[i].second.end()))
            << events[i].Name;
        EXPECT_EQ(events[i].Platforms, AnalyticPlatforms::Firebase);
    }
}

}  // namespace
}  // namespace Client::Analytics
