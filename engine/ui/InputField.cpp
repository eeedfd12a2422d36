/*
 * Keeps the text as UTF-8 and edits it as UTF-16, so the caret, the anchor and the character limit
 * count UTF-16 units. Text set by the program goes through Assign, which trims it to the limit and
 * clamps the selection. Typed characters and keys arrive in OnUpdateSelected, pass through Insert
 * or Erase and end in Edit. On both paths the label and placeholder are refreshed before listeners
 * hear of a change.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    Assign(_text, false);
}

int InputField::Clamp(int position) const {
    return std::clamp(position, 0, static_cast<int>(ToUtf16(_text).size()));
}

void InputField::SetCaretPosition(int position) {
    _anchor = _focus = Clamp(position);
}
void InputField::SetSelectionAnchorPosition(int position) {
    _anchor = Clamp(position);
}
void InputField::SetSelectionFocusPosition(int position) {
    _focus = Clamp(position);
}

void InputField::Assign(std::string text, bool notify) {
    std::u16string characters = ToUtf16(text);
    if (_characterLimit > 0 && static_cast<int>(characters.size()) > _characterLimit) {
        characters.resize(_characterLimit);
        text = ToUtf8(characters);
    }
    bool changed = text != _text;
    _text = std::move(text);
    // Clamp measures _text, so the positions can be fitted only once the new text is stored.
    _anchor = Clamp(_anchor);
    _focus = Clamp(_focus);
    ShowText();
    if (changed && notify)
        _onValueChanged.Invoke(_text);
}

void InputField::Edit(const std::u16string& text, int caret) {
    std::string edited = ToUtf8(text);
    // The caret moves even if the text comes out the same, as when typing "a" over a selected "a";
    // just the refresh and the event are skipped then.
    _anchor = _focus = caret;
    if (edited == _text)
        return;
    _text = std::move(edited);
    ShowText();
    _onValueChanged.Invoke(_text);
}

void InputField::ShowText() {
    if (Text* label = _textComponent.Get())
        label->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Set before Select(), so that OnSelect calling back into this method returns at once.
    _focused = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // OnEndEdit twice.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    _onSelected.Invoke(_text);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    _onDeselected.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    for (char16_t c : ToUtf16(Input::InputString())) {
        // A return or a listener may end the editing halfway; the rest of the frame's characters
        // are then dropped.
        if (!_focused)
            return;
        if (c == u'\n' || c == u'\r')
            DeactivateInputField();
        else if (c == u'\b')
            Erase(-1);
        else if (c >= u' ')
            Insert(c);
    }
    if (!_focused)
        return;
    int length = static_cast<int>(ToUtf16(_text).size());
    int from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
    if (Input::GetKeyDown(KeyCode::Delete))
        Erase(1);
    // With a selection from 2 to 5, left goes to 2 and right to 5; a bare caret at 5 goes to 4 or
    // 6, clamped to the text.
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        SetCaretPosition(from != to ? from : _focus - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow))
        SetCaretPosition(from != to ? to : _focus + 1);
    if (Input::GetKeyDown(KeyCode::Home))
        SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End))
        SetCaretPosition(length);
}

void InputField::Insert(char16_t character) {
    std::u16string text = ToUtf16(_text);
    int caret = std::min(_anchor, _focus);
    // The selection goes first, so the limit counts what remains: with a limit of 5 and "ell"
    // selected in "hello", 2 characters stay, "x" fits, and the caret ends at 2 in "hxo".
    text.erase(caret, std::abs(_anchor - _focus));
    if (_characterLimit == 0 || static_cast<int>(text.size()) < _characterLimit)
        text.insert(text.begin() + caret++, character);
    Edit(text, caret);
}

void InputField::Erase(int direction) {
    std::u16string text = ToUtf16(_text);
    int from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
    if (from == to) {
        // From a caret at 3, -1 erases [2, 3) and 1 erases [3, 4); past either end of the text
        // there is nothing to erase.
        from = direction < 0 ? _focus - 1 : _focus;
        to = from + 1;
        if (from < 0 || to > static_cast<int>(text.size()))
            return;
    }
    text.erase(from, to - from);
    Edit(text, from);
}

}  // namespace engine::ui
