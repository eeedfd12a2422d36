#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/event/Event.h"

namespace Orvanta::DeepLinks {

using DeepLinkQuery = std::map<std::string, std::string>;

// A link the app was opened with: its type and its query, split into names and values.
struct GrabbedDeeplink {
    std::string Type;
    std::optional<DeepLinkQuery> Query;
};

// The links the app is opened with. This machine's platform opens the game with no link, so there is never
// one to grab and none arrives while the game runs.
class DeepLinksManager {
  public:
    virtual ~DeepLinksManager() = default;
    // The link the app was opened with, when it parses as a deep link.
    virtual std::optional<GrabbedDeeplink> GrabDeeplink() { return std::nullopt; }
    // A link received while running: its type and query.
    engine::Event<const std::string&, const std::optional<DeepLinkQuery>&>& ReceiveDynamicLink() {
        return _receiveDynamicLink;
    }

  private:
    engine::Event<const std::string&, const std::optional<DeepLinkQuery>&> _receiveDynamicLink;
};

}  // namespace Orvanta::DeepLinks
