/*
 * Keeps one state per supported ad type and routes the marks to it. Each mark wraps an AdState
 * call in a small function, and Change looks up the type and queues that function for the main
 * thread. Reads, the expiration time and the request delay go straight to the state on the calling
 * thread.
 */
#include "ads/engine/state/AdStateService.h"

#include <utility>

#include "core/tools/EngineMainThreadDispatcher.h"

namespace Orvanta::AdsEngine {

using Core::Tools::EngineMainThreadDispatcher;

AdStateService::AdStateService(const std::vector<AdType>& supportedTypes) {
    // A type listed twice still gets one state. No entry is added or removed after this loop,
    // which keeps the pointers given out by GetState steady.
    for (AdType type : supportedTypes)
        _states.try_emplace(type);
    _initStarted = true;
}

AdState* AdStateService::GetState(AdType type) {
    auto found = _states.find(type);
    return found == _states.end() ? nullptr : &found->second;
}

const AdState* AdStateService::Find(AdType type) const {
    auto found = _states.find(type);
    return found == _states.end() ? nullptr : &found->second;
}

bool AdStateService::IsLoaded(AdType type) const {
    const AdState* state = Find(type);
    return state && state->IsLoaded();
}

bool AdStateService::IsShowing(AdType type) const {
    const AdState* state = Find(type);
    return state && (state->Status() == AdStatus::Shown || state->Status() == AdStatus::Showing);
}

bool AdStateService::IsLoading(AdType type) const {
    const AdState* state = Find(type);
    return state && state->IsLoading();
}

void AdStateService::SetLoading(AdType type, bool loading) {
    Change(type, [loading](AdState& state) { state.SetIsLoading(loading); });
}

void AdStateService::Change(AdType type, std::function<void(AdState&)> change) {
    AdState* state = GetState(type);
    if (!state)
        return;
    // The raw pointer can wait in the queue because map entries don't move. Off the main thread
    // the state is unchanged when this returns.
    EngineMainThreadDispatcher::Instance().Enqueue([state, change = std::move(change)] { change(*state); });
}

void AdStateService::MarkStartShow(AdType type, std::function<void()> closeCallback,
                                   std::function<void()> rewardedCallback) {
    // Mutable so that the stored callbacks can be moved on rather than copied; the function is
    // therefore good for one run.
    Change(type, [close = std::move(closeCallback), reward = std::move(rewardedCallback)](
                     AdState& state) mutable { state.MarkStartShow(std::move(close), std::move(reward)); });
}

void AdStateService::MarkLoaded(AdType type) {
    Change(type, [](AdState& state) { state.MarkLoaded(); });
}

void AdStateService::MarkLoadFailed(AdType type) {
    Change(type, [](AdState& state) { state.MarkLoadFailed(); });
}

void AdStateService::MarkShown(AdType type) {
    Change(type, [](AdState& state) { state.MarkShown(); });
}

void AdStateService::MarkShowFailed(AdType type) {
    Change(type, [](AdState& state) { state.MarkShowFailed(); });
}

void AdStateService::MarkClosed(AdType type) {
    Change(type, [](AdState& state) { state.MarkClosed(); });
}

void AdStateService::MarkRewarded(AdType type) {
    Change(type, [](AdState& state) { state.MarkRewarded(); });
}

void AdStateService::MarkExpired(AdType type) {
    Change(type, [](AdState& state) { state.MarkExpired(); });
}

void AdStateService::SetExpirationTime(AdType type, std::int32_t seconds) {
    // Written before the call returns, so a clock started next reads the new time.
    if (AdState* state = GetState(type))
        state->SetExpireTime(seconds);
}

std::int32_t AdStateService::GetExpirationTime(AdType type) const {
    const AdState* state = Find(type);
    return state ? state->ExpirationTime() : 0;
}

std::int32_t AdStateService::GetRequestDelay(AdType type) {
    // Not a plain getter: the read moves the ladder, so ask once per planned load.
    AdState* state = GetState(type);
    return state ? state->RequestDelay() : 10;
}

}  // namespace Orvanta::AdsEngine
