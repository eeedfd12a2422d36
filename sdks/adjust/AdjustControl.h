#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdks/adjust/AdjustRecords.h"
#include "sdks/common/AnswerScript.h"

namespace sdks::adjust {

// The test control of the attribution stand-in, one per App.
class AdjustControl {
  public:
    static AdjustControl& Current();

    // The configuration the SDK was started with; none before InitSdk.
    const std::optional<AdjustConfig>& Config() const { return _config; }

    // When id and attribution requests answer (failures are not scripted: the SDK always answers).
    AnswerScript<>& Adid() { return _adidAnswers; }
    AnswerScript<>& Attribution() { return _attributionAnswers; }
    // The id and attribution answered once the SDK has started, instead of made-up ones.
    void SetAdid(std::string adid) { _adid = std::move(adid); }
    void SetAttribution(std::optional<AdjustAttribution> attribution) {
        _attribution = std::move(attribution);
    }
    // Sets the attribution and reports the change to the started SDK's callback as the timing says.
    void ChangeAttribution(AdjustAttribution attribution, Timing timing = Timing::AtOnce());

    const std::vector<AdjustEvent>& Events() const { return _events; }
    const std::vector<AdjustAdRevenue>& AdRevenues() const { return _adRevenues; }
    const std::optional<std::string>& PushToken() const { return _pushToken; }
    bool Forgotten() const { return _forgotten; }
    // The started SDK's log level keeps the stand-in's lines out.
    bool Silent() const;

  private:
    friend class Adjust;

    std::optional<AdjustConfig> _config;
    AnswerScript<> _adidAnswers;
    AnswerScript<> _attributionAnswers;
    std::optional<std::string> _adid;
    std::optional<AdjustAttribution> _attribution;
    std::vector<AdjustEvent> _events;
    std::vector<AdjustAdRevenue> _adRevenues;
    std::optional<std::string> _pushToken;
    bool _forgotten = false;
};

}  // namespace sdks::adjust
