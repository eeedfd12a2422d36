#pragma once

namespace Client::Routing {

// The router of local notifications; it has no operations yet.
class NotificationsRouting {};

}  // namespace Client::Routing
