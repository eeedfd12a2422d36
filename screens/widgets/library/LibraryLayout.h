#pragma once

#include <cstdint>
#include <functional>

#include "engine/object/Object.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets::LibraryLayout {

// Rows of perRow items that hold items items.
inline std::int32_t RowsFor(std::int32_t items, std::int32_t perRow) {
    return perRow > 0 ? (items + perRow - 1) / perRow : 0;
}

// Checks once per frame from the next frame on until the rectangle is wider than 0, then runs then; ends
// without it when the rectangle goes.
inline engine::Routine WaitForWidth(engine::Ref<engine::ui::RectTransform> rect, std::function<void()> then) {
    do {
        co_yield nullptr;
        if (!rect)
            co_return;
    } while (rect->GetRect().width <= 0);
    then();
}

}  // namespace Client::Widgets::LibraryLayout
