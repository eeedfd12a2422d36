/*
 * Adds a coloured, resizable backspace button to a row. SetBackspaceParts must come before waking
 * for the colour to be applied, and before any width is set, since the button is dereferenced
 * there.
 */
#include "keyboard/view/KeyboardRowWithBackspace.h"

#include "core/tools/RectTransformExtensions.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

void KeyboardRowWithBackspace::SetBackspaceParts(engine::ui::Button& backspaceButton,
                                                 engine::ui::Image& backspaceImage,
                                                 engine::Color backspaceColor) {
    _backspaceButton = backspaceButton;
    _backspaceImage = backspaceImage;
    _backspaceColor = backspaceColor;
}

void KeyboardRowWithBackspace::SetBackspaceButtonWidth(float width) {
    Orvanta::Core::Tools::Extensions::SetWidth(engine::ui::RequireRectTransform(*_backspaceButton), width);
}

void KeyboardRowWithBackspace::Awake() {
    // The base row wakes first, as this override replaces its Awake.
    KeyboardRow::Awake();
    if (_backspaceImage)
        _backspaceImage->SetColor(_backspaceColor);
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
