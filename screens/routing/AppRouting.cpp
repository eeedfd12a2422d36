/*
 * Sends the player from a level back to the main menu or on to the daily competition, handing each
 * request to the router or service that opens the screen. InjectFrom must run before either
 * opening call, because Construct stores the two pointers they dereference.
 */
#include "screens/routing/AppRouting.h"

#include <utility>

namespace Client::Routing {

AppRouting::AppRouting(std::shared_ptr<GameplayRouting> gameplay, std::shared_ptr<DeeplinkRouting> deeplink,
                       std::shared_ptr<NotificationsRouting> notifications, std::shared_ptr<OpsRouting> ops)
    : _gameplay(std::move(gameplay)),
      _deeplink(std::move(deeplink)),
      _notifications(std::move(notifications)),
      _ops(std::move(ops)) {}

void AppRouting::InjectFrom(engine::di::IObjectResolver& resolver) {
    Construct(resolver.Resolve<MenuRouting>(), resolver.Resolve<Managers::IDailyCompetitionService>());
}

void AppRouting::Construct(std::shared_ptr<MenuRouting> menuRouting,
                           std::shared_ptr<Managers::IDailyCompetitionService> dailyCompetitionService) {
    _menuRouting = std::move(menuRouting);
    // Stored before the callback is set, since the move leaves the parameter empty and the next
    // call has to go through the member.
    _dailyCompetitionService = std::move(dailyCompetitionService);
    // Both live as long as the root scope, as this router does.
    _dailyCompetitionService->SetOpenMenuCallback([this] { OpenMainMenu(); });
}

void AppRouting::OpenMainMenu() {
    _menuRouting->OpenMenuWindow();
}

void AppRouting::OpenDailyCompetition(const GameLifecycle::Data::StartArgs& args) {
    _dailyCompetitionService->OpenDailyCompetitionWindow(args, true);
}

}  // namespace Client::Routing
