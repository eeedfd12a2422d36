/*
 * Decides which edge shadows are visible from the content height and the scroll position. Awake
 * subscribes to the scroll view and OnDestroy unsubscribes, while Start asks for one check a frame
 * later. Both routes end in Evaluate, which keeps no state of its own.
 */
#include "screens/widgets/elements/DynamicShadowForScroll.h"

#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"

namespace Client::Widgets {

namespace {

// The position runs from 1 at the top to 0 at the bottom. With 1200 units of content in a 400-unit
// viewport, 800 are hidden: the top shadow needs more than 8 units of scrolling, and the bottom
// one goes in the last 40.
constexpr float kTopEdge = 0.99f;
constexpr float kBottomEdge = 0.05f;

// Evaluate runs on every scroll change, so an object already in the wanted state is left alone.
void Show(const engine::Ref<engine::GameObject>& shadow, bool show) {
    if (shadow && shadow->ActiveSelf() != show)
        shadow->SetActive(show);
}

}  // namespace

void DynamicShadowForScroll::Awake() {
    if (_scrollRect)
        _scrollRect->OnValueChanged().Add(this, &DynamicShadowForScroll::OnScroll);
}

void DynamicShadowForScroll::Start() {
    // The first state must not depend on a scroll event, which may not come until the player
    // scrolls.
    EvaluateNextFrame(*this, GetCancellationTokenOnDestroy());
}

// Static, with the reference passed by value, so the coroutine keeps its own copy across the wait
// and can test it afterwards.
engine::Task<> DynamicShadowForScroll::EvaluateNextFrame(engine::Ref<DynamicShadowForScroll> self,
                                                         engine::CancellationToken destroyed) {
    engine::Task<> next = engine::NextFrame(destroyed);
    co_await next;
    if (self)
        self->Evaluate();
}

void DynamicShadowForScroll::OnDestroy() {
    if (_scrollRect)
        _scrollRect->OnValueChanged().Remove(this, &DynamicShadowForScroll::OnScroll);
}

void DynamicShadowForScroll::Evaluate() {
    if (!_scrollRect || !_scrollRect->Content())
        return;
    const float contentHeight = _scrollRect->Content()->GetRect().height;
    const engine::ui::RectTransform* viewport = _scrollRect->Viewport().Get();
    const float viewportHeight =
        (viewport ? *viewport : engine::ui::RequireRectTransform(*_scrollRect)).GetRect().height;
    // This must come before the position checks: whatever the position, it is below 0.99 or above
    // 0.05, so content that fits would still light a shadow.
    if (contentHeight <= viewportHeight) {
        Show(_topShadowRT, false);
        Show(_bottomShadowRT, false);
        return;
    }
    const float position = _scrollRect->VerticalNormalizedPosition();
    Show(_topShadowRT, position < kTopEdge);
    Show(_bottomShadowRT, position > kBottomEdge);
}

}  // namespace Client::Widgets
