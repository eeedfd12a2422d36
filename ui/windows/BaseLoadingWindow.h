#pragma once

#include "engine/object/Object.h"
#include "ui/elements/LoaderAnimation.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"

namespace Orvanta::UI {

// The base of loading windows: a fading window whose spinner runs from the end of its show to the end of its
// hide.
class BaseLoadingWindow : public BaseWindowAnimatedAlpha {
  public:
    void SetLoaderAnimation(Elements::LoaderAnimation* loaderAnimation) {
        _loaderAnimation = loaderAnimation;
    }

    void OnShowed() override;
    void OnHided() override;

  private:
    engine::Ref<Elements::LoaderAnimation> _loaderAnimation;
};

}  // namespace Orvanta::UI
