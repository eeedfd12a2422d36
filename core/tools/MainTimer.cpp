#include "core/tools/MainTimer.h"

#include <algorithm>
#include <vector>

#include "core/tools/PersistentService.h"
#include "engine/loop/Time.h"

namespace Orvanta::Core::Tools {
namespace {

// Waiters by key, in the order they were stored.
class WaitCalls {
  public:
    bool Empty() const { return _calls.empty(); }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(_calls.size());
        for (const WaitCall& call : _calls)
            keys.push_back(call.Subject);
        return keys;
    }

    WaitCall* Find(std::string_view key) {
        auto found = std::ranges::find(_calls, key, &WaitCall::Subject);
        return found == _calls.end() ? nullptr : &*found;
    }

    void Remove(std::string_view key) {
        std::erase_if(_calls, [&](const WaitCall& c) { return c.Subject == key; });
    }

    void Put(WaitCall call) {
        Remove(call.Subject);
        _calls.push_back(std::move(call));
    }

  private:
    std::vector<WaitCall> _calls;
};

struct TimerState {
    engine::Ref<MainTimer> instance;
    engine::Event<> everySecondTime;
    engine::Event<> everyRealtimeSecondTime;
    engine::Event<> everyQuoterSecondTime;
    engine::Event<> everyRealtimeQuoterSecondTime;
    engine::Event<> onTick;
    std::vector<TimeCall> subscribes;
    WaitCalls waitCalls;
    WaitCalls waitRealtimeCalls;
};

TimerState& State() {
    return ServiceState<TimerState>();
}

void EnsureTimer() {
    MainTimer::Exists();
}

// Counts a periodic counter down and raises the event once for every period the elapsed time covered.
void CountDown(float& timer, float elapsed, float period, const engine::Event<>& event) {
    timer -= elapsed;
    while (timer < 0) {
        timer += period;
        event.Invoke();
    }
}

// Fires every subscription that is due, in list order, including those that callbacks add meanwhile.
void FireDueSubscriptions(std::vector<TimeCall>& subscribes, engine::DateTime now) {
    for (;;) {
        auto due = std::ranges::find_if(subscribes, [&](const TimeCall& c) { return c.CallTime < now; });
        if (due == subscribes.end())
            return;
        std::function<void()> call = std::move(due->Call);
        const std::string id = due->Id;
        MainTimer::Unsubscribe(id);
        if (call)
            call();
    }
}

// Counts down the waiters stored before the pass; one that a callback removes before its turn is skipped.
void CountDownWaiters(WaitCalls& waiters, float elapsed) {
    if (waiters.Empty())
        return;
    for (const std::string& key : waiters.Keys()) {
        WaitCall* waiter = waiters.Find(key);
        if (!waiter)
            continue;
        waiter->WaitLeft -= elapsed;
        if (waiter->WaitLeft > 0)
            continue;
        std::function<void()> call = std::move(waiter->Call);
        waiters.Remove(key);
        if (call)
            call();
    }
}

bool HasSubscription(std::string_view key) {
    return std::ranges::any_of(State().subscribes, [&](const TimeCall& c) { return c.Id == key; });
}

}  // namespace

ServiceEvent<> MainTimer::EverySecondTime() {
    return {State().everySecondTime, &EnsureTimer};
}
ServiceEvent<> MainTimer::EveryRealtimeSecondTime() {
    return {State().everyRealtimeSecondTime, &EnsureTimer};
}
ServiceEvent<> MainTimer::EveryQuoterSecondTime() {
    return {State().everyQuoterSecondTime, &EnsureTimer};
}
ServiceEvent<> MainTimer::EveryRealtimeQuoterSecondTime() {
    return {State().everyRealtimeQuoterSecondTime, &EnsureTimer};
}
ServiceEvent<> MainTimer::OnTick() {
    return {State().onTick, &EnsureTimer};
}

void MainTimer::Ensure() {
    ReInitialize();
}

bool MainTimer::Exists() {
    if (!State().instance)
        ReInitialize();
    return true;
}

void MainTimer::ReInitialize() {
    TimerState& state = State();
    if (state.instance)
        return;
    state.instance = CreatePersistentComponent<MainTimer>("MainTimer");
    state.instance->_timerOneSecond = 1.0f;
}

void MainTimer::WaitAndCall(std::string_view key, float wait, std::function<void()> callback) {
    Exists();
    State().waitCalls.Put({std::move(callback), wait, std::string(key)});
}

void MainTimer::RemoveWaiter(std::string_view key) {
    State().waitCalls.Remove(key);
}

void MainTimer::WaitRealtimeAndCall(std::string_view key, float wait, std::function<void()> callback) {
    Exists();
    State().waitRealtimeCalls.Put({std::move(callback), wait, std::string(key)});
}

void MainTimer::RemoveRealtimeWaiter(std::string_view key) {
    State().waitRealtimeCalls.Remove(key);
}

void MainTimer::Subscribe(std::string_view key, std::function<void()> action, engine::DateTime dateTime) {
    Exists();
    if (HasSubscription(key))
        Unsubscribe(key);
    State().subscribes.push_back({std::move(action), dateTime, std::string(key)});
}

bool MainTimer::SubscribeNew(std::string_view key, std::function<void()> action, engine::DateTime dateTime) {
    Exists();
    if (HasSubscription(key))
        return false;
    Subscribe(key, std::move(action), dateTime);
    return true;
}

bool MainTimer::Unsubscribe(std::string_view key) {
    return std::erase_if(State().subscribes, [&](const TimeCall& c) { return c.Id == key; }) > 0;
}

bool MainTimer::ExistSubscription(std::string_view key) {
    return HasSubscription(key);
}

void MainTimer::Update() {
    TimerState& state = State();
    const float scaled = engine::Time::DeltaTime();
    const float real = engine::Time::UnscaledDeltaTime();
    const engine::DateTime now = engine::DateTime::Now();

    CountDown(_timerOneSecond, scaled, 1.0f, state.everySecondTime);
    CountDown(_timerRealOneSecond, real, 1.0f, state.everyRealtimeSecondTime);
    CountDown(_timerQuoterSecond, scaled, 0.25f, state.everyQuoterSecondTime);
    CountDown(_timerRealQuoterSecond, real, 0.25f, state.everyRealtimeQuoterSecondTime);
    state.onTick.Invoke();
    FireDueSubscriptions(state.subscribes, now);
    CountDownWaiters(state.waitCalls, scaled);
    CountDownWaiters(state.waitRealtimeCalls, real);
}

}  // namespace Orvanta::Core::Tools
