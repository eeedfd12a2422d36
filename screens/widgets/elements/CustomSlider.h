#pragma once

#include "engine/math/Color.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace Client::Widgets {

// A progress bar with three dots: the start dot lights once there is progress, the middle dot rides the end
// of the fill, the end dot lights when the bar is full. Values are clamped to 0..1 when animated.
class CustomSlider : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Image> leftPoint;
    engine::Ref<engine::ui::Image> middlePoint;
    engine::Ref<engine::ui::Image> rightPoint;
    engine::Color activeColor{0, 1, 0, 1};
    engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    float duration = 0.5f;

    void SetProgress(float targetValue);
    // Two frames later, SetProgress.
    engine::Task<> SetProgressAsync(float progress, engine::CancellationToken token);
    // Animates the fill and the middle dot from currentValue to targetValue.
    engine::Task<> SetProgressAsync(float currentValue, float targetValue, engine::CancellationToken token);

  protected:
    void OnDestroy() override { _sequence.Kill(); }

  private:
    void UpdateFill(float value);
    float EndX(float value) const;

    engine::Sequence _sequence;
};

}  // namespace Client::Widgets
