#pragma once

#include "core/signals/ISignalProducer.h"

namespace Orvanta::Core::Signaling {

// A signal producer over one event. Sending calls the subscribers of that moment once per subscription, in
// subscription order, on the sender's thread; subscribing and unsubscribing are safe from any thread, sending
// belongs to the main thread. A failing subscriber stops the sending and the failure reaches the sender.
template <class TSignalData = void>
class ASignalProducer : public ISignalProducer<TSignalData> {
  public:
    engine::Event<const TSignalData&>& Signal() final { return _signal; }
    void SendSignal(const TSignalData& data) override { _signal.Invoke(data); }

  protected:
    ASignalProducer() = default;

  private:
    engine::Event<const TSignalData&> _signal;
};

template <>
class ASignalProducer<void> : public ISignalProducer<> {
  public:
    engine::Event<>& Signal() final { return _signal; }
    void SendSignal() override { _signal.Invoke(); }

  protected:
    ASignalProducer() = default;

  private:
    engine::Event<> _signal;
};

}  // namespace Orvanta::Core::Signaling
