#include "app/analytics/GameplayProgressionAnalytics.h"

#include <gtest/gtest.h>

#include "engine/testing/RestartFixture.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"

namespace Client::Analytics {
namespace {

using sdks::firebase::LoggedEvent;

class GameplayProgressionAnalyticsTest : public engine::testing::RestartFixture {
  protected:
    const std::vector<LoggedEvent>& Sent() const {
        return sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    }
};

// The themes service reports every looped theme it reaches; the installation hears of it once, also in later
// runs.
TEST_F(GameplayProgressionAnalyticsTest, MainContentCompletionIsSentOncePerInstallation) {
    GameplayProgressionAnalytics analytics;
    analytics.SendMainContentCompleted(120, 12);
    analytics.SendMainContentCompleted(130, 13);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0],
              (LoggedEvent{"main_content_completion",
                           {{"level_count", std::int64_t{120}}, {"theme_count", std::int64_t{12}}}}));

    Restart();
    GameplayProgressionAnalytics{}.SendMainContentCompleted(140, 14);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace Client::Analytics
