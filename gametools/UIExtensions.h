#pragma once

#include <vector>

#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// The game's scroll helpers, apart from the core's UIExtensions. Vertical normalised positions: 1 is the top
// of the content, 0 its bottom.
namespace Client::Tools::Extensions::UIExtensions {

// The position that centres the item in the scroll view's viewport: 1 while the item is near the top, else
// 1 - min(p, 1) with p = (|item y| - (viewport - item height) / 2) / (content - viewport).
float CalculateScrollNormalizedPosition(const engine::ui::ScrollRect& scrollRect,
                                        const engine::ui::RectTransform& content,
                                        const engine::ui::RectTransform& item);
// The position that puts the item's lower edge at the viewport's lower edge, clamped to 0..1.
float GetNormalizedPositionForBottom(const engine::ui::ScrollRect& scrollRect,
                                     const engine::ui::RectTransform& item);

// At the end of this frame (once its layout is done), scrolls so that items[index] is centred: over 0.3 s
// with quadratic ease-in-out when animated, else at once. An index outside the list or a missing item
// changes nothing. Cancelling kills the animation and ends the task as cancelled.
engine::Task<> MoveScrollToElementAsync(engine::Ref<engine::ui::ScrollRect> scrollRect,
                                        engine::Ref<engine::ui::RectTransform> content,
                                        const std::vector<engine::Ref<engine::ui::RectTransform>>& items,
                                        int index, engine::CancellationToken cancellation, bool animated);

// Keeps the graphic's colour and replaces its alpha.
void SetAlpha(engine::ui::Graphic& graphic, float alpha);

}  // namespace Client::Tools::Extensions::UIExtensions
