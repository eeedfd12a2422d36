#pragma once

#include "engine/object/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

// Sizes its own element, along each axis it is asked to, to the element's minimum or preferred layout size
// (from the texts, images, layout elements and groups on the same object).
class ContentSizeFitter : public Component, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { LayoutRebuilder::SetLayoutProperty(*this, _horizontalFit, mode); }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { LayoutRebuilder::SetLayoutProperty(*this, _verticalFit, mode); }

    // Each fits its axis at once, from the element's current layout sizes.
    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

  private:
    void FitAlongAxis(int axis);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine::ui
