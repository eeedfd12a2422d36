#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Client::Scripts::Tutorials {

// The shadow over the hint button: its images shown at v times the alpha each had when first used.
class TutorShadowController {
  public:
    TutorShadowController() = default;
    explicit TutorShadowController(std::vector<engine::ui::Graphic*> images);

    // Stops a running tween; then at once or over the duration to 1 (visible) or 0.
    void SetVisible(bool visible, bool doAnim, float duration);
    void SetVisibility(float v);
    float Visibility() const { return _visibility; }

  private:
    void RecordAlphas();

    std::vector<engine::Ref<engine::ui::Graphic>> _images;
    std::vector<float> _defaultAlphas;
    engine::TweenHandle _tween;
    float _visibility = 1;
};

// The shadow over the tutorial window's hint button, as a scene object (the window's HintShadow).
class TutorShadow : public engine::Component {
  public:
    TutorShadow() = default;
    explicit TutorShadow(std::vector<engine::ui::Graphic*> images) : _controller(std::move(images)) {}

    TutorShadowController& Controller() { return _controller; }

  private:
    TutorShadowController _controller;
};

}  // namespace Client::Scripts::Tutorials
