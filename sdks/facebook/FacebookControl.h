#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "sdks/common/AnswerScript.h"
#include "sdks/common/EventParameters.h"

namespace sdks::facebook {

struct AppEvent {
    std::string name;
    std::optional<float> valueToSum;
    EventParameters parameters;

    bool operator==(const AppEvent&) const = default;
};

// The test control of the Facebook stand-in, one per App.
class FacebookControl {
  public:
    static FacebookControl& Current();

    // When Init completes; a failure leaves the SDK uninitialised and never calls back.
    AnswerScript<>& Init() { return _init; }
    void SetAppId(std::string appId) { _appId = std::move(appId); }
    int Activations() const { return _activations; }
    bool AutoLogAppEvents() const { return _autoLogAppEvents; }
    const std::vector<AppEvent>& Events() const { return _events; }
    // The lists passed to the audience network's "setDataProcessingOptions", oldest first.
    const std::vector<std::vector<std::string>>& DataProcessingOptions() const {
        return _dataProcessingOptions;
    }

  private:
    friend class Facebook;
    friend class AudienceNetworkSettings;

    AnswerScript<> _init;
    std::atomic<bool> _initialized = false;  // set on the thread Init answers on
    std::string _appId;
    int _activations = 0;
    bool _autoLogAppEvents = false;
    std::vector<AppEvent> _events;
    std::vector<std::vector<std::string>> _dataProcessingOptions;
};

}  // namespace sdks::facebook
