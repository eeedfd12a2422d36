#pragma once

#include "engine/ui/RectTransform.h"
#include "screens/widgets/menu/DailyGoalsView.h"

namespace Client::Windows {

// The daily goals card on the layout slot (whose height the card sets): a panel with the header (title,
// countdown, info button) over the goals list of three goal cells and the quiz cell, and the quiz offer in
// the same place.
Widgets::DailyGoalsView& BuildDailyGoalsCard(engine::ui::RectTransform& slot);

}  // namespace Client::Windows
