#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Client::Scripts::Tools {

// A layout element that asks for the largest rectangle of its width-to-height ratio that fits into its
// parent, and never less than the minimum size either way. It lays its parent out again when it is enabled,
// when its parent changes, when its own size changes and when, checked once a frame, the parent's size has
// changed. A ratio of 0 or less is logged once and the element asks for its minimum size.
class AspectRatioLayoutElement : public engine::Component,
                                 public engine::ui::ILayoutElement,
                                 public engine::ui::IRectTransformDimensionsListener {
  public:
    float _aspectRatio = 1;  // width / height
    float _minSize = 10;

    float MinWidth() const override { return _minSize; }
    float MinHeight() const override { return _minSize; }
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return 1; }
    float FlexibleHeight() const override { return 1; }
    int LayoutPriority() const override { return 1; }

    void OnRectTransformDimensionsChange() override { SetDirty(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnTransformParentChanged() override;
    void Update() override;

  private:
    // The parent's size, or none without a parent or with a bad ratio.
    bool Fits(engine::Vector2& parentSize) const;
    void TakeParent();
    void SetDirty();

    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::RectTransform> _parentRectTransform;
    engine::Vector2 _lastParentSize;
    bool _rebuilding = false;
    mutable bool _reportedBadRatio = false;
};

}  // namespace Client::Scripts::Tools
