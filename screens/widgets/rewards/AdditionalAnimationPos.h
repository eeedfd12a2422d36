#pragma once

#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

// A named place that reward items fly to, and the rectangles that stand for it.
struct AdditionalAnimationPos {
    std::string AddAnimPosName;
    std::vector<engine::Ref<engine::ui::RectTransform>> AddAnimRects;
};

}  // namespace Client::Widgets
