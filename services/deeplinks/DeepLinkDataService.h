#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "engine/time/DateTime.h"

namespace Client::Scripts::DataManger::Services {

// The link of a local notification that opened the game or reached it while running. The key of the last new
// link waits until the one screen it is meant for asks for it; the same link handed over twice is taken once.
// Main thread only.
class DeepLinkDataService {
  public:
    using Query = std::map<std::string, std::string>;

    // Takes the query's "key" and "notification_time" (each URI-unescaped, a "+" read as a space). A missing
    // or blank key, or a repeat of the last accepted type, key and time, is ignored; otherwise both are kept
    // and OnDeepLinkReceived is raised.
    void OnReceiveDynamicLinkHandle(const std::string& deepLinkType, const std::optional<Query>& query);
    // Whether the waiting key contains the placement text; a true answer consumes the key.
    bool IsAnythingToShow(const std::string& placement);
    // The day (UTC midnight) of the link's notification time written as "yyyy-MM-dd HH:mm:ssZ"; the smallest
    // date when there is none or it is written otherwise.
    engine::DateTime GetNotificationTime() const;

    engine::Event<>& OnDeepLinkReceived() { return _onDeepLinkReceived; }

  private:
    std::string _key;
    std::string _notificationTime;
    std::optional<std::string> _lastHandledSignature;
    engine::Event<> _onDeepLinkReceived;
};

}  // namespace Client::Scripts::DataManger::Services
