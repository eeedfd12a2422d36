#pragma once

#include "engine/ui/RectTransform.h"
#include "screens/widgets/currencies/CurrenciesPanel.h"

namespace Client::Widgets::Templates {

// A lives panel and a coins panel side by side in the rectangle, each a plate with its icon and value; the
// container fills their currency and controller when the owning window is injected.
CurrenciesPanel& BuildCurrenciesPanel(engine::ui::RectTransform& rect);

}  // namespace Client::Widgets::Templates
