#pragma once

#include "engine/math/Vector.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "tutorials/module/TutorialFinger.h"

namespace Client::UI::Tutor {

// The tutorial window's pointing finger. Mirrored (turned about the vertical axis) it points and bobs to the
// lower left, else to the lower right.
class ClientTutorialFinger : public Orvanta::Tutorials::UI::CanvasElements::TutorialFinger {
  public:
    using TutorialFinger::TutorialFinger;

    void SetPosition(engine::Vector3 worldPosition, bool rotate);
    bool IsRotated() const { return _isRotated; }
    // From where it stands, distance right (left when mirrored) and down at depth 0, and back, over and over.
    engine::Task<> ActivateMoveAnimation(float duration, engine::CancellationToken token, float distance);

  private:
    bool _isRotated = false;
};

}  // namespace Client::UI::Tutor
