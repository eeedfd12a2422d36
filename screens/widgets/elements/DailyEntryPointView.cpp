/*
 * Dresses the daily entry point for its unlocked state, writes today's date and supplies a slide
 * and fade entrance. The entrance takes two calls in order: PrepareForAppearAnimation shifts the
 * view to the right and makes it transparent, then GetAppearTween returns the tween that brings it
 * in. Both use components fetched in Awake, which must run first.
 */
#include "screens/widgets/elements/DailyEntryPointView.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Display.h"
#include "gametools/GameConstants.h"
#include "ui/localization/LocalizationText.h"

namespace Client::Widgets {

void DailyEntryPointView::SetParts(const Parts& parts) {
    _background = parts.background;
    _button = parts.button;
    _calendarIcon = parts.calendarIcon;
    _title = parts.title;
    _date = parts.date;
    _buttonImage = parts.buttonImage;
    _buttonText = parts.buttonText;
    _buttonBackground = parts.buttonBackground;
    _unlockedIcon = parts.unlockedIcon;
    _lockButtonContainer = parts.lockButtonContainer;
}

void DailyEntryPointView::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

// False leaves the button's look as it stands and sets just the date.
void DailyEntryPointView::Init(bool isUnlocked) {
    if (isUnlocked) {
        if (_lockButtonContainer)
            _lockButtonContainer->SetActive(false);
        if (_buttonBackground)
            _buttonBackground->SetColor(GameConstants::Colors::BLUE_COLOR);
        if (_buttonText) {
            _buttonText->SetColor(engine::Color::White());
            engine::ui::RectTransform& label = _buttonText->GetRectTransform();
            label.SetAnchoredPosition({0, label.AnchoredPosition().y});  // centred, the lock gone
        }
        if (_calendarIcon && _unlockedIcon)
            _calendarIcon->SetSprite(_unlockedIcon);
    }
    if (_date) {
        const engine::DateTime today = engine::DateTime::Now();
        // The month goes into the key counted from 0: on 3 March the format receives 2, and the
        // day follows as " 3".
        Orvanta::Localizations::LocalizationText::Show(
            *_date, Orvanta::Localizations::Rule::CreateP(engine::Format(MONTH_FORMAT, today.Month() - 1), "",
                                                          " " + std::to_string(today.Day())));
    }
}

void DailyEntryPointView::PrepareForAppearAnimation() {
    if (_rectTransform) {
        engine::Vector2 position = _rectTransform->AnchoredPosition();
        // Half the display width is a whole-number division, so a width of 1125 shifts by 562.
        position.x = _rectTransform->LocalPosition().x + static_cast<int>(engine::ui::Display::Width()) / 2;
        _rectTransform->SetAnchoredPosition(position);
    }
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

engine::Tween DailyEntryPointView::GetAppearTween(float duration, float delay) {
    engine::Sequence sequence = engine::Sequence::Create();
    // Slide and fade are joined with the same delay and duration, so they run together. The slide
    // ends at local x 0, wherever it began. No handle is kept here, so a caller that may need to
    // stop the entrance must hold the returned one.
    sequence.Join(engine::tween::LocalMoveX(GetTransform(), 0, duration).SetDelay(delay));
    if (_canvasGroup)
        sequence.Join(engine::tween::Fade(*_canvasGroup, 1, duration).SetDelay(delay));
    return sequence;
}

}  // namespace Client::Widgets
