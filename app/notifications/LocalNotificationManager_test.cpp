#include "app/notifications/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"

namespace Client::Managers {
namespace {

using Scripts::Data::Notifications::ClientNotification;
using Scripts::Data::Notifications::IClientNotification;
using Scripts::Data::Notifications::NotificationId;

// A source that offers what the test sets.
class OfferingSource final : public IClientNotification {
  public:
    std::string ScheduleType() const override { return "notification_free_hint"; }
    bool IsEnabled() const override { return enabled; }
    std::vector<ClientNotification> GetNotifications() const override { return offered; }
    std::vector<NotificationId> GetNotificationIdsForCancel() const override {
        return {NotificationId::Hint};
    }
    engine::Event<IClientNotification&>& OnPlaningNotification() override { return plan; }
    engine::Event<IClientNotification&>& OnCancelNotification() override { return cancel; }

    bool enabled = true;
    std::vector<ClientNotification> offered;
    engine::Event<IClientNotification&> plan;
    engine::Event<IClientNotification&> cancel;
};

class LocalNotificationManagerTest : public engine::testing::AppFixture {
  protected:
    std::vector<std::string> Calls() const { return manager->Recorded().Calls(); }

    std::shared_ptr<OfferingSource> source = std::make_shared<OfferingSource>();
    std::shared_ptr<LocalNotificationManager> manager = std::make_shared<LocalNotificationManager>(
        nullptr, nullptr, std::vector<std::shared_ptr<IClientNotification>>{source});
};

TEST_F(LocalNotificationManagerTest, ASourcesPlanningReplansItAloneAndItsCancelWithdrawsItsIds) {
    manager->AddListener();
    manager->AddListener();  // still one subscription each
    source->offered = {{NotificationId::Hint, "notification_free_hint_title", "notification_free_hint_body",
                        engine::DateTime(2026, 5, 4, 16, 0, 0, engine::DateTimeKind::Local),
                        "notification_free_hint"}};
    source->plan.Invoke(*source);
    source->plan.Invoke(*source);
    source->cancel.Invoke(*source);
    source->cancel.Invoke(*source);  // nothing left to withdraw
    source->plan.Invoke(*source);
    source->enabled = false;
    source->plan.Invoke(*source);

    const std::string scheduled =
        "Schedule notification 600 \"notification_free_hint\" at 2026-05-04 16:00:00";
    const std::vector<std::string> expected = {
        "AddListener", "AddListener",
        scheduled,     "Cancel notification 600",
        scheduled,     "Cancel notification 600",
        scheduled,     "Cancel notification 600",
    };
    EXPECT_EQ(Calls(), expected) << "a re-plan replaces the planned one; a disabled source is only cancelled";

    manager->Dispose();
    source->plan.Invoke(*source);
    EXPECT_EQ(Calls().size(), expected.size());
}

}  // namespace
}  // namespace Client::Managers
