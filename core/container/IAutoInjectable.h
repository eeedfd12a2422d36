#pragma once

namespace Orvanta::Core::Container {

// Marks a component that wants to be injected when an object containing it is made or injected through
// InstantiateManager with a component.
class IAutoInjectable {
  public:
    virtual ~IAutoInjectable() = default;
};

}  // namespace Orvanta::Core::Container
