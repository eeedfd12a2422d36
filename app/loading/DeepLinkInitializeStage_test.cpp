/*
 * Runs the stage against real data and reload services and a fake links manager, raising the
 * events by hand. The tests watch which keys the data then has to show and how often the start
 * link was asked for.
 */
#include "app/loading/DeepLinkInitializeStage.h"

#include <gtest/gtest.h>

#include <memory>

namespace Client::Loading {
namespace {

using Orvanta::DeepLinks::DeepLinkQuery;

// Replaces only the pull; the event for received links stays the base class's. A grab does not
// clear the link, so it is returned again until a test changes it.
class LaunchLink final : public Orvanta::DeepLinks::DeepLinksManager {
  public:
    std::optional<Orvanta::DeepLinks::GrabbedDeeplink> GrabDeeplink() override {
        ++grabs;
        return link;
    }
    std::optional<Orvanta::DeepLinks::GrabbedDeeplink> link;
    int grabs = 0;
};

struct DeepLinkInitializeStageTest : ::testing::Test {
    std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> data =
        std::make_shared<Scripts::DataManger::Services::DeepLinkDataService>();
    // The three dependencies are null because the tests use nothing but this service's reload
    // event.
    std::shared_ptr<Services::Reload::AppReloadService> reload =
        std::make_shared<Services::Reload::AppReloadService>(nullptr, nullptr, nullptr);
    std::shared_ptr<LaunchLink> links = std::make_shared<LaunchLink>();
    // Declared last, as it is built from the three members above and has to be destroyed before
    // them.
    DeepLinkInitializeStage stage{data, reload, links};
};

TEST_F(DeepLinkInitializeStageTest, HandsOverTheLaunchLinkNowAndAfterEachReloadForANewSession) {
    links->link = {{"notification", DeepLinkQuery{{"key", "promt_notification"}}}};
    // The load completes synchronously, so the expectations can follow directly without a running
    // loop.
    ASSERT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
    EXPECT_TRUE(data->IsAnythingToShow("promt_notification"));
    links->link = {{"notification", DeepLinkQuery{{"key", "quiz_notification"}}}};
    reload->OnAppReloadAfterNewSession().Invoke();
    // One grab comes from the load and one from the reload.
    EXPECT_EQ(links->grabs, 2);
    EXPECT_TRUE(data->IsAnythingToShow("quiz_notification"));
}

TEST_F(DeepLinkInitializeStageTest, PassesLinksReceivedWhileRunningUntilDisposed) {
    ASSERT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
    links->ReceiveDynamicLink().Invoke("notification", DeepLinkQuery{{"key", "notification_free_hint"}});
    EXPECT_TRUE(data->IsAnythingToShow("notification_free_hint"));

    stage.Dispose();
    links->ReceiveDynamicLink().Invoke("notification", DeepLinkQuery{{"key", "promt_notification"}});
    reload->OnAppReloadAfterNewSession().Invoke();
    EXPECT_FALSE(data->IsAnythingToShow("promt_notification"));
    // The single grab is the one LoadAsync made, when no link was set.
    EXPECT_EQ(links->grabs, 1) << "the reload no longer checks the launch link";
}

}  // namespace
}  // namespace Client::Loading
