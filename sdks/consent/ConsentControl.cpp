/*
 * Holds the consent state behind the form and information calls, and keeps the agreement and its
 * TC string in a state file. The constructor restores them; later an answered update or an agreed
 * form changes the state under the mutex, and agreements are saved at once. Answers are taken from
 * the scripts and delivered with the mutex released, because an answer may run inside the call and
 * lock it again.
 */
#include "sdks/consent/ConsentControl.h"

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "sdks/common/StandInLog.h"
#include "sdks/common/StateFile.h"
#include "sdks/consent/TcString.h"

namespace sdks::consent {
namespace {

// The kept consent: {"obtained": true, "tcString": "..."}; "tcString" is null when none is stored.
constexpr const char* kStateFile = "consent.json";

}  // namespace

ConsentControl::ConsentControl()
    : _statePath(StateFilePath(kStateFile)),
      _formTcString(EncodeTcString(AllAdPurposesConsented(engine::DateTime::UtcNow()))) {
    std::optional<engine::json::Document> state = ReadStateFile(_statePath);
    if (!state)
        return;
    // A document of another shape is as unreadable as a file that does not parse: the stand-in starts afresh.
    auto obtained = state->is_object() ? state->find("obtained") : state->end();
    // A missing "obtained" is accepted and means false. One that is not a boolean rejects the
    // whole file, including a valid "tcString".
    if (!state->is_object() || (obtained != state->end() && !obtained->is_boolean())) {
        engine::Log::Warning("Stand-in state file " + _statePath +
                             " is unreadable and is ignored: it holds no consent record");
        return;
    }
    _obtained = obtained != state->end() && obtained->get<bool>();
    // Null or any other type simply leaves no stored string, without a warning.
    if (auto found = state->find("tcString"); found != state->end() && found->is_string())
        _storedTcString = found->get<std::string>();
    // A kept consent shows before any update has answered. A form still cannot be loaded then,
    // since that also needs an update in this run.
    if (_obtained)
        _status = ConsentStatus::Obtained;
}

ConsentControl& ConsentControl::Current() {
    return engine::App::Current().Local<ConsentControl>();
}

// Does not touch the status, which follows at the next successful update.
void ConsentControl::SetConsentRequired(bool required) {
    std::lock_guard lock(_mutex);
    _required = required;
}

void ConsentControl::SetFormTcString(std::string tcString) {
    std::lock_guard lock(_mutex);
    _formTcString = std::move(tcString);
}

// Replaces only the string: whether consent was obtained, and the status, stay as they are.
void ConsentControl::SetStoredTcString(std::optional<std::string> tcString) {
    std::lock_guard lock(_mutex);
    _storedTcString = std::move(tcString);
    Save();
}

std::optional<std::string> ConsentControl::StoredTcString() const {
    std::lock_guard lock(_mutex);
    return _storedTcString;
}

std::optional<ConsentRequestParameters> ConsentControl::LastRequest() const {
    std::lock_guard lock(_mutex);
    return _lastRequest;
}

int ConsentControl::FormsShown() const {
    std::lock_guard lock(_mutex);
    return _formsShown;
}

int ConsentControl::PrivacyFormsShown() const {
    std::lock_guard lock(_mutex);
    return _privacyFormsShown;
}

// The counter is one of this object's own fields, passed by reference so that both kinds of form
// share this path; it may be touched only under the lock. The form counts as shown even if its
// answer is a failure.
void ConsentControl::PresentForm(AnswerScript<FormError>& script, int& shownCount, const char* form,
                                 FormErrorCallback onDismissed) {
    {
        std::lock_guard lock(_mutex);
        ++shownCount;
    }
    Answer<FormError> answer = script.Next();
    LogStandIn("Consent", std::string("showing ") + form);
    Deliver(answer.timing, [this, answer, form = std::string(form), onDismissed = std::move(onDismissed)] {
        if (answer.Failed()) {
            LogStandIn("Consent", form + " closed with an error: " + answer.failure->Message);
        } else {
            // Applied before the callback, so the receiver already sees the new status and string.
            // The callback runs without the lock and may query the consent state.
            ApplyAgreement();
            LogStandIn("Consent", "the user agreed in " + form);
        }
        onDismissed(answer.failure);
    });
}

void ConsentControl::ApplyUpdate() {
    std::lock_guard lock(_mutex);
    _updated = true;
    // Where consent is not required, a kept agreement makes no difference: the status is
    // NotRequired. Where it is required, the agreement decides between Obtained and Required.
    _status = !_required  ? ConsentStatus::NotRequired
              : _obtained ? ConsentStatus::Obtained
                          : ConsentStatus::Required;
}

void ConsentControl::ApplyAgreement() {
    std::lock_guard lock(_mutex);
    _obtained = true;
    _storedTcString = _formTcString;
    // Outside a consent region the string is stored and the agreement remembered, but the status
    // stays as it was.
    if (_required)
        _status = ConsentStatus::Obtained;
    Save();
}

// Takes no lock itself: the caller must hold the mutex, which is not recursive.
void ConsentControl::Save() const {
    engine::json::Document state = {{"obtained", _obtained}, {"tcString", nullptr}};
    if (_storedTcString)
        state["tcString"] = *_storedTcString;
    WriteStateFile(_statePath, state);
}

}  // namespace sdks::consent
