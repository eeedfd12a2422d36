#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Orvanta::UI::Elements {

// A radial progress bar: a radially filled image, expected to fill clockwise from the top, with rounded caps
// at the start and at the moving end of the arc.
class RadialProgressBar : public engine::Component {
  public:
    void SetParts(engine::ui::CanvasGroup* canvasGroup, engine::ui::Image* progressImage,
                  engine::ui::Image* progressRoundStart, engine::ui::Image* progressRoundEnd);
    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    // The colour of the arc and both caps.
    void SetColor(engine::Color color);
    void SetProgress(float progress);
    // Exactly 0 hides the bar's object; anything else shows it with that progress.
    void SetProgressAndHideIfProgressZero(float progress);
    // Fills from 0 to the amount already set, over 0.5 s after 0.5 s, with the default ease. Not stored:
    // calling it twice runs two animations on the image.
    void StartFillingAnimation();

    // The end cap's local position for a progress: on the circle inside the image, 0 at the top, clockwise.
    engine::Vector3 CalcRoundEndPosition(float progress) const;

  private:
    void PlaceRoundEnd(float progress);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Image> _progressImage;
    engine::Ref<engine::ui::Image> _progressRoundStart;
    engine::Ref<engine::ui::Image> _progressRoundEnd;
};

}  // namespace Orvanta::UI::Elements
