#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/data/KeyboardLetterData.h"
#include "keyboard/view/LetterButton.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// One row of keys, left to right. It forwards its keys' events as its own; each forwarder raises only while
// the row's event has subscribers.
class KeyboardRow : public engine::Component {
  public:
    using HoldEvent = engine::Event<engine::ui::RectTransform&, std::shared_ptr<SymbolList>>;

    // The rectangle that holds the keys.
    void SetLettersContent(engine::ui::RectTransform& lettersContent) { _lettersContent = lettersContent; }
    engine::ui::RectTransform& LettersContent() const { return *_lettersContent; }

    // The keys; the list is absent until SetLettersListCount makes it. Throws NullReferenceError when absent.
    const std::vector<engine::Ref<LetterButton>>& LettersForTutorial() const;
    int CountOfLetters() const;

    // A new empty key list with room for count keys.
    void SetLettersListCount(int count);
    void AddLetterAfterCreate(LetterButton& letter);
    // Sizes every key and places them left to right from pos, lettersOffset apart.
    void CorrectLetterSizeAndPos(float letterWidth, float letterHeight, float pos, float lettersOffset);
    // Removes count keys from the end of the row and destroys them.
    void DeleteLetters(int count);
    // Subscribes the row's forwarders to the key's events.
    void AddListenersForLetters(LetterButton& letter);

    // Binds key i to entry i and subscribes to it; keys beyond the data are hidden. Throws NullReferenceError
    // ("keyboard row letters is null") when the key list was never made.
    void Init(const KeyboardRowData& rowData);
    // The same without subscribing.
    void ReInit(const KeyboardRowData& rowData);
    // Unbinds every key and clears the row's events.
    void RemoveListeners();

    engine::Event<>& OnClick() { return _onClick; }
    engine::Event<char16_t>& OnButtonUp() { return _onButtonUp; }
    HoldEvent& OnButtonHold() { return _onButtonHold; }

  private:
    std::vector<engine::Ref<LetterButton>>& Letters();
    void Bind(const KeyboardRowData& rowData, bool subscribe);
    void OnClickButton();
    void CallOnButtonUp(char16_t symbol);
    void CallOnButtonHold(engine::ui::RectTransform& rect, std::shared_ptr<SymbolList> symbols);

    engine::Ref<engine::ui::RectTransform> _lettersContent;
    std::optional<std::vector<engine::Ref<LetterButton>>> _letters;
    engine::Event<> _onClick;
    engine::Event<char16_t> _onButtonUp;
    HoldEvent _onButtonHold;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
