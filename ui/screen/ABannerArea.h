#pragma once

#include <memory>

#include "ads/IAdsController.h"
#include "core/container/IAutoInjectable.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/CanvasListener.h"

namespace Orvanta::UI {

// A layout element that makes room for the advertising banner. It applies when it is given the ads controller
// and whenever the banner is switched on or off, its canvas changes size or it is enabled, always from the
// size and anchored position it had when it was created; without controller or root the banner is 0 high.
class ABannerArea : public engine::Component,
                    public engine::di::IInjectable,
                    public Core::Container::IAutoInjectable {
  public:
    void Construct(std::shared_ptr<Ads::IAdsController> adsController);
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    // The root is the nearest canvas scaler's rectangle and the listener the nearest one, unless set.
    void SetRoot(engine::ui::RectTransform* rootTransform) { _rootTransform = rootTransform; }
    void SetCanvasListener(CanvasListener* canvasListener) { _canvasListener = canvasListener; }

    // Applies when a controller is set and the element is active and enabled.
    void UpdateBannerArea();
    // The banner's height in root units.
    virtual float BannerHeight();
    engine::Event<>& OnUpdated() { return _onUpdated; }

  protected:
    virtual void ApplyBannerArea(float bottom) = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::ui::RectTransform& Rect() const { return *_rectTransform; }
    engine::Vector2 OriginSize() const { return _originSize; }
    engine::Vector2 OriginAnchoredPosition() const { return _originAnchoredPosition; }

  private:
    void Apply();
    void OnBannerEnableChange(bool enabled);
    void RegisterWithListener();
    void UnregisterFromListener();
    void Unsubscribe();

    std::shared_ptr<Ads::IAdsController> _adsController;
    engine::Event<> _onUpdated;
    engine::Ref<engine::ui::RectTransform> _rootTransform;
    engine::Ref<CanvasListener> _canvasListener;
    bool _isCanvasListenerRegistered = false;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Vector2 _originSize;
    engine::Vector2 _originAnchoredPosition;
};

// Grows by the banner's height.
class BannerAreaHeight : public ABannerArea {
  protected:
    void ApplyBannerArea(float bottom) override;
};

// Moves up by the banner's height.
class BannerAreaOffset : public ABannerArea {
  protected:
    void ApplyBannerArea(float bottom) override;
};

// Raises its lower edge by the banner's height.
class BannerAreaResizer : public ABannerArea {
  protected:
    void ApplyBannerArea(float bottom) override;
};

}  // namespace Orvanta::UI
