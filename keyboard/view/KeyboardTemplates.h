#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "keyboard/tooltip/KeyboardTooltipLetterView.h"
#include "keyboard/view/LetterButton.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// What a designer tunes on the keyboard: colours, the label font and sizes.
struct KeyboardTemplateSettings {
    engine::Color background = engine::Color::FromBytes(234, 234, 234);
    engine::Color backspace = engine::Color::FromBytes(215, 215, 215);
    LetterButtonColors keyColors{engine::Color::White(), engine::Color::FromBytes(190, 190, 190),
                                 engine::Color::Black(), engine::Color::Black()};
    KeyboardTooltipLetterColors tooltipColors;
    engine::Color tooltipBackground = engine::Color::White();
    std::shared_ptr<engine::ui::Font> font;
    // The picture of a key and of the backspace, drawn sliced and tinted by their colours; none draws plain
    // rectangles.
    std::shared_ptr<engine::ui::Sprite> keySprite;
    float letterFontSize = 56;
    float backspaceFontSize = 56;
    // The height the tooltip's row of cells is made for; with lower keys it sits higher above the key.
    float tooltipBodyHeight = 148;
    // The gap between the key and the tooltip's row of cells for keys of tooltipBodyHeight.
    float tooltipGap = 12;
};

// The keyboard's template, built in code: the keyboard (anchored to the bottom of its parent and as wide)
// with its background, the rows' rectangle, the accent tooltip over it, and the templates of a row, of the
// bottom row with the backspace and of a key (inactive inside it). A key is anchored at the left of its row,
// so that an anchored position (x, 0) puts its left edge x from the row's left edge.
std::shared_ptr<engine::GameObject> BuildKeyboardTemplate(const KeyboardTemplateSettings& settings = {});

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
