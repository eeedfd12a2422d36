/*
 * Answers id requests from the App's control, either directly or through a callback whose timing
 * an AnswerScript decides. The failure check comes first in each call, so a call that throws uses
 * up no scripted answer.
 */
#include "sdks/plugins/ids/OrvantaIdTool.h"

#include <utility>

#include "engine/loop/App.h"
#include "sdks/common/RandomId.h"
#include "sdks/plugins/ids/OrvantaIdToolControl.h"

namespace sdks::plugins {
namespace {

void Answer(AnswerScript<>& answers, std::shared_ptr<OrvantaIdCallback> callback, std::string result) {
    // The closure owns the callback and the text, so both last until delivery, and a later SetGaid
    // does not alter an answer under way. A null callback still uses up one scripted timing.
    Deliver(answers.Next().timing, [callback = std::move(callback), result = std::move(result)] {
        if (callback)
            callback->onResult(result);
    });
}

}  // namespace

OrvantaIdToolControl& OrvantaIdToolControl::Current() {
    return engine::App::Current().Local<OrvantaIdToolControl>();
}

const std::string& OrvantaIdToolControl::OrvantaId() {
    // Made up on first need and then kept; an id set by a test beforehand is used instead.
    if (!_orvantaId)
        _orvantaId = RandomUuid();
    return *_orvantaId;
}

void OrvantaIdTool::GetOrvantaId(std::shared_ptr<OrvantaIdCallback> callback) {
    auto& control = OrvantaIdToolControl::Current();
    control.ThrowIfFailing("OrvantaIdTool.GetOrvantaId");
    Answer(control._orvantaIdAnswers, std::move(callback), control.OrvantaId());
}

void OrvantaIdTool::GetGAID(std::shared_ptr<OrvantaIdCallback> callback) {
    auto& control = OrvantaIdToolControl::Current();
    control.ThrowIfFailing("OrvantaIdTool.GetGAID");
    Answer(control._gaidAnswers, std::move(callback), control._gaid);
}

std::string OrvantaIdTool::GetGAIDSync() {
    auto& control = OrvantaIdToolControl::Current();
    control.ThrowIfFailing("OrvantaIdTool.GetGAIDSync");
    return control._gaid;
}

}  // namespace sdks::plugins
