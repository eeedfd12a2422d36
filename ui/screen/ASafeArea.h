#pragma once

#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/CanvasListener.h"

namespace Orvanta::UI {

// A layout element that keeps clear of the status bar, cut-outs and the bottom inset. It applies at its start
// and whenever its canvas listener hears a size change, always from the size and anchored position it had
// when it was created, so repeated applies do not accumulate. The insets reach it in root-canvas units.
class ASafeArea : public engine::Component {
  public:
    // The root is the nearest canvas scaler's rectangle and the listener the nearest one, unless set.
    void SetRoot(engine::ui::RectTransform* rootTransform) { _rootTransform = rootTransform; }
    void SetCanvasListener(CanvasListener* canvasListener) { _canvasListener = canvasListener; }

    // The screen's insets converted to root units; nothing without a root.
    void UpdateSafeArea();
    engine::Event<>& OnUpdated() { return _onUpdated; }

  protected:
    // bottom and top are in canvas units.
    virtual void ApplySafeArea(float bottom, float top) = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::ui::RectTransform& Rect() const { return *_rectTransform; }
    engine::Vector2 OriginSize() const { return _originSize; }
    engine::Vector2 OriginAnchoredPosition() const { return _originAnchoredPosition; }

  private:
    engine::Event<> _onUpdated;
    engine::Ref<engine::ui::RectTransform> _rootTransform;
    engine::Ref<CanvasListener> _canvasListener;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Vector2 _originSize;
    engine::Vector2 _originAnchoredPosition;
};

}  // namespace Orvanta::UI
