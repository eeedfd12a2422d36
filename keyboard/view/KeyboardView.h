#pragma once

#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/data/KeyboardLetterData.h"
#include "keyboard/tooltip/KeyboardLettersTooltip.h"
#include "keyboard/view/KeyboardCreatorHelper.h"
#include "keyboard/view/KeyboardRow.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// The on-screen keyboard of the game screen. Init builds it the first time and binds it to a layout;
// ChangeKeyboardType re-lays-out and re-labels the same rows for another layout, creating or destroying only
// the keys the row lengths differ by. Its events come from the keys through the rows: OnClick before
// OnButtonUp for a tap, OnButtonHold for a held key with variants, and OnBackspaceButtonClick. Each raises
// only while it has subscribers.
class KeyboardView : public engine::Component {
  public:
    void SetParts(KeyboardCreatorHelper& creatorHelper, KeyboardLettersTooltip& keyboardLettersTooltip);

    // The keys' long-press lists of the layout are upper-cased in place. Throws ArgumentError, changing
    // nothing, for a layout with no rows, an empty row, or (once built) another number of rows.
    void Init(const KeyboardLayout& layout);
    // Throws InvalidOperationError before Init, and ArgumentError as Init does.
    void ChangeKeyboardType(const KeyboardLayout& layout);
    // Unbinds the keys, the rows, the backspace and the four events; also when the view is destroyed.
    void RemoveListeners();

    KeyboardLettersTooltip& KeyboardTooltip() const { return *_keyboardLettersTooltip; }
    const std::vector<engine::Ref<KeyboardRow>>& KeyboardRowsForTutorial() const { return _keyboardRows; }
    KeyboardCreatorHelper& CreatorHelper() const { return *_creatorHelper; }
    // None before Init.
    engine::ui::Button* BackspaceButton() const { return _backspaceButton.Get(); }

    engine::Event<>& OnClick() { return _onClick; }
    engine::Event<char16_t>& OnButtonUp() { return _onButtonUp; }
    KeyboardRow::HoldEvent& OnButtonHold() { return _onButtonHold; }
    engine::Event<>& OnBackspaceButtonClick() { return _onBackspaceButtonClick; }

  protected:
    void OnDestroy() override;

  private:
    void CheckLayout(const KeyboardLayout& layout) const;
    void CallOnButtonClick();
    void CallOnButtonUp(char16_t symbol);
    void CallOnButtonHold(engine::ui::RectTransform& rect, std::shared_ptr<SymbolList> symbols);
    void CallBackspaceButtonClick();

    engine::Ref<KeyboardCreatorHelper> _creatorHelper;
    std::vector<engine::Ref<KeyboardRow>> _keyboardRows;
    engine::Ref<KeyboardLettersTooltip> _keyboardLettersTooltip;
    engine::Ref<engine::ui::Button> _backspaceButton;
    engine::Event<> _onClick;
    engine::Event<char16_t> _onButtonUp;
    KeyboardRow::HoldEvent _onButtonHold;
    engine::Event<> _onBackspaceButtonClick;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
