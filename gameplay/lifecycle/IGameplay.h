#pragma once

#include "engine/event/Event.h"

namespace Orvanta::Core::GameLifecycle::Gameplay {

// What the state machine sees of a gameplay: the three ends of a level, and the two calls the states make.
class IGameplay {
  public:
    virtual ~IGameplay() = default;

    virtual engine::Event<>& Win() = 0;
    virtual engine::Event<>& Lose() = 0;
    virtual engine::Event<>& Exit() = 0;
    // The game-loop state's call once per level, once the game window is open.
    virtual void OnLoaded() = 0;
    // The dispose state's call at the end of every level.
    virtual void Reset() = 0;
};

}  // namespace Orvanta::Core::GameLifecycle::Gameplay
