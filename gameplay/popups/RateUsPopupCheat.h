#pragma once

#include "engine/event/Event.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Game {

// A developer tool window for the rating prompt: it tells once that it was destroyed.
class RateUsPopupCheat : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    engine::Event<>& OnDestroyed() { return _onDestroyed; }

  protected:
    void OnDestroy() override;

  private:
    engine::Event<> _onDestroyed;
};

}  // namespace Client::Game
