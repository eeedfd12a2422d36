#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/statemachine/AStateMachine.h"
#include "engine/log/Log.h"

namespace Client::Routing {

// The machine of a mode whose levels cannot be played yet: it has no states, and each start is logged and
// kept, so that a caller sees that the mode was asked for.
template <class TStartArgs>
class PendingGameplayMachine : public Orvanta::Core::StateMachine::AStateMachine<TStartArgs> {
  public:
    explicit PendingGameplayMachine(std::string modeName) : _modeName(std::move(modeName)) {}

    void Initialize() override {}
    void Leave() override {}
    void Start(TStartArgs startArgs) override {
        engine::Log::Info("[GameplayRouting] The " + _modeName + " mode cannot be played yet; start recorded");
        _starts.push_back(startArgs);
        Orvanta::Core::StateMachine::AStateMachine<TStartArgs>::Start(std::move(startArgs));
    }

    const std::vector<TStartArgs>& Starts() const { return _starts; }

  private:
    std::string _modeName;
    std::vector<TStartArgs> _starts;
};

}  // namespace Client::Routing
