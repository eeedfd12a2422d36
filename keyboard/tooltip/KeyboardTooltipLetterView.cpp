/*
 * Labels and recolours one tooltip cell. SetParts must come first, since the other methods use the
 * parts it stores. Both highlight calls go through Paint, which sets background and text together,
 * so the two colours change as a pair.
 */
#include "keyboard/tooltip/KeyboardTooltipLetterView.h"

#include <string>

#include "engine/text/Utf.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

void KeyboardTooltipLetterView::SetParts(engine::ui::Image& background, engine::ui::Text& text,
                                         engine::ui::LayoutElement& layoutElement,
                                         KeyboardTooltipLetterColors colors) {
    _background = background;
    _text = text;
    _layoutElement = layoutElement;
    _backgroundDefaultColor = colors.backgroundDefault;
    _backgroundHighlightColor = colors.backgroundHighlight;
    _textDefaultColor = colors.textDefault;
    _textHighlightColor = colors.textHighlight;
    // Shows the colours just given at once, before any highlight call.
    UnHighlight();
}

void KeyboardTooltipLetterView::Init(char16_t text) {
    _symbol = text;
    // One UTF-16 unit can become several UTF-8 bytes: U+00E9 turns into C3 A9.
    _text->SetText(engine::ToUtf8(std::u16string(1, text)));
}

void KeyboardTooltipLetterView::Highlight() {
    Paint(_backgroundHighlightColor, _textHighlightColor);
}

void KeyboardTooltipLetterView::UnHighlight() {
    Paint(_backgroundDefaultColor, _textDefaultColor);
}

void KeyboardTooltipLetterView::Paint(engine::Color background, engine::Color text) {
    _background->SetColor(background);
    _text->SetColor(text);
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
