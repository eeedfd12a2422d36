#pragma once

#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace Orvanta::Modules::Loader::UI {

// The splash screen the loader shows during the start-up.
class ASplashView : public engine::Component {
  public:
    // Makes the splash fully visible at once, without animation.
    virtual void ShowFast() = 0;
    // Fades the splash out; it is gone when the returned tween completes.
    virtual engine::Tween Hide() = 0;
};

}  // namespace Orvanta::Modules::Loader::UI
