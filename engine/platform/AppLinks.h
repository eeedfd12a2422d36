#pragma once

#include <string>

#include "engine/event/Event.h"

namespace engine {

// The links that open the application: the one it was started with, and those that reach it while it runs.
// Main thread only.
class AppLinks {
  public:
    // The link the application was started with, or the last one that opened it; empty when none.
    const std::string& AbsoluteUrl() const { return _absoluteUrl; }
    void SetAbsoluteUrl(std::string url) { _absoluteUrl = std::move(url); }

    // A link opened the running application: it becomes the absolute URL, then OnDeepLinkActivated is raised
    // with it.
    void Activate(const std::string& url);
    Event<const std::string&>& OnDeepLinkActivated() { return _deepLinkActivated; }

  private:
    std::string _absoluteUrl;
    Event<const std::string&> _deepLinkActivated;
};

}  // namespace engine
