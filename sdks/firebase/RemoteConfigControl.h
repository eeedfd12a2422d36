#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/time/TimeSpan.h"
#include "sdks/common/AnswerScript.h"

namespace sdks::firebase {

// The test control of the remote-configuration stand-in, one per App: the values the service holds and how
// fetches and activations answer. A service given no values in this App holds what it last delivered to this
// device (the values of its last fetch kept in the stand-in's cache; none on a fresh install), as a console
// left unchanged does.
class RemoteConfigControl {
  public:
    static RemoteConfigControl& Current();

    void SetServiceValues(std::map<std::string, std::string> values) { _serviceValues = std::move(values); }
    // None until SetServiceValues.
    const std::optional<std::map<std::string, std::string>>& ServiceValues() const { return _serviceValues; }

    AnswerScript<>& Fetch() { return _fetch; }
    AnswerScript<>& Activate() { return _activate; }
    // The cache expiration of the last fetch.
    std::optional<engine::TimeSpan> LastCacheExpiration() const { return _lastCacheExpiration; }

  private:
    friend class FirebaseRemoteConfig;

    std::optional<std::map<std::string, std::string>> _serviceValues;
    AnswerScript<> _fetch;
    AnswerScript<> _activate;
    std::optional<engine::TimeSpan> _lastCacheExpiration;
};

}  // namespace sdks::firebase
