#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/menu/MainTopPanel.h"

namespace Client::Windows {

// The header of the menu and of the challenge-of-the-day screen across the top of the root: the statistics
// button, the class badge, the game's name, the leaderboard place panel and the settings button on a panel.
Widgets::MainTopPanel& BuildMainTopPanel(engine::ui::RectTransform& root);
// A square icon button of the header and the pop-ups, placed at the anchor.
engine::ui::Button& IconButtonAt(engine::ui::RectTransform& parent, std::string name, const std::string& sprite,
                                 engine::Vector2 anchor, engine::Vector2 position);

}  // namespace Client::Windows
