#pragma once

#include <memory>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keyboard/data/KeyboardLetterData.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// The colours of a key at rest and while pressed.
struct LetterButtonColors {
    engine::Color original;
    engine::Color pressed;
    engine::Color originalText;
    engine::Color pressedText;
};

// One key. A tap types the key's upper-cased letter (OnClick, then PointerUp); a press of HOLD_DELAY seconds
// on a key with variants raises PointerHold with the key's rectangle and its long-press list instead, and the
// rest of that press is ignored. A press released outside the key types nothing. Every key shares the main
// timer's TIMER_HOLD_KEY, so a second key's press replaces the first one's pending hold.
class LetterButton : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler {
  public:
    static constexpr std::string_view TIMER_HOLD_KEY = "keyboardButtonHold";
    static constexpr float HOLD_DELAY = 0.2f;

    // The key's parts: its background, its label and their colours.
    void SetParts(engine::ui::Image& backgroundImage, engine::ui::Text& text, LetterButtonColors colors);

    // Takes the key's letter and long-press list (the same list object, upper-cased in place) and shows the
    // upper-cased letter.
    virtual void Init(const KeyboardLetterData& letterData);
    // Upper-cases every entry of the long-press list in place.
    void ConvertSymbolsIfRequired();
    // Clears the three events and the letter; cancels a pending hold of a key with a list and forgets the
    // list.
    void RemoveListeners();

    engine::Event<>& OnClick() { return _onClick; }
    engine::Event<char16_t>& PointerUp() { return _pointerUp; }
    engine::Event<engine::ui::RectTransform&, std::shared_ptr<SymbolList>>& PointerHold() {
        return _pointerHold;
    }

    char16_t Symbol() const { return _symbol; }
    const std::shared_ptr<SymbolList>& Symbols() const { return _symbols; }
    engine::ui::Text& Label() const { return *_text; }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    // The hold timer fired.
    void OnPointerHold();
    // A tap from code (the physical keyboard): OnClick, then PointerUp with the key's letter, or with one of
    // its variants.
    void Press() { PressVariant(_symbol); }
    void PressVariant(char16_t symbol);

  private:
    bool HasSymbols() const { return _symbols && !_symbols->empty(); }
    void SetColors(engine::Color background, engine::Color text);

    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Color _originalColor;
    engine::Color _pressedColor;
    engine::Color _originalTextColor;
    engine::Color _pressedTextColor;
    engine::Event<> _onClick;
    engine::Event<char16_t> _pointerUp;
    engine::Event<engine::ui::RectTransform&, std::shared_ptr<SymbolList>> _pointerHold;
    bool _pressed = false;
    bool _outside = false;
    char16_t _symbol = 0;
    std::shared_ptr<SymbolList> _symbols;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
