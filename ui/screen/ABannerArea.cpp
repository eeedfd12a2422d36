/*
 * Lays an element out around the advertising banner. A banner switch, a canvas size change or
 * enabling leads to Apply, which fetches the height, lets the subclass change the rectangle and
 * then raises the update event. Awake must run before the first Apply, as it stores the rectangle
 * and the original layout that subclasses start from.
 */
#include "ui/screen/ABannerArea.h"

#include "ui/screen/ScreenRoot.h"

namespace Orvanta::UI {

void ABannerArea::Awake() {
    _rectTransform = &engine::ui::RequireRectTransform(*this);
    _originSize = _rectTransform->SizeDelta();
    _originAnchoredPosition = _rectTransform->AnchoredPosition();
}

void ABannerArea::Construct(std::shared_ptr<Ads::IAdsController> adsController) {
    // Must come before the controller is replaced, or the old one would keep calling this element.
    Unsubscribe();
    _adsController = std::move(adsController);
    if (!_adsController)
        return;
    _adsController->OnBannerEnableChange().Add(this, &ABannerArea::OnBannerEnableChange);
    Apply();
}

void ABannerArea::InjectFrom(engine::di::IObjectResolver& resolver) {
    Construct(resolver.Resolve<Ads::IAdsController>());
}

void ABannerArea::Unsubscribe() {
    if (_adsController)
        _adsController->OnBannerEnableChange().Remove(this, &ABannerArea::OnBannerEnableChange);
}

void ABannerArea::OnBannerEnableChange(bool) {
    Apply();
}

void ABannerArea::Apply() {
    ApplyBannerArea(BannerHeight());
    _onUpdated.Invoke();
}

float ABannerArea::BannerHeight() {
    if (!_adsController)
        return 0;
    // Looked up on first need and then kept, unless SetRoot has already supplied one.
    if (!_rootTransform)
        _rootTransform = FindScalerRoot(*this);
    if (!_rootTransform)
        return 0;
    return _adsController->GetBannerHeight(_rootTransform->GetRect().height);
}

void ABannerArea::UpdateBannerArea() {
    // An inactive element skips canvas changes; OnEnable catches up.
    if (_adsController && IsActiveAndEnabled())
        Apply();
}

void ABannerArea::Start() {
    // A second chance when OnEnable found no listener; otherwise the flag makes it do nothing.
    RegisterWithListener();
}

void ABannerArea::OnEnable() {
    RegisterWithListener();
    UpdateBannerArea();
}

void ABannerArea::OnDisable() {
    UnregisterFromListener();
}

void ABannerArea::OnDestroy() {
    UnregisterFromListener();
    Unsubscribe();
}

void ABannerArea::RegisterWithListener() {
    if (_isCanvasListenerRegistered)
        return;
    if (!_canvasListener)
        _canvasListener = GetComponentInParent<CanvasListener>(true);
    if (!_canvasListener)
        return;
    _canvasListener->Add(this);
    _isCanvasListenerRegistered = true;
}

void ABannerArea::UnregisterFromListener() {
    if (_canvasListener)
        _canvasListener->Remove(this);
    _isCanvasListenerRegistered = false;
}

void BannerAreaHeight::ApplyBannerArea(float bottom) {
    // Adds to the original size, not the current one: 100 high with a banner of 50 gives 150,
    // however often it is applied.
    Rect().SetSizeDelta({OriginSize().x, OriginSize().y + bottom});
}

void BannerAreaOffset::ApplyBannerArea(float bottom) {
    Rect().SetAnchoredPosition({OriginAnchoredPosition().x, OriginAnchoredPosition().y + bottom});
}

void BannerAreaResizer::ApplyBannerArea(float bottom) {
    // Sets the lower-left offset outright, without the original layout, so the left offset becomes
    // 0 too.
    Rect().SetOffsetMin({0, bottom});
}

}  // namespace Orvanta::UI
