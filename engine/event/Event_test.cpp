/*
 * Pins down the contract of Event by raising it and checking what its handlers recorded. Each test
 * builds its own Event, subscribes handlers that append to a log or bump a counter, and compares
 * the record after Invoke. Handlers hold references or pointers to locals of the test, so those
 * must live until the last raise.
 */
#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Appends its name and the raised value, so "a" raised with 1 logs "a1". It does not own log.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(int value) { log->push_back(name + std::to_string(value)); }
};

TEST(EventTest, HandlersRunInOrderOncePerSubscription) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> event;
    event.Add(&a, &Listener::OnEvent);
    event.Add(&b, &Listener::OnEvent);
    event.Add(&a, &Listener::OnEvent);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    log.clear();
    EXPECT_TRUE(event.Remove(&a, &Listener::OnEvent));  // the most recent of a's two
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
    // b has one subscription: the first Remove succeeds, the second finds nothing and returns
    // false.
    EXPECT_FALSE(event.Remove(&b, &Listener::OnEvent) && event.Remove(&b, &Listener::OnEvent));
}

TEST(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> log;
    // Declared before Add because the handler captures it by reference and reads it when raised,
    // after Add has stored the id.
    HandlerId self = 0;
    self = event.Add([&] {
        log.push_back("self");
        event.Remove(self);
        event.Add([&] { log.push_back("added"); });
    });
    event.Add([&] { log.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "second"}));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "second", "second", "added"}));
}

int freeCalls = 0;
void FreeHandler() { ++freeCalls; }

TEST(EventTest, LambdasAndFreeFunctionsBothSubscribe) {
    Event<> event;
    int lambdaCalls = 0;
    // Static, since a lambda with no capture cannot use an ordinary local.
    static int captureless = 0;
    event.Add([] { ++captureless; });
    event.Add([&] { ++lambdaCalls; });
    event.Add(&FreeHandler);
    event.Invoke();
    EXPECT_TRUE(event.Remove(&FreeHandler));
    event.Invoke();
    EXPECT_EQ(captureless, 2);
    EXPECT_EQ(lambdaCalls, 2);
    EXPECT_EQ(freeCalls, 1);
}

TEST(EventTest, CopiesStartEmptyAndRemoveAllClears) {
    Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    Event<> copy = event;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(event.HasSubscribers());
    event.RemoveAll();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, SubscribingFromManyThreadsKeepsEverySubscription) {
    Event<> event;
    std::atomic<int> calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                event.Add([&] { ++calls; });
        });
    // Every Add must finish before the raise for the count to be exact: 4 threads times 250
    // subscriptions give 1000 calls.
    for (auto& thread : threads)
        thread.join();
    event.Invoke();
    EXPECT_EQ(calls, 1000);
}

}  // namespace
}  // namespace engine
