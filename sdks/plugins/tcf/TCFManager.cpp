/*
 * Answers with the string the consent control holds at the time of the call, keeping no copy, once
 * the plug-in's own control has had its chance to throw.
 */
#include "sdks/plugins/tcf/TCFManager.h"

#include "engine/loop/App.h"
#include "sdks/consent/ConsentControl.h"
#include "sdks/plugins/tcf/TCFManagerControl.h"

namespace sdks::plugins {

TCFManagerControl& TCFManagerControl::Current() {
    return engine::App::Current().Local<TCFManagerControl>();
}

std::optional<std::string> TCFManager::GetTCF() {
    TCFManagerControl::Current().ThrowIfFailing("TCFManager.GetTCF");
    return consent::ConsentControl::Current().StoredTcString();
}

}  // namespace sdks::plugins
