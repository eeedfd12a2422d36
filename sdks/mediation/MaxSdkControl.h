#pragma once

#include "sdks/mediation/MaxSdk.h"

namespace sdks::mediation {

// The test control of the mediation SDK's consent calls, one per App.
class MaxSdkControl {
  public:
    static MaxSdkControl& Current();

    // Not yet initialised: the SDK answers when the test calls FinishInitializing.
    void SetInitializing() { _initialized = false; }
    void FinishInitializing();
    void SetGeography(MaxSdk::UserGeography geography) { _geography = geography; }
    void SetUserConsentSet(bool set) { _userConsentSet = set; }
    int CmpFormsShown() const { return _cmpFormsShown; }

  private:
    friend class MaxSdk;

    bool _initialized = true;
    MaxSdk::UserGeography _geography = MaxSdk::UserGeography::Other;
    bool _userConsentSet = false;
    int _cmpFormsShown = 0;
    engine::Event<> _initializedEvent;
};

}  // namespace sdks::mediation
