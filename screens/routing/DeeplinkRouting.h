#pragma once

#include <string>

namespace Client::Routing {

// The router of deep links: no deep link opens anything through it yet.
class DeeplinkRouting {
  public:
    void OpenDeeplink(const std::string&) {}
};

}  // namespace Client::Routing
