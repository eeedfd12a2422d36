#pragma once

#include "engine/ui/RectTransform.h"
#include "screens/widgets/rewards/AdditionalViewController.h"
#include "screens/widgets/rewards/RewardsPanel.h"

namespace Client::Widgets::Templates {

// The reward flights' object across the parent, its pool kept in a container above everything else in it,
// with a coin as the template item.
AdditionalViewController& BuildAdditionalViewController(engine::ui::RectTransform& parent);
// A coins reward panel ("+20" beside a coin) centred on the parent, hidden until it is shown.
RewardsPanel& BuildRewardsPanel(engine::ui::RectTransform& parent);

}  // namespace Client::Widgets::Templates
