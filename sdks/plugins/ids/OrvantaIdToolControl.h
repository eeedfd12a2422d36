#pragma once

#include <optional>
#include <string>

#include "sdks/common/AnswerScript.h"
#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the id plug-in, one per App. FailCalls makes the static calls themselves throw.
class OrvantaIdToolControl : public NativePluginControl {
  public:
    static OrvantaIdToolControl& Current();

    // When the callbacks answer (a callback always gets an answer; failures are not scripted).
    AnswerScript<>& OrvantaIdAnswers() { return _orvantaIdAnswers; }
    AnswerScript<>& GaidAnswers() { return _gaidAnswers; }
    void SetOrvantaId(std::string id) { _orvantaId = std::move(id); }
    void SetGaid(std::string gaid) { _gaid = std::move(gaid); }
    const std::string& Gaid() const { return _gaid; }

  private:
    friend class OrvantaIdTool;

    const std::string& OrvantaId();

    AnswerScript<> _orvantaIdAnswers;
    AnswerScript<> _gaidAnswers;
    std::optional<std::string> _orvantaId;
    std::string _gaid = "00000000-0000-0000-0000-000000000000";
};

}  // namespace sdks::plugins
