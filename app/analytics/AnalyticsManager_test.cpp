#include "app/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/analytics/testing/RemoteConfigFixture.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"

namespace Client::Analytics {
namespace {

using sdks::firebase::LoggedEvent;

class GameAnalyticsManagerTest : public testing::RemoteConfigFixture {
  protected:
    const std::vector<LoggedEvent>& Sent() const {
        return sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    }

    AnalyticsManager manager{std::make_shared<Modules::Core::CoreConfig>()};
};

// The engaged-player event goes out at the remote count of completed levels only, once per installation
// and without the default parameters; counts before and after it send nothing.
TEST_F(GameAnalyticsManagerTest, TheEngagedPlayerEventIsSentOnceAtTheRemoteCount) {
    StartRemoteConfig("cpe_n_all", 25);
    for (std::int32_t count : {1, 24, 26})
        manager.SendCPEnAll(count);
    EXPECT_TRUE(Sent().empty());

    manager.SendCPEnAll(25);
    manager.SendCPEnAll(25);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (LoggedEvent{"cpe_n_all", {{"triggering_level", std::int64_t{25}}}}));

    Restart();
    StartRemoteConfig("cpe_n_all", 25);
    AnalyticsManager(std::make_shared<Modules::Core::CoreConfig>()).SendCPEnAll(25);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace Client::Analytics
