#pragma once

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace Orvanta::UI::Elements {

// A horizontal progress bar: a horizontally filled image with rounded caps at the start and at the moving end
// of the fill. The caps show only while there is progress. The image is expected to fill from its left edge.
class ProgressBar : public engine::Component {
  public:
    void SetParts(engine::ui::Image* progressImage, engine::ui::Image* backgroundImage,
                  engine::ui::Image* startCircle, engine::ui::Image* endCircle);

    void SetProgress(float progress);
    // Fills from startFillAmount to finishProgress, or, when finishProgress is 0, to the amount already set,
    // over duration seconds after delay, with the default ease. The caps appear when the fill starts moving.
    // Ends when the animation ends; cancelling the token stops it.
    engine::Task<> StartFillingAnimationAsync(engine::CancellationToken token, float startFillAmount = 0,
                                              float finishProgress = 0, float duration = 0.5f,
                                              float delay = 0);
    // Raised with the fill amount at every step of the filling animation.
    engine::Event<float>& UpdateProgressBar() { return _updateProgressBar; }

    // The end cap's x for a progress: the image's width times the progress, at least 0.
    float CalcEndX(float progress) const;

  private:
    void SetCapsActive(bool active);

    engine::Ref<engine::ui::Image> _progressImage;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Ref<engine::ui::Image> _startCircle;
    engine::Ref<engine::ui::Image> _endCircle;
    engine::Event<float> _updateProgressBar;
};

}  // namespace Orvanta::UI::Elements
