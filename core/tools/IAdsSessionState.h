#pragma once

namespace Orvanta::Core::Tools {

// What the session tracking reads of the ads controller: whether the application was hidden by a full-screen
// advertisement. The ads subsystem's controller implements it.
class IAdsSessionState {
  public:
    virtual ~IAdsSessionState() = default;
    // True once the controller has finished its own initialisation.
    virtual bool IsInternalInitialized() const = 0;
    // True from the moment a full-screen advertisement starts showing until its completion callback.
    virtual bool IsHideApplicationByAds() const = 0;
};

}  // namespace Orvanta::Core::Tools
