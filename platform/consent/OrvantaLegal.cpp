#include "platform/consent/OrvantaLegal.h"

#include <utility>

#include "engine/loop/App.h"
#include "platform/consent/NoGdprPlatform.h"

namespace Orvanta::Legal {
namespace {

struct LegalState {
    std::shared_ptr<IErrorView> errorWindow;
    bool isConsentBlockFlow = false;
    std::function<std::int32_t()> cmpDays;
    std::function<void(bool)> gdprSuccessAccepted;
    std::function<void()> gdprShouldShow;
    std::shared_ptr<IGdprPlatformView> gdprWindow;
    std::string overrideGdprKey;
    std::shared_ptr<AGdprPlatform> gdprPlatform;
    engine::HandlerId acceptHandler = 0;
};

LegalState& State() {
    return engine::App::Current().Local<LegalState>();
}

// The end of the privacy-regulation step: the accepted callback runs once, then is forgotten.
void AfterGdprEnd() {
    if (auto accepted = std::exchange(State().gdprSuccessAccepted, nullptr))
        accepted(OrvantaLegal::GdprPlatform().IsGDPRAccepted());
}

void OnAcceptGdpr() {
    OrvantaLegal::GdprPlatform().OnGdprClickedAccept();
    LegalState& state = State();
    if (state.gdprWindow)
        state.gdprWindow->OnGdprWindowAccept().Remove(std::exchange(state.acceptHandler, 0));
    AfterGdprEnd();
}

// The gate's answer: without the window the step ends now; with it the step waits for the accept event.
void OnShouldShowGdpr(bool shouldShow) {
    if (!shouldShow) {
        AfterGdprEnd();
        return;
    }
    if (auto shouldShowCallback = std::exchange(State().gdprShouldShow, nullptr))
        shouldShowCallback();
}

}  // namespace

void OrvantaLegal::Initialize(std::shared_ptr<IGdprPlatformView> gdprWindow,
                              std::shared_ptr<IErrorView> errorWindow, bool isConsentBlockFlow,
                              std::function<std::int32_t()> cmpDays, std::string overrideGdprKey,
                              std::function<void()> onGdprShouldShow,
                              std::function<void(bool)> onGdprSuccessAccepted) {
    LegalState& state = State();
    state.errorWindow = std::move(errorWindow);
    state.cmpDays = std::move(cmpDays);
    state.isConsentBlockFlow = isConsentBlockFlow;
    state.gdprWindow = std::move(gdprWindow);
    if (state.gdprWindow)
        state.acceptHandler = state.gdprWindow->OnGdprWindowAccept().Add(&OnAcceptGdpr);
    state.gdprShouldShow = std::move(onGdprShouldShow);
    state.gdprSuccessAccepted = std::move(onGdprSuccessAccepted);
    state.overrideGdprKey = std::move(overrideGdprKey);
    GdprPlatform().RequestToCheckShouldShowGDPR(&OnShouldShowGdpr);
}

AGdprPlatform& OrvantaLegal::GdprPlatform() {
    LegalState& state = State();
    if (!state.gdprPlatform)
        state.gdprPlatform = std::make_shared<NoGdprPlatform>(state.overrideGdprKey);
    return *state.gdprPlatform;
}

void OrvantaLegal::UseGdprPlatform(std::shared_ptr<AGdprPlatform> gate) {
    State().gdprPlatform = std::move(gate);
}

}  // namespace Orvanta::Legal
