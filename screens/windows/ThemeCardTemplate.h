#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"
#include "gameplay/animations/FlowerAnimation.h"
#include "screens/widgets/menu/CounterAnimation.h"
#include "screens/widgets/menu/ThemeCheckBox.h"
#include "screens/widgets/menu/ThemeEntryPointView.h"
#include "screens/widgets/menu/ThemeProgressBar.h"

namespace Client::Windows {

// The menu's theme card filling the slot: the panel (the card's button), the theme picture with the flower
// loader in its place (hidden), the title, the level counter and the row of level boxes.
Widgets::ThemeEntryPointView& BuildThemeCard(engine::ui::RectTransform& slot);

// The parts theme cards share. A box of the level row, a white plate of the size with the three marks, as an
// object of no scene.
std::shared_ptr<Widgets::ThemeCheckBox> BuildThemeCheckBoxTemplate(float size);
// The flower loader over the place (hidden), its petals in proportion to the place's width.
Animations::FlowerAnimation& BuildThemeFlower(engine::ui::RectTransform& place);
// The row of level boxes: the progress bar on `bar`, its boxes laid out left to right in `boxes`.
Widgets::ThemeProgressBar& BuildThemeProgressBar(engine::ui::RectTransform& bar, engine::ui::RectTransform& boxes,
                                                 float boxSize, float spacing);
// The level counter in the rectangle: the number rolls from above within it, "/total" beside it.
Widgets::CounterAnimation& BuildLevelCounter(engine::ui::RectTransform& rect, float numberSize, float totalSize);

}  // namespace Client::Windows
