/*
 * Turns the engine's size callback into an event that carries the rectangle, so a listener can
 * read the new size from its argument. The rectangle is looked up lazily, when first asked for.
 */
#pragma once

#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

// Tells listeners each time its rectangle changes size.
class DimensionEvents : public engine::Component, public engine::ui::IRectTransformDimensionsListener {
  public:
    engine::Event<engine::ui::RectTransform&>& OnDimensionsChange() { return _onDimensionsChange; }
    engine::ui::RectTransform& GetRect();

    void OnRectTransformDimensionsChange() override { _onDimensionsChange.Invoke(GetRect()); }

  private:
    engine::Event<engine::ui::RectTransform&> _onDimensionsChange;
    engine::Ref<engine::ui::RectTransform> _rect;
};

}  // namespace Client::Widgets
