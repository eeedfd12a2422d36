#pragma once

#include "engine/object/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Client::Animations {

// A celebration a pop-up starts when it has shown and does not wait for: it plays, hides itself and ends
// its task; cancelling the token stops it where it stands.
class ACelebrationAnimation : public engine::Component {
  public:
    virtual engine::Task<> ShowAsync(engine::CancellationToken token) = 0;

  protected:
    ACelebrationAnimation() = default;
    ACelebrationAnimation(const ACelebrationAnimation&) = default;
};

}  // namespace Client::Animations
