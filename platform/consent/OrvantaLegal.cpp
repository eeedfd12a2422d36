#include "platform/consent/OrvantaLegal.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"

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
    engine::HandlerId acceptHandler = 0;
};

LegalState& State() {
    return engine::App::Current().Local<LegalState>();
}

// The end of the privacy-regulation step: the accepted callback runs once, then is forgotten.
void AfterGdprEnd() {
    LegalState& state = State();
    if (auto accepted = std::exchange(state.gdprSuccessAccepted, nullptr))
        accepted(engine::PlayerPrefs::GetInt(state.overrideGdprKey, 0) == 1);
}

void OnAcceptGdpr() {
    LegalState& state = State();
    if (state.gdprWindow)
        state.gdprWindow->OnGdprWindowAccept().Remove(std::exchange(state.acceptHandler, 0));
    AfterGdprEnd();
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
    // The gate of this build never asks for the window: the step ends at once.
    AfterGdprEnd();
}

}  // namespace Orvanta::Legal
