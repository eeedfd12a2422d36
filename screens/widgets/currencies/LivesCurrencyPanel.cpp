/*
 * Keeps a header panel in step with a lives controller. Activation subscribes to the controller's
 * events and draws the current state; deactivation or destruction removes the same subscriptions.
 * A change in the count or in the unlimited mode redraws the panel through UpdateView, while a
 * timer event rewrites just the label it concerns. A restored life plays a scale pulse, held as a
 * member so that a new one can replace it. The icons, texts and other parts handed in are checked
 * before use, so a panel may lack some of them.
 */
#include "screens/widgets/currencies/LivesCurrencyPanel.h"

#include "gametools/CurrencyExtensions.h"
#include "gametools/TimerExtensions.h"
#include "engine/tween/TransformTweens.h"

namespace Client::Widgets {
namespace {

// An hour or more is shown as hours and minutes, less as minutes and seconds: 90 minutes left
// picks HHMM, 59 minutes 59 seconds picks MMSS.
std::string CountdownText(engine::TimeSpan left) {
    using Tools::Extensions::TimerFormat;
    return Tools::Extensions::TimerExtensions::GetFormattedTime(
        left, left.TotalHours() >= 1 ? TimerFormat::HHMM : TimerFormat::MMSS);
}

}  // namespace

void LivesCurrencyPanel::SetLivesParts(const LivesParts& parts) {
    _simpleIconCanvasGroup = parts.simpleIcon;
    _timerIconCanvasGroup = parts.timerIcon;
    _unlimitedIconCanvasGroup = parts.unlimitedIcon;
    _bg = parts.background;
    _simplePanelBg = parts.simplePanelBg;
    _timerPanelBg = parts.timerPanelBg;
    _plus = parts.plus;
    _textLayoutElement = parts.textLayoutElement;
    _layoutGroup = parts.layoutGroup;
}

void LivesCurrencyPanel::InjectFrom(engine::di::IObjectResolver& resolver) {
    auto all = resolver.ResolveAll<Orvanta::Core::Lives::LivesController>();
    // The last controller wins when several are registered. With none, the field keeps the value
    // it had.
    if (!all.empty())
        LivesController = all.back();
}

void LivesCurrencyPanel::OnActivate() {
    if (!LivesController)
        return;
    // Old subscriptions go first, so a second activation in a row can't leave handlers registered
    // twice.
    OnDeactivate();
    _subscribed = LivesController;
    auto& lives = *LivesController;
    _subscriptions[0] = lives.VisibleValueChanged().Add([this](std::int32_t) { UpdateView(); });
    UpdateView();
    _subscriptions[1] = lives.OnUpdateUnlimitedTimer.Add(this, &LivesCurrencyPanel::UpdateUnlimitedTimer);
    _subscriptions[2] = lives.OnUpdateRestoreTimer.Add(this, &LivesCurrencyPanel::UpdateRestoreTimer);
    _subscriptions[3] = lives.OnRestore.Add(this, &LivesCurrencyPanel::RestoreAnimation);
    _subscriptions[4] = lives.OnUnlimitedActivated.Add([this] { UpdateView(); });
    _subscriptions[5] = lives.OnFinishedUnlimitedEvent.Add([this] { UpdateView(); });
}

// Each index must stand for the same event here as in OnActivate, since ids are matched to events
// by position alone. Clearing _subscribed makes a repeated call return at once, as when OnDestroy
// follows a deactivation.
void LivesCurrencyPanel::OnDeactivate() {
    if (!_subscribed)
        return;
    auto& lives = *_subscribed;
    lives.VisibleValueChanged().Remove(_subscriptions[0]);
    lives.OnUpdateUnlimitedTimer.Remove(_subscriptions[1]);
    lives.OnUpdateRestoreTimer.Remove(_subscriptions[2]);
    lives.OnRestore.Remove(_subscriptions[3]);
    lives.OnUnlimitedActivated.Remove(_subscriptions[4]);
    lives.OnFinishedUnlimitedEvent.Remove(_subscriptions[5]);
    _subscriptions = {};
    _subscribed.reset();
}

void LivesCurrencyPanel::OnDestroy() {
    OnDeactivate();
    _animation.Kill();
}

void LivesCurrencyPanel::SetIcons(float simple, float timer, float unlimited) {
    if (_simpleIconCanvasGroup)
        _simpleIconCanvasGroup->SetAlpha(simple);
    if (_timerIconCanvasGroup)
        _timerIconCanvasGroup->SetAlpha(timer);
    if (_unlimitedIconCanvasGroup)
        _unlimitedIconCanvasGroup->SetAlpha(unlimited);
}

void LivesCurrencyPanel::UpdateView() {
    if (!LivesController)
        return;
    auto& lives = *LivesController;
    if (!lives.IsActivated()) {
        GetGameObject().SetActive(false);
        return;
    }
    const bool unlimited = lives.IsUnlimited();
    // With 4 of 5 lives canAdd is true; with 5 of 5, or in unlimited mode at whatever count, it is
    // false.
    const bool canAdd = !unlimited && lives.Count() < lives.MaxLives();
    if (_button)
        _button->SetInteractable(canAdd);
    if (_plus)
        _plus->SetActive(canAdd);
    GetGameObject().SetActive(true);

    // Copies the padding, changes its right side and writes it back, so the other three sides keep
    // their values.
    auto padRight = [this](int right) {
        if (!_layoutGroup)
            return;
        engine::ui::RectOffset padding = _layoutGroup->Padding();
        padding.right = right;
        _layoutGroup->SetPadding(padding);
    };
    auto showBackground = [this](const std::shared_ptr<engine::ui::Sprite>& sprite) {
        if (_bg)
            _bg->SetSprite(sprite);
    };
    // This look returns early because _text shows the time here, and the code below would
    // overwrite it with the count.
    if (unlimited) {
        UpdateUnlimitedTimer(lives.UnlimitedTimer());
        if (_restoreTimerWrapper)
            _restoreTimerWrapper->SetActive(false);
        showBackground(_simplePanelBg);
        SetIcons(0, 0, 1);
        if (_textLayoutElement)
            _textLayoutElement->SetPreferredWidth(TEXT_PREFERRED_WIDTH_ENABLE);
        padRight(PADDING_RIGHT_WITHOUT_PLUS);
        return;
    }
    if (_unlimitedIconCanvasGroup)
        _unlimitedIconCanvasGroup->SetAlpha(0);
    if (_text)
        _text->SetText(Tools::Extensions::CurrencyExtensions::ToCurrencyStringShort(lives.Count()));
    const std::optional<engine::TimeSpan> restore = lives.RestoreTimer();
    // A missing restore time and one of zero or less both count as not restoring and give the
    // plain icon.
    const bool restoring = restore && restore->TotalSeconds() > 0;
    if (restoring) {
        UpdateRestoreTimer(*restore);
        if (_restoreTimerWrapper)
            _restoreTimerWrapper->SetActive(true);
        showBackground(_timerPanelBg);
        SetIcons(0, 1, 0);
    } else {
        if (_restoreTimerWrapper)
            _restoreTimerWrapper->SetActive(false);
        showBackground(_simplePanelBg);
        SetIcons(1, 0, 0);
    }
    if (_textLayoutElement)
        _textLayoutElement->SetPreferredWidth(TEXT_PREFERRED_WIDTH_DISABLE);
    padRight(PADDING_RIGHT_WITH_PLUS);
}

void LivesCurrencyPanel::UpdateUnlimitedTimer(engine::TimeSpan left) {
    if (_text)
        _text->SetText(CountdownText(left));
}

void LivesCurrencyPanel::UpdateRestoreTimer(engine::TimeSpan left) {
    if (_restoreTimerText)
        _restoreTimerText->SetText(CountdownText(left));
}

void LivesCurrencyPanel::RestoreAnimation() {
    if (!LivesController || LivesController->IsUnlimited())
        return;
    // Complete moves a pulse still running to its end, scale 1, before Kill drops it. Otherwise
    // the new pulse would start from a half-grown panel.
    _animation.Complete();
    _animation.Kill();
    engine::Transform& transform = GetTransform();
    _animation = engine::Sequence::Create()
                     .Append(engine::tween::Scale(transform, RESTORE_ANIM_SCALE, PULSE_UP))
                     .AppendInterval(PULSE_HOLD)
                     .Append(engine::tween::Scale(transform, engine::Vector3{1, 1, 1}, PULSE_DOWN));
}

}  // namespace Client::Widgets
