/*
 * Switches a gift tile between its ready and waiting looks. SetParts comes first, then Initialize
 * stores the kind and fills in the texts, and SetAvailableState or SetTimerState applies tint,
 * content, countdown visibility and button state together. The stored kind decides which ready
 * content those two calls show, so it has to be set before them.
 */
#include "screens/widgets/gifts/FreeGiftButton.h"

#include <cstdint>

#include "engine/text/Format.h"

namespace Client::Widgets {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
}  // namespace

void FreeGiftButton::SetParts(const Parts& parts) {
    _freeIcon = parts.freeIcon;
    _rewardIcon = parts.rewardIcon;
    _objFreeHint = parts.objFreeHint;
    _objBonusHint = parts.objBonusHint;
    _getGiftText = parts.getGiftText;
    _icon = parts.icon;
    _background = parts.background;
    _titleText = parts.titleText;
    _descriptionText = parts.descriptionText;
    _button = parts.button;
    _timer = parts.timer;
}

void FreeGiftButton::Initialize(const GiftData& data) {
    SetHintType(data.HintsType);
    if (_titleText)
        _titleText->SetText(data.Title);
    if (_descriptionText) {
        _descriptionText->SetText(data.Description);
        _descriptionText->GetGameObject().SetActive(!data.Description.empty());
    }
}

// Only the icons change here; the ready content follows at the next SetAvailableState or
// SetTimerState.
void FreeGiftButton::SetHintType(HintsType type) {
    _currentHintsType = type;
    SetActive(_freeIcon, type == HintsType::FreeHint);
    SetActive(_rewardIcon, type == HintsType::BonusHint);
}

void FreeGiftButton::SetAvailableState() {
    Tint(_activeColor);
    if (_timer)
        _timer->GetGameObject().SetActive(false);
    SetReadyContent(true);
    if (_button)
        _button->SetInteractable(true);
}

void FreeGiftButton::SetTimerState() {
    Tint(_lockedColor);
    if (_timer)
        _timer->GetGameObject().SetActive(true);
    SetReadyContent(false);
    if (_button)
        _button->SetInteractable(false);
}

void FreeGiftButton::SetTimer(engine::TimeSpan span) {
    if (!_timer)
        return;
    // Hours come from the total ticks, so a span of 26 h 5 min 9 s reads 26 and not the 2 left
    // over after a day.
    const auto hours = static_cast<std::int64_t>(span.Ticks() / engine::TimeSpan::TicksPerHour);
    _timer->SetText(engine::Format("{0}:{1:D2}:{2:D2}", hours, span.Minutes(), span.Seconds()));
}

void FreeGiftButton::Tint(engine::Color color) {
    if (_icon)
        _icon->SetColor(color);
    if (_background)
        _background->SetColor(color);
}

void FreeGiftButton::SetReadyContent(bool visible) {
    // Every candidate goes first, so a change of kind leaves no other kind's content behind.
    const engine::Ref<engine::GameObject>& own =
        _currentHintsType == HintsType::FreeHint ? _objFreeHint : _objBonusHint;
    // A kind without its own content falls back to _getGiftText; if that is absent too, SetActive
    // skips it. These are references to the members, so nothing is copied.
    const engine::Ref<engine::GameObject>& current = own ? own : _getGiftText;
    SetActive(_objFreeHint, false);
    SetActive(_objBonusHint, false);
    SetActive(_getGiftText, false);
    SetActive(current, visible);
}

void FreeGiftButton::OnDestroy() {
    // Clears the listeners that others added through Button() as well, which matters when the
    // button sits on another object and outlives the tile.
    if (_button)
        _button->OnClick().RemoveAll();
}

}  // namespace Client::Widgets
