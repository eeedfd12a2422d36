/*
 * Turns pointer events on one key into a tap or a hold. A press sets _pressed and, for a key with
 * variants, starts the hold timer; the release types the letter only if _pressed is still set and
 * _outside is not. A hold that fires clears _pressed, so one press never gives both. Leaving the
 * key sets _outside and stops the timer; coming back clears _outside without restarting it.
 */
#include "keyboard/view/LetterButton.h"

#include <string>

#include "core/tools/MainTimer.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

using Orvanta::Core::Tools::MainTimer;

void LetterButton::SetParts(engine::ui::Image& backgroundImage, engine::ui::Text& text,
                            LetterButtonColors colors) {
    _backgroundImage = backgroundImage;
    _text = text;
    _originalColor = colors.original;
    _pressedColor = colors.pressed;
    _originalTextColor = colors.originalText;
    _pressedTextColor = colors.pressedText;
    SetColors(_originalColor, _originalTextColor);
}

void LetterButton::Init(const KeyboardLetterData& letterData) {
    _symbol = engine::ToUpperInvariant(letterData.Letter);
    _symbols = letterData.Symbols;
    ConvertSymbolsIfRequired();
    _text->SetText(engine::ToUtf8(std::u16string(1, _symbol)));
}

void LetterButton::ConvertSymbolsIfRequired() {
    if (!HasSymbols())
        return;
    for (char16_t& symbol : *_symbols)
        symbol = engine::ToUpperInvariant(symbol);
}

void LetterButton::RemoveListeners() {
    _onClick.RemoveAll();
    _pointerUp.RemoveAll();
    _pointerHold.RemoveAll();
    _symbol = 0;
    // The timer name is common to the keys, so a key without a list must leave a waiter alone: it
    // belongs to another key.
    if (_symbols) {
        MainTimer::RemoveWaiter(TIMER_HOLD_KEY);
        _symbols.reset();
    }
}

void LetterButton::OnPointerDown(engine::ui::PointerEventData&) {
    SetColors(_pressedColor, _pressedTextColor);
    _pressed = true;
    _outside = false;
    if (HasSymbols()) {
        // The Ref turns empty when the key is destroyed, so a timer firing afterwards does
        // nothing.
        engine::Ref<LetterButton> self(this);
        MainTimer::WaitAndCall(TIMER_HOLD_KEY, HOLD_DELAY, [self] {
            if (self)
                self->OnPointerHold();
        });
    }
}

void LetterButton::OnPointerHold() {
    // The release that follows finds no press and types nothing.
    _pressed = false;
    _pointerHold.Invoke(engine::ui::RequireRectTransform(*this), _symbols);
}

void LetterButton::OnPointerExit(engine::ui::PointerEventData&) {
    if (!_pressed)
        return;
    _outside = true;
    if (HasSymbols())
        MainTimer::RemoveWaiter(TIMER_HOLD_KEY);
}

void LetterButton::OnPointerEnter(engine::ui::PointerEventData&) {
    if (_pressed)
        _outside = false;
}

void LetterButton::OnPointerUp(engine::ui::PointerEventData&) {
    // Comes before the _pressed test, so that a key whose hold has fired also returns to its
    // resting colours.
    SetColors(_originalColor, _originalTextColor);
    if (HasSymbols())
        MainTimer::RemoveWaiter(TIMER_HOLD_KEY);
    if (!_pressed)
        return;
    _pressed = false;
    if (_outside)
        return;
    _onClick.Invoke();
    _pointerUp.Invoke(_symbol);
}

void LetterButton::PressVariant(char16_t symbol) {
    _onClick.Invoke();
    _pointerUp.Invoke(symbol);
}

void LetterButton::SetColors(engine::Color background, engine::Color text) {
    if (_backgroundImage)
        _backgroundImage->SetColor(background);
    if (_text)
        _text->SetColor(text);
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
