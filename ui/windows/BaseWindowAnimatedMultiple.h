#pragma once

#include <optional>

#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/windows/AnimationWindowType.h"
#include "ui/windows/BaseWindowSliding.h"

namespace Orvanta::UI {

// A window whose animation is chosen per show: a fade (alpha), a slide (pos) or none. The chosen type is the
// one given to PreInitializeAnimation until ResetAnimationType, else the default type (alpha).
class BaseWindowAnimatedMultiple : public BaseWindowSliding {
  public:
    void SetCanvasGroup(engine::ui::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }
    void SetDefaultAnimationType(AnimationWindowType type) { _defaultAnimationType = type; }

    void PreInitializeAnimation(AnimationWindowType type, Side showSide, Side hideSide);
    void ResetAnimationType() { _animationType.reset(); }

    void InitializeWindow(WindowsManager& manager) override;
    engine::Sequence Show() override;
    engine::Sequence Hide() override;
    void ShowFast() override;
    void HideFast() override;

  protected:
    AnimationWindowType EffectiveAnimationType() const {
        return _animationType.value_or(_defaultAnimationType);
    }

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    std::optional<AnimationWindowType> _animationType;
    AnimationWindowType _defaultAnimationType = AnimationWindowType::alpha;
};

}  // namespace Orvanta::UI
