#pragma once

#include <cstdint>

namespace Orvanta::UI::Tooltips {

// Where a tooltip's bubble goes beside the point it points at.
enum class PreferredPosition : std::int32_t {
    Any = 0,    // the placement chooses by the area's pivot
    Upper = 1,  // the bubble above the point
    Lower = 2,  // the bubble below the point
};

}  // namespace Orvanta::UI::Tooltips
