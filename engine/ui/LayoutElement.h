#pragma once

#include "engine/object/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

// Sizes given by hand for the element's layout, overriding what the other elements of the object say
// (priority 1). A value below 0 leaves that size to the others. With ignore-layout the parent's group leaves
// the element where it is.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { LayoutRebuilder::SetLayoutProperty(*this, _ignoreLayout, value); }

    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { LayoutRebuilder::SetLayoutProperty(*this, _minWidth, value); }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { LayoutRebuilder::SetLayoutProperty(*this, _minHeight, value); }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { LayoutRebuilder::SetLayoutProperty(*this, _preferredWidth, value); }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) {
        LayoutRebuilder::SetLayoutProperty(*this, _preferredHeight, value);
    }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { LayoutRebuilder::SetLayoutProperty(*this, _flexibleWidth, value); }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { LayoutRebuilder::SetLayoutProperty(*this, _flexibleHeight, value); }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int priority) {
        LayoutRebuilder::SetLayoutProperty(*this, _layoutPriority, priority);
    }

  private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _layoutPriority = 1;
};

}  // namespace engine::ui
