#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// The colours of a tooltip cell, red, green, blue and alpha from 0 to 1.
struct KeyboardTooltipLetterColors {
    engine::Color backgroundDefault = engine::Color::White();
    engine::Color backgroundHighlight{0, 0, 1, 1};
    engine::Color textDefault = engine::Color::Black();
    engine::Color textHighlight = engine::Color::White();
};

// One cell of the accent tooltip: a letter on a background, in its default or its highlight colours. Its
// layout element's minimum size sets the cell's size.
class KeyboardTooltipLetterView : public engine::Component {
  public:
    void SetParts(engine::ui::Image& background, engine::ui::Text& text,
                  engine::ui::LayoutElement& layoutElement, KeyboardTooltipLetterColors colors = {});

    // Shows the letter and keeps it as the cell's symbol.
    void Init(char16_t text);
    void Highlight();
    void UnHighlight();

    char16_t Symbol() const { return _symbol; }
    engine::ui::LayoutElement& LayoutElement() const { return *_layoutElement; }
    engine::ui::Text& Label() const { return *_text; }
    engine::ui::Image& Background() const { return *_background; }

  private:
    void Paint(engine::Color background, engine::Color text);

    engine::Color _backgroundDefaultColor = KeyboardTooltipLetterColors{}.backgroundDefault;
    engine::Color _backgroundHighlightColor = KeyboardTooltipLetterColors{}.backgroundHighlight;
    engine::Color _textDefaultColor = KeyboardTooltipLetterColors{}.textDefault;
    engine::Color _textHighlightColor = KeyboardTooltipLetterColors{}.textHighlight;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;
    char16_t _symbol = 0;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
