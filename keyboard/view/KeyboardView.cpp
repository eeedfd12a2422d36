/*
 * Builds the rows of keys from a layout, relabels them for another, and passes what the keys raise
 * on to the view's own subscribers. Control goes down from Init or ChangeKeyboardType through the
 * creator helper to the rows; taps and holds come back up through the Call methods. SetParts has
 * to run first, since building needs the helper, and a layout is checked before rows or sizes
 * change.
 */
#include "keyboard/view/KeyboardView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/errors/Errors.h"
#include "keyboard/view/KeyboardRowWithBackspace.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

void KeyboardView::SetParts(KeyboardCreatorHelper& creatorHelper,
                            KeyboardLettersTooltip& keyboardLettersTooltip) {
    _creatorHelper = creatorHelper;
    _keyboardLettersTooltip = keyboardLettersTooltip;
}

// Guards the front(), back() and layout[i] accesses of its callers. The row count is compared only
// once rows exist, so the first layout fixes it: after one of three rows, one of two is refused.
void KeyboardView::CheckLayout(const KeyboardLayout& layout) const {
    if (layout.empty())
        throw engine::ArgumentError("The keyboard layout has no rows.");
    if (std::any_of(layout.begin(), layout.end(), [](const KeyboardRowData& row) { return row.empty(); }))
        throw engine::ArgumentError("The keyboard layout has an empty row.");
    if (!_keyboardRows.empty() && layout.size() != _keyboardRows.size())
        throw engine::ArgumentError("The keyboard has " + std::to_string(_keyboardRows.size()) +
                                    " rows; the layout has " + std::to_string(layout.size()) + ".");
}

void KeyboardView::Init(const KeyboardLayout& layout) {
    CheckLayout(layout);
    if (_keyboardRows.empty()) {
        // The first row's length decides the key width, so sizes come before rows.
        _creatorHelper->InitSizes(static_cast<int>(layout.front().size()), static_cast<int>(layout.size()));
        _keyboardRows = _creatorHelper->CreateRows(layout);
        // CreateRows leaves out the last row: for a layout of three it makes two, and this adds
        // the third.
        _keyboardRows.emplace_back(
            _creatorHelper->CreateRowWithBackspace(static_cast<int>(layout.back().size())));
    }
    // The cast throws std::bad_cast if the last row is of another kind.
    _backspaceButton = dynamic_cast<KeyboardRowWithBackspace&>(*_keyboardRows.back()).BackspaceButton();
    for (size_t i = 0; i < _keyboardRows.size(); ++i) {
        KeyboardRow& row = *_keyboardRows[i];
        row.Init(layout[i]);
        row.OnButtonUp().Add(this, &KeyboardView::CallOnButtonUp);
        row.OnButtonHold().Add(this, &KeyboardView::CallOnButtonHold);
        row.OnClick().Add(this, &KeyboardView::CallOnButtonClick);
    }
    _backspaceButton->OnClick().Add(this, &KeyboardView::CallBackspaceButtonClick);
}

void KeyboardView::ChangeKeyboardType(const KeyboardLayout& layout) {
    if (_keyboardRows.empty())
        throw engine::InvalidOperationError("The keyboard is not built yet: Init comes first.");
    CheckLayout(layout);
    // Going from 10 to 12 first-row keys at width 1080 narrows a key from 94.8 to 77, so sizes are
    // renewed before the rows are resized.
    _creatorHelper->InitSizes(static_cast<int>(layout.front().size()), static_cast<int>(layout.size()));
    _creatorHelper->ResizeRows(layout, _keyboardRows);
    for (size_t i = 0; i < _keyboardRows.size(); ++i)
        _keyboardRows[i]->ReInit(layout[i]);
}

void KeyboardView::RemoveListeners() {
    for (const engine::Ref<KeyboardRow>& row : _keyboardRows)
        if (row)
            row->RemoveListeners();
    // Still empty if the view is destroyed before Init.
    if (_backspaceButton)
        _backspaceButton->OnClick().RemoveAll();
    _onClick.RemoveAll();
    _onButtonUp.RemoveAll();
    _onButtonHold.RemoveAll();
    _onBackspaceButtonClick.RemoveAll();
}

void KeyboardView::OnDestroy() {
    RemoveListeners();
}

void KeyboardView::CallOnButtonClick() {
    if (_onClick.HasSubscribers())
        _onClick.Invoke();
}

void KeyboardView::CallOnButtonUp(char16_t symbol) {
    if (_onButtonUp.HasSubscribers())
        _onButtonUp.Invoke(symbol);
}

void KeyboardView::CallOnButtonHold(engine::ui::RectTransform& rect, std::shared_ptr<SymbolList> symbols) {
    if (_onButtonHold.HasSubscribers())
        _onButtonHold.Invoke(rect, std::move(symbols));
}

void KeyboardView::CallBackspaceButtonClick() {
    if (_onBackspaceButtonClick.HasSubscribers())
        _onBackspaceButtonClick.Invoke();
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
