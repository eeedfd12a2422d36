#pragma once

#include "engine/tween/Tween.h"

namespace Client::Widgets {

// A widget that a screen brings in with the others when it opens: first put into its hidden start pose, then
// brought in by the tween it returns (unstarted; the screen joins it into its own show sequence).
class IAppearable {
  public:
    virtual ~IAppearable() = default;

    virtual engine::Tween GetAppearTween(float duration, float delay) = 0;
    virtual void PrepareForAppearAnimation() = 0;
};

}  // namespace Client::Widgets
