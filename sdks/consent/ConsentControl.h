#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "sdks/common/AnswerScript.h"
#include "sdks/consent/ConsentInformation.h"

namespace sdks::consent {

// The test control of the consent stand-in, one per App; its device state is safe to reach from any thread.
class ConsentControl {
  public:
    ConsentControl();

    static ConsentControl& Current();

    // Whether the user is where consent is required; false on the desktop.
    void SetConsentRequired(bool required);

    // How each call answers. A failure is the form error its callback gets; a failed form changes nothing.
    AnswerScript<FormError>& Update() { return _update; }
    AnswerScript<FormError>& Load() { return _load; }
    AnswerScript<FormError>& Show() { return _show; }
    AnswerScript<FormError>& PrivacyOptions() { return _privacyOptions; }

    // The TC string a form stores when the user agrees; on the desktop consent to the ten ad purposes.
    void SetFormTcString(std::string tcString);
    // The TC string stored on the device, as if an earlier run had left it there (none: no string).
    void SetStoredTcString(std::optional<std::string> tcString);
    std::optional<std::string> StoredTcString() const;

    std::optional<ConsentRequestParameters> LastRequest() const;
    int FormsShown() const;
    int PrivacyFormsShown() const;

  private:
    friend class ConsentInformation;
    friend class ConsentForm;

    // Shows a form: counts it, and when the user dismisses it applies the agreement and calls back.
    void PresentForm(AnswerScript<FormError>& script, int& shownCount, const char* form,
                     FormErrorCallback onDismissed);
    // The device state, changed under the lock.
    void ApplyUpdate();
    void ApplyAgreement();
    void Save() const;

    AnswerScript<FormError> _update{Timing::OtherThread()};
    AnswerScript<FormError> _load{Timing::NextFrame()};
    AnswerScript<FormError> _show{Timing::OtherThread()};
    AnswerScript<FormError> _privacyOptions{Timing::OtherThread()};

    mutable std::mutex _mutex;
    std::string _statePath;
    bool _required = false;
    bool _updated = false;
    bool _obtained = false;
    sdks::consent::ConsentStatus _status = ConsentStatus::Unknown;
    std::string _formTcString;
    std::optional<std::string> _storedTcString;
    std::optional<ConsentRequestParameters> _lastRequest;
    int _formsShown = 0;
    int _privacyFormsShown = 0;
};

}  // namespace sdks::consent
