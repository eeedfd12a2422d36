#pragma once

namespace Orvanta::Core::GameLifecycle::Gameplay::States {

// The marker of every dispose payload.
class IDisposeArgs {
  public:
    virtual ~IDisposeArgs() = default;
};

// The payload of the word levels' dispose state.
struct DisposeArgs : IDisposeArgs {};

// The payload of the word levels' lose state.
struct LoseArgs {};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay::States
