#pragma once

#include "engine/event/Event.h"

namespace Orvanta::Core::Signaling {

// An application-wide signal carrying data of type TSignalData, sent by one part of the program and followed
// by others that do not know the sender. ISignalProducer<> carries no data.
template <class TSignalData = void>
class ISignalProducer {
  public:
    virtual ~ISignalProducer() = default;
    virtual engine::Event<const TSignalData&>& Signal() = 0;
    virtual void SendSignal(const TSignalData& data) = 0;
};

template <>
class ISignalProducer<void> {
  public:
    virtual ~ISignalProducer() = default;
    virtual engine::Event<>& Signal() = 0;
    virtual void SendSignal() = 0;
};

}  // namespace Orvanta::Core::Signaling
