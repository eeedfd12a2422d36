/*
 * Keeps a row's keys and relays their events to whoever subscribed to the row. The list is made by
 * SetLettersListCount and filled by AddLetterAfterCreate, then Init binds and subscribes the keys;
 * ReInit later binds new data on the same subscriptions. Nearly all access goes through
 * LettersForTutorial, which throws while there is no list.
 */
#include "keyboard/view/KeyboardRow.h"

#include <utility>

#include "core/tools/TransformExtensions.h"
#include "engine/object/Lifetime.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

using Orvanta::Core::Tools::Extensions::NullReferenceError;

const std::vector<engine::Ref<LetterButton>>& KeyboardRow::LettersForTutorial() const {
    if (!_letters)
        throw NullReferenceError("keyboard row letters is null");
    return *_letters;
}

std::vector<engine::Ref<LetterButton>>& KeyboardRow::Letters() {
    // Shares the null check of the const version. The cast is valid because this method runs on a
    // non-const row.
    return const_cast<std::vector<engine::Ref<LetterButton>>&>(LettersForTutorial());
}

int KeyboardRow::CountOfLetters() const {
    return static_cast<int>(LettersForTutorial().size());
}

void KeyboardRow::SetLettersListCount(int count) {
    _letters.emplace();
    // Reserves room only: after a call with 10 the row still counts 0 keys. A negative count would
    // become a huge size_t and make reserve throw.
    _letters->reserve(static_cast<size_t>(count));
}

void KeyboardRow::AddLetterAfterCreate(LetterButton& letter) {
    Letters().emplace_back(letter);
}

void KeyboardRow::CorrectLetterSizeAndPos(float letterWidth, float letterHeight, float pos,
                                          float lettersOffset) {
    // pos is the running left edge: from 172.2 with keys of 94.8 and gaps of 12 it goes to 279,
    // then 385.8.
    for (const engine::Ref<LetterButton>& letter : Letters()) {
        engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(*letter);
        rect.SetSizeDelta({letterWidth, letterHeight});
        rect.SetAnchoredPosition({pos, 0});
        pos += letterWidth + lettersOffset;
    }
}

void KeyboardRow::DeleteLetters(int count) {
    auto& letters = Letters();
    for (int i = 0; i < count && !letters.empty(); ++i) {
        // Copied before pop_back, which destroys the list's own reference. Asking for more keys
        // than there are just empties the list.
        engine::Ref<LetterButton> last = letters.back();
        letters.pop_back();
        if (last) {
            last->RemoveListeners();
            engine::Destroy(last->GetGameObject());
        }
    }
}

// Nothing here looks for an earlier subscription, so call it once for a key until its listeners
// are removed.
void KeyboardRow::AddListenersForLetters(LetterButton& letter) {
    letter.OnClick().Add(this, &KeyboardRow::OnClickButton);
    letter.PointerUp().Add(this, &KeyboardRow::CallOnButtonUp);
    letter.PointerHold().Add(this, &KeyboardRow::CallOnButtonHold);
}

void KeyboardRow::Init(const KeyboardRowData& rowData) {
    Bind(rowData, true);
}

void KeyboardRow::ReInit(const KeyboardRowData& rowData) {
    Bind(rowData, false);
}

void KeyboardRow::Bind(const KeyboardRowData& rowData, bool subscribe) {
    auto& letters = Letters();
    for (size_t i = 0; i < letters.size(); ++i) {
        LetterButton& letter = *letters[i];
        if (i < rowData.size()) {
            // An earlier binding with fewer entries may have hidden this key. With 11 keys and 9
            // entries, keys 9 and 10 are hidden; entries beyond the keys are ignored.
            letter.GetGameObject().SetActive(true);
            letter.Init(rowData[i]);
            if (subscribe)
                AddListenersForLetters(letter);
        } else {
            letter.GetGameObject().SetActive(false);
        }
    }
}

void KeyboardRow::RemoveListeners() {
    // Tests the list itself instead of calling Letters, so a row whose keys were never made can be
    // cleared without a throw.
    if (_letters)
        for (const engine::Ref<LetterButton>& letter : *_letters)
            if (letter)
                letter->RemoveListeners();
    _onClick.RemoveAll();
    _onButtonUp.RemoveAll();
    _onButtonHold.RemoveAll();
}

void KeyboardRow::OnClickButton() {
    if (_onClick.HasSubscribers())
        _onClick.Invoke();
}

void KeyboardRow::CallOnButtonUp(char16_t symbol) {
    if (_onButtonUp.HasSubscribers())
        _onButtonUp.Invoke(symbol);
}

void KeyboardRow::CallOnButtonHold(engine::ui::RectTransform& rect, std::shared_ptr<SymbolList> symbols) {
    if (_onButtonHold.HasSubscribers())
        _onButtonHold.Invoke(rect, std::move(symbols));
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
