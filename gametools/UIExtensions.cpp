/*
 * Works out vertical scroll positions from the heights of the content, the viewport and an item,
 * and moves a scroll view to an item. The calculations only read the layout;
 * MoveScrollToElementAsync waits for the frame's end, calculates the target and then sets it or
 * animates to it. Heights and offsets must therefore be up to date when a calculation is called
 * directly.
 */
#include "gametools/UIExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/Await.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Tools::Extensions::UIExtensions {
namespace {

// Without a separate viewport, the scroll view's own rectangle is the visible area.
float ViewportHeight(const engine::ui::ScrollRect& scrollRect) {
    const auto& viewport = scrollRect.Viewport();
    if (viewport)
        return viewport->GetRect().height;
    return engine::ui::RequireRectTransform(scrollRect).GetRect().height;
}

}  // namespace

float CalculateScrollNormalizedPosition(const engine::ui::ScrollRect& scrollRect,
                                        const engine::ui::RectTransform& content,
                                        const engine::ui::RectTransform& item) {
    const float contentHeight = content.GetRect().height;
    const float viewportHeight = ViewportHeight(scrollRect);
    const float y = std::abs(item.AnchoredPosition().y);
    // With content 1000, viewport 400 and an item of height 100 at y = -700, p is (700 - 150) /
    // 600 = 0.917 and the result 0.083.
    const float p = (y - (viewportHeight - item.GetRect().height) / 2) / (contentHeight - viewportHeight);
    // The item lies too near the top to be centred, so the view stops at the top.
    if (p < 0)
        return 1;
    return 1 - std::min(p, 1.0f);
}

float GetNormalizedPositionForBottom(const engine::ui::ScrollRect& scrollRect,
                                     const engine::ui::RectTransform& item) {
    const auto& content = scrollRect.Content();
    const float contentHeight = content ? content->GetRect().height : 0;
    const float viewportHeight = ViewportHeight(scrollRect);
    const float y = std::abs(item.AnchoredPosition().y);
    // For the same item the lower edge is at 800, which is 400 below the viewport's height: 1 -
    // 400 / 600 = 0.333.
    const float position =
        1 - (y + item.GetRect().height - viewportHeight) / (contentHeight - viewportHeight);
    // An item whose lower edge is already visible at the top would give more than 1.
    return std::clamp(position, 0.0f, 1.0f);
}

engine::Task<> MoveScrollToElementAsync(engine::Ref<engine::ui::ScrollRect> scrollRect,
                                        engine::Ref<engine::ui::RectTransform> content,
                                        const std::vector<engine::Ref<engine::ui::RectTransform>>& items,
                                        int index, engine::CancellationToken cancellation, bool animated) {
    // The list is read after the wait, so it is copied: the caller's list may change in between.
    const std::vector<engine::Ref<engine::ui::RectTransform>> list = items;
    engine::Task<> endOfFrame = engine::WaitForEndOfFrame(cancellation);
    co_await endOfFrame;
    // The index is tested before the list is read, and the references before they are used below.
    // This happens after the wait, so it judges the state that the frame left.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index] || !scrollRect || !content)
        co_return;
    // Calculated after the wait, because the heights and the item's offset come from the layout.
    const float target =
        std::clamp(CalculateScrollNormalizedPosition(*scrollRect, *content, *list[index]), 0.0f, 1.0f);
    if (!animated) {
        scrollRect->SetVerticalNormalizedPosition(target);
        co_return;
    }
    engine::Tween scroll =
        engine::tween::ScrollVertical(*scrollRect, target, 0.3f).SetEase(engine::Ease::InOutQuad);
    engine::Task<> scrolled = engine::tween::AwaitCompletion(scroll, cancellation);
    // The task completes only when the scroll has ended, so a caller can await the whole movement.
    co_await scrolled;
}

void SetAlpha(engine::ui::Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

}  // namespace Client::Tools::Extensions::UIExtensions
