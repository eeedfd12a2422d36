#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdks/firebase/FirebaseAnalytics.h"

namespace sdks::firebase {

struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;

    bool operator==(const LoggedEvent&) const = default;
};

// The test control of the Firebase Analytics stand-in, one per App: what it was told.
class FirebaseAnalyticsControl {
  public:
    static FirebaseAnalyticsControl& Current();

    // The events logged while collection was on, in order.
    const std::vector<LoggedEvent>& Events() const { return _events; }
    const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }
    const std::optional<std::string>& UserId() const { return _userId; }
    bool CollectionEnabled() const { return _collectionEnabled; }
    int Resets() const { return _resets; }

  private:
    friend class FirebaseAnalytics;

    std::vector<LoggedEvent> _events;
    std::map<std::string, std::string> _userProperties;
    std::optional<std::string> _userId;
    bool _collectionEnabled = true;
    int _resets = 0;
};

}  // namespace sdks::firebase
