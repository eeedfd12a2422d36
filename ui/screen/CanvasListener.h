#pragma once

#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"

namespace Orvanta::UI {

class ABannerArea;
class ASafeArea;

// Sits on the root canvas and re-applies the banner-area and safe-area elements below it whenever the
// canvas changes size, then raises OnDimensionsChanged. Elements destroyed meanwhile are dropped then.
class CanvasListener : public engine::Component, public engine::ui::IRectTransformDimensionsListener {
  public:
    // Add ignores a missing element and one already listed; Remove ignores a missing one.
    void Add(ABannerArea* item);
    void Add(ASafeArea* item);
    void Remove(ABannerArea* item);
    void Remove(ASafeArea* item);

    engine::Event<>& OnDimensionsChanged() { return _onDimensionsChanged; }

    void OnRectTransformDimensionsChange() override;

  private:
    engine::Event<> _onDimensionsChanged;
    std::vector<engine::Ref<ABannerArea>> _aBannerAreas;
    std::vector<engine::Ref<ASafeArea>> _aSafeAreas;
};

}  // namespace Orvanta::UI
