#pragma once

#include <string>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class Text;

// A one-line text input. Selecting it (a tap, or Select()) activates it; while active it takes the typed text
// of each frame at the caret (replacing the selection), "\b" erases before the caret, the Delete key after
// it, the arrow, Home and End keys move the caret, and a return ends the editing. Deselecting it deactivates
// it. Positions count characters (code points); the caret is the selection's focus, and the selection runs
// from its anchor to its focus.
//
// Its text is shown by its text component; the placeholder is enabled while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
  public:
    const std::string& GetText() const { return _text; }
    // Raises OnValueChanged when the text changes.
    void SetText(std::string text) { Assign(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

    const Ref<Text>& TextComponent() const { return _textComponent; }
    void SetTextComponent(Text* text);
    const Ref<Graphic>& Placeholder() const { return _placeholder; }
    void SetPlaceholder(Graphic* placeholder);
    // The most characters the text may hold; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    // Whether the on-screen keyboard hides its own copy of the text.
    bool ShouldHideMobileInput() const { return _shouldHideMobileInput; }
    void SetShouldHideMobileInput(bool value) { _shouldHideMobileInput = value; }

    int CaretPosition() const { return _focus; }
    // Puts the caret there with nothing selected.
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const { return _anchor; }
    void SetSelectionAnchorPosition(int position);
    int SelectionFocusPosition() const { return _focus; }
    void SetSelectionFocusPosition(int position);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the editing: raises OnEndEdit.
    void DeactivateInputField();

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }
    Event<const std::string&>& OnSelected() { return _onSelected; }
    Event<const std::string&>& OnDeselected() { return _onDeselected; }

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

  protected:
    void OnDisable() override;

  private:
    void Assign(std::string text, bool notify);
    void Edit(const std::u16string& text, int caret);
    // Types a character at the caret, in place of the selection.
    void Insert(char16_t character);
    // Erases the selection, or else the character before (direction -1) or after (1) the caret.
    void Erase(int direction);
    int Clamp(int position) const;
    void ShowText();

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int _characterLimit = 0;
    bool _shouldHideMobileInput = false;
    int _anchor = 0;
    int _focus = 0;
    bool _focused = false;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
    Event<const std::string&> _onSelected;
    Event<const std::string&> _onDeselected;
};

}  // namespace engine::ui
