#pragma once

#include <memory>
#include <tuple>

#include "engine/di/IObjectResolver.h"
#include "gameplay/common/IAppRouting.h"
#include "gameplay/common/StartArgs.h"
#include "screens/routing/DeeplinkRouting.h"
#include "screens/routing/GameplayRouting.h"
#include "services/competition/IDailyCompetitionService.h"
#include "screens/routing/MenuRouting.h"
#include "screens/routing/NotificationsRouting.h"
#include "screens/routing/OpsRouting.h"

namespace Client::Routing {

// The game's entry to moving between screens: the main menu, the daily competition, and the other routers,
// so that a holder of this one reaches them all. It is the way a level leaves. Lives for the whole run.
class AppRouting : public GameLifecycle::Data::IAppRouting, public engine::di::IInjectable {
  public:
    using Interfaces = std::tuple<GameLifecycle::Data::IAppRouting>;
    using Dependencies = std::tuple<GameplayRouting, DeeplinkRouting, NotificationsRouting, OpsRouting>;

    AppRouting(std::shared_ptr<GameplayRouting> gameplay, std::shared_ptr<DeeplinkRouting> deeplink,
               std::shared_ptr<NotificationsRouting> notifications, std::shared_ptr<OpsRouting> ops);

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    // Keeps both and gives the daily-competition screen OpenMainMenu as its way back.
    void Construct(std::shared_ptr<MenuRouting> menuRouting,
                   std::shared_ptr<Managers::IDailyCompetitionService> dailyCompetitionService);

    void OpenMainMenu() override;
    // Opens the daily-competition screen, animated, for the level just won.
    void OpenDailyCompetition(const GameLifecycle::Data::StartArgs& args) override;

    GameplayRouting& Gameplay() const { return *_gameplay; }
    DeeplinkRouting& Deeplink() const { return *_deeplink; }
    NotificationsRouting& Notifications() const { return *_notifications; }
    OpsRouting& Ops() const { return *_ops; }

  private:
    std::shared_ptr<GameplayRouting> _gameplay;
    std::shared_ptr<DeeplinkRouting> _deeplink;
    std::shared_ptr<NotificationsRouting> _notifications;
    std::shared_ptr<OpsRouting> _ops;
    std::shared_ptr<MenuRouting> _menuRouting;
    std::shared_ptr<Managers::IDailyCompetitionService> _dailyCompetitionService;
};

}  // namespace Client::Routing
