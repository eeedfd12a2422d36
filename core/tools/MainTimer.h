#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/tools/ServiceEvent.h"
#include "engine/object/Component.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Core::Tools {

// One date-time subscription: Call runs once the local clock has passed CallTime.
struct TimeCall {
    std::function<void()> Call;
    engine::DateTime CallTime;
    std::string Id;
};

// One keyed delay: Call runs once WaitLeft seconds have passed.
struct WaitCall {
    std::function<void()> Call;
    float WaitLeft = 0;
    std::string Subject;
};

// The clock the game ticks on: periodic events every second and every quarter second, in scaled game time and
// in real time, a per-frame event, keyed delays (scaled or real time) and keyed date-time subscriptions.
//
// A static facade over the current App's state, run by one persistent component named "MainTimer" that the
// first use creates. Each frame, in order: the four periodic counters (a long frame raises an event once per
// period it covers), OnTick, the due date-time subscriptions in insertion order, the scaled waiters, the
// real-time waiters. A subscription or waiter is removed before its callback runs. A failing handler ends the
// frame's pass there; the rest runs in the next frame. With the time scale at 0 the scaled events and waiters
// stand still. Waiters and subscriptions belong to the main thread; event handlers may be added and removed
// from any thread.
class MainTimer : public engine::Component {
  public:
    // Key of the waiter that delays the start of an interstitial advertisement.
    static constexpr std::string_view WAITER_START_INTER = "inter_start";
    // A waiter key kept for the game.
    static constexpr std::string_view WAITER_INTERNET_CHECKER = "internet_checker";

    static ServiceEvent<> EverySecondTime();
    static ServiceEvent<> EveryRealtimeSecondTime();
    static ServiceEvent<> EveryQuoterSecondTime();
    static ServiceEvent<> EveryRealtimeQuoterSecondTime();
    static ServiceEvent<> OnTick();

    static void Ensure();
    // Makes the timer if it is missing; always true.
    static bool Exists();
    // Makes the timer if it is missing (an engine-destroyed one counts as missing); its scaled one-second
    // counter starts at a full second, the other counters at 0.
    static void ReInitialize();

    // Calls back after `wait` seconds of scaled time, replacing a waiter of the same key. A wait of 0 or less
    // fires in the next frame.
    static void WaitAndCall(std::string_view key, float wait, std::function<void()> callback);
    static void RemoveWaiter(std::string_view key);
    static void WaitRealtimeAndCall(std::string_view key, float wait, std::function<void()> callback);
    static void RemoveRealtimeWaiter(std::string_view key);

    // Calls back in the first frame whose local time is later than dateTime (a local time); replaces the
    // subscription of the same key and puts it last.
    static void Subscribe(std::string_view key, std::function<void()> action, engine::DateTime dateTime);
    // Subscribe unless the key is in use; false (and no change) when it is.
    static bool SubscribeNew(std::string_view key, std::function<void()> action, engine::DateTime dateTime);
    static bool Unsubscribe(std::string_view key);
    // Does not create the timer.
    static bool ExistSubscription(std::string_view key);

  protected:
    void Update() override;

  private:
    float _timerOneSecond = 0;
    float _timerRealOneSecond = 0;
    float _timerQuoterSecond = 0;
    float _timerRealQuoterSecond = 0;
};

}  // namespace Orvanta::Core::Tools
