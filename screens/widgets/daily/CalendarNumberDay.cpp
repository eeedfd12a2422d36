/*
 * Draws one calendar cell from its stored date, status, other-month flag and highlight. Each
 * change ends in Redraw, which derives the whole look again, so the order of the setters doesn't
 * matter to the result. Taps leave as an event that carries the cell itself.
 */
#include "screens/widgets/daily/CalendarNumberDay.h"

#include <string>

#include "gametools/GameConstants.h"

namespace Client::Widgets {

namespace {

namespace Colors = GameConstants::Colors;

struct Look {
    engine::Color plate;
    engine::Color number;
};

// Locked days are white with dark numbers; an unlocked day is pale blue, one in progress the game's orange,
// a completed one green; days after today are faded and bare.
Look LookOf(CalendarNumberDay::DayStatus status) {
    using S = CalendarNumberDay::DayStatus;
    switch (status) {
        case S::None:
            return {engine::Color::White().WithAlpha(0), engine::Color::FromBytes(0xA9, 0xB6, 0xC6)};
        case S::Locked:
            return {engine::Color::White(), engine::Color::FromBytes(0x3B, 0x4B, 0x61)};
        case S::Unlocked:
            return {Colors::BLUE_INACTIVE_COLOR, engine::Color::FromBytes(0x24, 0x39, 0x5F)};
        case S::InProgress:
            return {Colors::GAMEPLAY_ORANGE_PRIMARY, engine::Color::White()};
        case S::Completed:
            return {engine::Color::FromBytes(0x2F, 0xB5, 0x6A), engine::Color::White()};
    }
    // Reached only by a value outside the enumerators handled above.
    return {engine::Color::White(), engine::Color::Black()};
}

}  // namespace

void CalendarNumberDay::SetParts(const Parts& parts) {
    _plate = parts.plate;
    _number = parts.number;
    _button = parts.button;
    _ring = parts.ring;
    _check = parts.check;
    _lock = parts.lock;
}

void CalendarNumberDay::Awake() {
    if (_button)
        _button->OnClick().Add([this] { _onClicked.Invoke(this); });
}

void CalendarNumberDay::Init(engine::DateTime date, DayStatus status, bool isOtherMonth) {
    _date = date;
    _status = status;
    _isOtherMonth = isOtherMonth;
    // Cells are reused from month to month, so the ring of the earlier day must not carry over;
    // the new choice has to be highlighted again. SetStatus, in contrast, keeps the highlight.
    _highlighted = false;
    Redraw();
}

void CalendarNumberDay::SetStatus(DayStatus status) {
    _status = status;
    Redraw();
}

void CalendarNumberDay::SetHighlighted(bool highlighted) {
    _highlighted = highlighted;
    Redraw();
}

void CalendarNumberDay::Redraw() {
    const bool shown = !_isOtherMonth;
    const Look look = LookOf(_status);
    if (_plate) {
        _plate->SetColor(shown ? look.plate : engine::Color::White().WithAlpha(0));
        _plate->GetGameObject().SetActive(shown);
    }
    if (_number) {
        // The number is blanked by an empty text, not switched off as the plate is.
        _number->SetText(shown ? std::to_string(_date.Day()) : std::string());
        _number->SetColor(look.number);
    }
    // Locked, unlocked and in-progress days all take taps; what a tap on a locked day leads to is
    // left to the listener.
    if (_button)
        _button->SetInteractable(shown && _status != DayStatus::None && _status != DayStatus::Completed);
    if (_ring)
        _ring->SetActive(shown && _highlighted);
    if (_check)
        _check->SetActive(shown && _status == DayStatus::Completed);
    if (_lock)
        _lock->SetActive(shown && _status == DayStatus::Locked);
}

}  // namespace Client::Widgets
