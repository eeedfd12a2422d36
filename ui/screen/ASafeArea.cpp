/*
 * Converts the screen's insets to canvas units and hands them to the subclass. Start finds the
 * root and the listener, registers and applies once; later applies come through UpdateSafeArea.
 */
#include "ui/screen/ASafeArea.h"

#include "ui/screen/Screen.h"
#include "ui/screen/ScreenRoot.h"

namespace Orvanta::UI {

void ASafeArea::Awake() {
    _rectTransform = &engine::ui::RequireRectTransform(*this);
    _originSize = _rectTransform->SizeDelta();
    _originAnchoredPosition = _rectTransform->AnchoredPosition();
}

void ASafeArea::Start() {
    if (!_rootTransform)
        _rootTransform = FindScalerRoot(*this);
    if (!_canvasListener)
        _canvasListener = GetComponentInParent<CanvasListener>(true);
    if (_canvasListener)
        _canvasListener->Add(this);
    UpdateSafeArea();
}

void ASafeArea::OnDestroy() {
    if (_canvasListener)
        _canvasListener->Remove(this);
}

void ASafeArea::UpdateSafeArea() {
    if (!_rootTransform)
        return;
    // For example, a root 1920 high on a screen of 2400 gives 0.8, so an inset of 100 becomes 80.
    const float scale = _rootTransform->GetRect().height / Screen::ScreenHeight();
    ApplySafeArea(Screen::BottomOffset() * scale, Screen::TopOffset() * scale);
    _onUpdated.Invoke();
}

}  // namespace Orvanta::UI
