#pragma once

#include "core/signals/IObserver.h"
#include "core/signals/ObserverList.h"

namespace Orvanta::Core::Tools::Observing {

// An object that keeps a list of observers and tells each to refresh its view with a value of type T.
template <class T = void>
class AObservable : public detail::ObserverList<IObserver<T>> {
  public:
    virtual void UpdateObservers(const T& value) {
        this->ForEachObserver([&](IObserver<T>& observer) { observer.UpdateView(value); });
    }

  protected:
    AObservable() = default;
};

// An object that keeps a list of observers and tells each to refresh its view.
template <>
class AObservable<void> : public detail::ObserverList<IObserver<>> {
  protected:
    AObservable() = default;

    virtual void UpdateObservers() {
        ForEachObserver([](IObserver<>& observer) { observer.UpdateView(); });
    }
};

}  // namespace Orvanta::Core::Tools::Observing
