/*
 * Checks how signal producers deliver to their subscribers: order, repeated subscriptions, data,
 * and what happens when a subscriber leaves or throws during a sending. Some tests go through the
 * ISignalProducer interface, as a part that doesn't know the concrete producer would.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/ASignalProducer.h"
#include "core/signals/BaseSignalProducers.h"

namespace Orvanta::Core::Signaling {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnSignal() { log->push_back(name); }
    void OnData(const std::string& data) { log->push_back(name + ":" + data); }
};

class WordSignalProducer : public ASignalProducer<std::string> {};

TEST(SignalProducerTest, SendsToEachSubscriptionInOrder) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    Base::LevelCompletedSignalProducer producer;
    ISignalProducer<>& signal = producer;
    signal.SendSignal();  // nobody listens: nothing happens

    signal.Signal().Add(&a, &Listener::OnSignal);
    signal.Signal().Add(&b, &Listener::OnSignal);
    // A second subscription of the same handler is kept as its own entry, so one sending calls it
    // twice.
    signal.Signal().Add(&a, &Listener::OnSignal);
    signal.SendSignal();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    log.clear();
    // Takes away the last of the equal subscriptions: a, b, a becomes a, b. ObserverList differs
    // here, as it removes the first match.
    EXPECT_TRUE(signal.Signal().Remove(&a, &Listener::OnSignal));
    signal.SendSignal();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    Listener stranger{&log, "stranger"};
    EXPECT_FALSE(signal.Signal().Remove(&stranger, &Listener::OnSignal));
}

TEST(SignalProducerTest, CarriesItsData) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    WordSignalProducer producer;
    ISignalProducer<std::string>& signal = producer;
    signal.Signal().Add(&a, &Listener::OnData);
    signal.SendSignal("HELLO");
    EXPECT_EQ(log, (std::vector<std::string>{"a:HELLO"}));
}

TEST(SignalProducerTest, SubscriberLeavingDuringASendingIsStillCalledByIt) {
    Base::LevelStartedSignalProducer producer;
    int calls = 0;
    // The key gives the lambda an identity, so that it can be removed from inside its own call.
    engine::HandlerKey self(&calls);
    producer.Signal().Add(self, [&] {
        ++calls;
        producer.Signal().Remove(self);
    });
    producer.SendSignal();
    // The handler removed itself during the first sending, so this one finds no subscriber and the
    // count stays at 1.
    producer.SendSignal();
    EXPECT_EQ(calls, 1);
}

TEST(SignalProducerTest, FailingSubscriberStopsTheSending) {
    Base::MainMenuOpenedSignalProducer producer;
    int later = 0;
    producer.Signal().Add([] { throw std::runtime_error("subscriber failed"); });
    // Subscribed after the failing handler, so it would run second; a count of 0 proves the
    // sending stopped.
    producer.Signal().Add([&] { ++later; });
    EXPECT_THROW(producer.SendSignal(), std::runtime_error);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace Orvanta::Core::Signaling
