/*
 * Runs the privacy step and then hands over to the consent platform, with both sharing one
 * LegalState per App. The longest Initialize overload stores its extra values and calls the next
 * shorter one, down to the one that asks the gate. The gate's answer arrives in OnShouldShowGdpr,
 * which either ends the step or leaves it to the window's accept event; both ways lead through
 * AfterGdprEnd to PrepareConsent. The default gate and the default consent platform are each built
 * from what the state holds at their first use, so their values must be stored before that.
 */
#include "platform/consent/OrvantaLegal.h"

#include <utility>

#include "core/container/InstantiateManager.h"
#include "core/tools/PersistentService.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "platform/consent/GoogleConsentPlatform.h"
#include "platform/consent/NoGdprPlatform.h"

namespace Orvanta::Legal {
namespace {

struct LegalState {
    engine::Event<bool> onConsentRegionChanged;
    engine::Event<> onConsentFormLoaded;
    engine::Event<> onConsentFormShown;
    engine::Event<> onConsentFormClosed;
    std::shared_ptr<AConsentPlatform> consentPlatform;
    std::shared_ptr<IErrorView> errorWindow;
    bool isConsentBlockFlow = false;
    std::function<std::int32_t()> cmpDays;
    std::function<void(bool)> gdprSuccessAccepted;
    std::function<void()> gdprShouldShow;
    std::shared_ptr<IGdprPlatformView> gdprWindow;
    std::string overrideGdprKey;
    std::shared_ptr<AGdprPlatform> gdprPlatform;
    engine::Ref<Legal::IdfaHelper> idfaHelper;
    // Id under which OnAcceptGdpr was added to the window's accept event, kept so that an accept
    // can take the handler off again.
    engine::HandlerId acceptHandler = 0;
};

LegalState& State() {
    return engine::App::Current().Local<LegalState>();
}

// The end of the privacy-regulation step: the accepted callback runs once, then consent is prepared.
void AfterGdprEnd() {
    // The callback is moved out of the state before it runs, so a second end of the step finds
    // none and reports nothing.
    if (auto accepted = std::exchange(State().gdprSuccessAccepted, nullptr))
        accepted(OrvantaLegal::GdprPlatform().IsGDPRAccepted());
    OrvantaLegal::PrepareConsent();
}

void OnAcceptGdpr() {
    // Must come before AfterGdprEnd, which reads IsGDPRAccepted: a gate that stores the acceptance
    // here, as DefaultGdprPlatform does, is then reported as true.
    OrvantaLegal::GdprPlatform().OnGdprClickedAccept();
    LegalState& state = State();
    if (state.gdprWindow)
        state.gdprWindow->OnGdprWindowAccept().Remove(std::exchange(state.acceptHandler, 0));
    AfterGdprEnd();
}

// The gate's answer: without the window the step ends now; with it the step waits for the accept event.
void OnShouldShowGdpr(bool shouldShow) {
    // NoGdprPlatform answers within the request, so with it the accepted callback and
    // PrepareConsent have both run before Initialize returns.
    if (!shouldShow) {
        AfterGdprEnd();
        return;
    }
    // The accepted callback stays in the state, where the later accept finds it.
    if (auto shouldShowCallback = std::exchange(State().gdprShouldShow, nullptr))
        shouldShowCallback();
}

}  // namespace

engine::Event<bool>& OrvantaLegal::OnConsentRegionChanged() {
    return State().onConsentRegionChanged;
}

engine::Event<>& OrvantaLegal::OnConsentFormLoaded() {
    return State().onConsentFormLoaded;
}

engine::Event<>& OrvantaLegal::OnConsentFormShown() {
    return State().onConsentFormShown;
}

engine::Event<>& OrvantaLegal::OnConsentFormClosed() {
    return State().onConsentFormClosed;
}

void OrvantaLegal::Initialize(std::string overrideGdprKey, std::function<void()> onGdprShouldShow,
                              std::function<void(bool)> onGdprSuccessAccepted) {
    LegalState& state = State();
    // All three values are stored before the gate is asked, because GdprPlatform() may build the
    // gate from the key and the gate may answer within the call.
    state.gdprShouldShow = std::move(onGdprShouldShow);
    state.gdprSuccessAccepted = std::move(onGdprSuccessAccepted);
    state.overrideGdprKey = std::move(overrideGdprKey);
    GdprPlatform().RequestToCheckShouldShowGDPR(&OnShouldShowGdpr);
}

void OrvantaLegal::Initialize(std::shared_ptr<IGdprPlatformView> gdprWindow, std::string overrideGdprKey,
                              std::function<void()> onGdprShouldShow,
                              std::function<void(bool)> onGdprSuccessAccepted) {
    LegalState& state = State();
    state.gdprWindow = std::move(gdprWindow);
    // Subscribed before the gate is asked, so an accept raised as early as onGdprShouldShow is
    // still received.
    if (state.gdprWindow)
        state.acceptHandler = state.gdprWindow->OnGdprWindowAccept().Add(&OnAcceptGdpr);
    Initialize(std::move(overrideGdprKey), std::move(onGdprShouldShow), std::move(onGdprSuccessAccepted));
}

void OrvantaLegal::Initialize(std::shared_ptr<IGdprPlatformView> gdprWindow,
                              std::shared_ptr<IErrorView> errorWindow, bool isConsentBlockFlow,
                              std::function<std::int32_t()> cmpDays, std::string overrideGdprKey,
                              std::function<void()> onGdprShouldShow,
                              std::function<void(bool)> onGdprSuccessAccepted) {
    LegalState& state = State();
    // Stored before the call below, which can end the privacy step at once and so build the
    // consent platform from these three values.
    state.errorWindow = std::move(errorWindow);
    state.cmpDays = std::move(cmpDays);
    state.isConsentBlockFlow = isConsentBlockFlow;
    Initialize(std::move(gdprWindow), std::move(overrideGdprKey), std::move(onGdprShouldShow),
               std::move(onGdprSuccessAccepted));
}

AConsentPlatform& OrvantaLegal::ConsentPlatform() {
    LegalState& state = State();
    // A platform made earlier or set through UseConsentPlatform is returned as it is; only one
    // made here is injected.
    if (state.consentPlatform)
        return *state.consentPlatform;
    auto platform =
        std::make_shared<GoogleConsentPlatform>(state.errorWindow, state.isConsentBlockFlow, state.cmpDays);
    // Stored before the injection, so the same platform is kept and returned later even when there
    // is no container or the injection fails.
    state.consentPlatform = platform;
    using Core::Container::InstantiateManager;
    if (!InstantiateManager::HasInstance()) {
        engine::Log::Warning(
            "[Consent] No container to inject the consent platform: advertising is not started");
        return *platform;
    }
    try {
        InstantiateManager::Inject(*platform);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Consent] The consent platform has no ads controller: ") + e.what());
    }
    return *platform;
}

