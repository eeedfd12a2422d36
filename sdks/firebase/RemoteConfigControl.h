#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/time/TimeSpan.h"
#include "sdks/common/AnswerScript.h"

namespace sdks::firebase {

// The test control of the remote-configuration stand-in, one per App: the values the service holds (none on
// the desktop, so every fetch succeeds with nothing remote) and how fetches and activations answer.
class RemoteConfigControl {
  public:
    static RemoteConfigControl& Current();

    void SetServiceValues(std::map<std::string, std::string> values) { _serviceValues = std::move(values); }
    const std::map<std::string, std::string>& ServiceValues() const { return _serviceValues; }

    AnswerScript<>& Fetch() { return _fetch; }
    AnswerScript<>& Activate() { return _activate; }
    // The cache expiration of the last fetch.
    std::optional<engine::TimeSpan> LastCacheExpiration() const { return _lastCacheExpiration; }

  private:
    friend class FirebaseRemoteConfig;

    std::map<std::string, std::string> _serviceValues;
    AnswerScript<> _fetch;
    AnswerScript<> _activate;
    std::optional<engine::TimeSpan> _lastCacheExpiration;
};

}  // namespace sdks::firebase
