#pragma once

#include "engine/ui/RectTransform.h"
#include "screens/widgets/menu/ThemeEntryPointView.h"

namespace Client::Windows {

// The menu's theme card filling the slot: the panel (the card's button), the theme picture with the flower
// loader in its place (hidden), the title, the level counter and the row of level boxes.
Widgets::ThemeEntryPointView& BuildThemeCard(engine::ui::RectTransform& slot);

}  // namespace Client::Windows