AGdprPlatform& OrvantaLegal::GdprPlatform() {
    LegalState& state = State();
    // The default gate is built over the key held at this moment; a key given to Initialize after
    // that does not reach it.
    if (!state.gdprPlatform)
        state.gdprPlatform = std::make_shared<NoGdprPlatform>(state.overrideGdprKey);
    return *state.gdprPlatform;
}

bool OrvantaLegal::IsConsentNeed() {
    return ConsentPlatform().IsConsentNeed();
}

bool OrvantaLegal::IsConsentRegion() {
    return ConsentPlatform().IsConsentRegion();
}

void OrvantaLegal::PrepareConsent() {
    LegalState& state = State();
    AConsentPlatform& platform = ConsentPlatform();
    // The handlers are handed over before the platform's own PrepareConsent, which may already
    // raise them. They are copies, so a handler added later is reached only after another
    // PrepareConsent.
    platform.OnConsentRegionChanged = state.onConsentRegionChanged.Delegate();
    platform.OnConsentFormLoaded = state.onConsentFormLoaded.Delegate();
    platform.OnConsentFormShown = state.onConsentFormShown.Delegate();
    platform.OnConsentFormClosed = state.onConsentFormClosed.Delegate();
    platform.PrepareConsent();
}

void OrvantaLegal::ShowConsent(std::function<void(bool)> onSuccess) {
    ConsentPlatform().ShowConsent(std::move(onSuccess));
}

void OrvantaLegal::ShowConsentFromSettings(std::function<void(bool)> onSuccess) {
    ConsentPlatform().ShowConsentFromSettings(std::move(onSuccess));
}

Legal::IdfaHelper& OrvantaLegal::IdfaHelper() {
    LegalState& state = State();
    if (!state.idfaHelper)
        state.idfaHelper = Core::Tools::CreatePersistentComponent<Legal::IdfaHelper>("IdfaHelper");
    return *state.idfaHelper;
}

engine::Event<>& OrvantaLegal::OnIdfaRequested() {
    // Makes sure the scene object exists before a caller subscribes; the event itself does not
    // need it.
    IdfaHelper();
    return Legal::IdfaHelper::OnIdfaRequested();
}

// The state gives up its share of the previous gate, so a reference taken from GdprPlatform() must
// not be kept across this call. With null, the next use makes a default gate again.
void OrvantaLegal::UseGdprPlatform(std::shared_ptr<AGdprPlatform> gate) {
    State().gdprPlatform = std::move(gate);
}

// Call this before Initialize, which may prepare consent at once. The given platform is not
// injected here, so it must already have whatever ads controller it needs.
void OrvantaLegal::UseConsentPlatform(std::shared_ptr<AConsentPlatform> platform) {
    State().consentPlatform = std::move(platform);
}

}  // namespace Orvanta::Legal
