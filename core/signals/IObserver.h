#pragma once

namespace Orvanta::Core::Tools::Observing {

// An observer told to refresh its view with a value of type T; IObserver<> takes none.
template <class T = void>
class IObserver {
  public:
    virtual ~IObserver() = default;
    virtual void UpdateView(const T& type) = 0;
};

template <>
class IObserver<void> {
  public:
    virtual ~IObserver() = default;
    virtual void UpdateView() = 0;
};

}  // namespace Orvanta::Core::Tools::Observing
