/*
 * Presents the gift of hints as a chain of timed steps and sets the player's hint balance to the
 * starting amount. Parts and services are stored first, Initialize then hides what will fade in,
 * and Show starts the steps once the base animation has run. Each step waits for the one before
 * it, and the button that ends the chain takes input last. The balance is handled apart from the
 * steps, in OnShowed, and the steps stop with the window through its destroy token.
 */
#include "screens/windows/GiftDeliveryWindow.h"

#include <string>
#include <utility>

#include "core/tools/StringExtensions.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "screens/widgets/ScreenSounds.h"
#include "ui/audio/AudioKeys.h"

namespace Client::Windows {

namespace tween = engine::tween;
using engine::Ease;
using engine::Sequence;
using Orvanta::Core::Tools::Extensions::Translate;

namespace {

// Clears the alpha and, for a group that must not be touched yet, its input flags too. Passing
// true leaves the flags as they are and does not switch them on. A missing group is skipped.
void HideGroup(engine::ui::CanvasGroup* group, bool interactive) {
    if (!group)
        return;
    group->SetAlpha(0);
    if (!interactive) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

// Restores the input flags that HideGroup cleared; the alpha is left to the fade that comes before
// this call.
void MakeInteractive(engine::ui::CanvasGroup& group) {
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
}

}  // namespace

// A layout may lack some of these parts: the steps test a part before they animate it and go on
// without it.
void GiftDeliveryWindow::SetParts(const Parts& parts) {
    _continueButton = parts.continueButton;
    _hintsCountText = parts.hintsCountText;
    _nextLevelText = parts.nextLevelText;
    _giftAnimator = parts.giftAnimator;
    _flagsAnimator = parts.flagsAnimator;
    _target = parts.target;
    _fadeGroup = parts.fadeGroup;
    _textGroup = parts.textGroup;
    _titleGroup = parts.titleGroup;
    _subtitleGroup = parts.subtitleGroup;
    _buttonGroup = parts.buttonGroup;
    _dailyGoalsCanvasGroup = parts.dailyGoalsCanvasGroup;
    _dailyGoalsView = parts.dailyGoalsView;
    _tooltipTemplate = parts.tooltipTemplate;
}

// Asks for all registrations, so an absent service gives an empty list and a null pointer here.
// With several registrations the last one is taken.
void GiftDeliveryWindow::InjectFrom(engine::di::IObjectResolver& resolver) {
    auto hints = resolver.ResolveAll<Currencies::DefaultHintCurrencyManager>();
    auto economy = resolver.ResolveAll<Orvanta::Analytics::Services::GameEconomyAnalytics>();
    Construct(hints.empty() ? nullptr : hints.back(), economy.empty() ? nullptr : economy.back(),
              Widgets::ResolveAudioManager(resolver));
}

void GiftDeliveryWindow::Construct(
    std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints,
    std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy,
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> audio) {
    _defaultHintCurrencyManager = std::move(hints);
    _gameEconomyAnalytics = std::move(economy);
    _audioManager = std::move(audio);
}

// Has to run before Show, as the steps fade in from the hidden state set here. The flag keeps a
// second call from adding the tooltip handler twice, and tells OnDestroy whether there is one to
// remove.
void GiftDeliveryWindow::Initialize(bool isDailyGoalsEnabled) {
    if (_nextLevelText)
        _nextLevelText->SetText(engine::Format(Translate("level_n"), NEXT_LEVEL_NUMBER));
    if (isDailyGoalsEnabled && _dailyGoalsView && !_followsGoalsTooltip) {
        _dailyGoalsView->OnOpenGoalsTooltip().Add(this, &GiftDeliveryWindow::ShowTooltip);
        _followsGoalsTooltip = true;
    }
    // The panel shows only while the feature is on; the show steps skip an inactive panel.
    if (!isDailyGoalsEnabled && _dailyGoalsView)
        _dailyGoalsView->GetGameObject().SetActive(false);
    for (engine::ui::CanvasGroup* group :
         {_titleGroup.Get(), _subtitleGroup.Get(), _fadeGroup.Get(), _textGroup.Get()})
        HideGroup(group, true);
    // The button and the goals also lose their input, because they can be pressed and would
    // otherwise react while invisible.
    HideGroup(_buttonGroup.Get(), false);
    HideGroup(_dailyGoalsCanvasGroup.Get(), false);
}

Sequence GiftDeliveryWindow::Show() {
    if (_dailyGoalsView)
        _dailyGoalsView->PrepareForAppearAnimation();
    Sequence show = BaseWindowAnimatedMultiple::Show();
    // The callback runs after the base animation, when the window may be gone, so it holds a
    // checked reference and not a bare pointer. The steps are started and not awaited: the
    // returned sequence does not include their length.
    engine::Ref<GiftDeliveryWindow> self(*this);
    show.AppendCallback([self] {
        if (self)
            self->ShowStepsAsync(self->GetCancellationTokenOnDestroy()).Forget();
    });
    return show;
}

// The order is the gift's entrance, the sound, then texts, flags and opening together, the jump,
// the settling, the goals and the button. A missing animator drops its own part and the rest still
// runs.
engine::Task<> GiftDeliveryWindow::ShowStepsAsync(engine::CancellationToken token) {
    if (_giftAnimator) {
        engine::Task<> entrance = _giftAnimator->AppearAsync(token);
        co_await entrance;
    }
    if (_audioManager && _audioManager->Sfx())
        _audioManager->Sfx()->Play(Orvanta::Core::Audio::AudioKeys::shopHint);
    {
        std::vector<engine::Task<>> together;
        together.push_back(ShowTextsAsync(token));
        if (_flagsAnimator)
            together.push_back(_flagsAnimator->ShowAsync(token));
        if (_giftAnimator)
            together.push_back(_giftAnimator->OpenAsync(token));
        // The jump waits for the slowest of these, so it never starts while the texts are still
        // fading in.
        engine::Task<> all = engine::WhenAll(std::move(together));
        co_await all;
    }
    {
        engine::Task<> jump = JumpAsync(token);
        co_await jump;
    }
    {
        engine::Task<> settle = SettleAsync(token);
        co_await settle;
    }
    // Initialize switches the panel off when the feature is disabled, and then this step is passed
    // over and the button follows directly.
    if (_dailyGoalsView && _dailyGoalsView->GetGameObject().ActiveInHierarchy()) {
        engine::Task<> goals = ShowDailyGoalsAsync(token);
        co_await goals;
    }
    engine::Task<> button = ShowButtonAsync(token);
    co_await button;
}

// With f for TEXT_FADE, the title fades from 0 to f, a pause lasts until 2f and the subtitle ends
// at 3f, before the ease on the whole sequence bends these times. Without a title the pause comes
// first and the subtitle starts at f.
engine::Task<> GiftDeliveryWindow::ShowTextsAsync(engine::CancellationToken token) {
    Sequence texts = Sequence::Create();
    if (_titleGroup)
        texts.Append(tween::Fade(*_titleGroup, 1, TEXT_FADE));
    texts.AppendInterval(TEXT_FADE);
    if (_subtitleGroup)
        texts.Append(tween::Fade(*_subtitleGroup, 1, TEXT_FADE).SetEase(Ease::OutBack));
    texts.SetEase(Ease::OutBack);
    return tween::AwaitCompletion(texts, token);
}

// Lifts the target by jumpHeight from where it stands, scaling it and fading in the backdrop group
// over the same time. The title and subtitle leave in a sequence of their own with its own
// duration; the step ends when both sequences have.
engine::Task<> GiftDeliveryWindow::JumpAsync(engine::CancellationToken token) {
    Sequence jump = Sequence::Create();
    if (_target) {
        jump.Append(tween::MoveAnchoredY(*_target, _target->AnchoredPosition().y + jumpHeight, durationUp)
                        .SetEase(Ease::OutExpo));
        jump.Join(tween::Scale(*_target, TOP_SCALE, durationUp).SetEase(Ease::OutExpo));
    }
    if (_fadeGroup)
        jump.Join(tween::Fade(*_fadeGroup, 1, durationUp));
    Sequence textsOut = Sequence::Create();
    if (_titleGroup)
        textsOut.Append(tween::Fade(*_titleGroup, 0, TEXT_FADE_OUT).SetEase(Ease::OutExpo));
    if (_subtitleGroup)
        textsOut.Join(tween::Fade(*_subtitleGroup, 0, TEXT_FADE_OUT).SetEase(Ease::OutExpo));
    return engine::WhenAll(tween::AwaitCompletion(jump, token), tween::AwaitCompletion(textsOut, token));
}

// The drop goes to the absolute anchored height 0, not back to a remembered one, so 0 has to be
// the target's place at rest. It takes twice durationDown: with 0.2 the move lasts 0.4 while the
// scale is back to 1 after 0.2.
engine::Task<> GiftDeliveryWindow::SettleAsync(engine::CancellationToken token) {
    Sequence settle = Sequence::Create();
    if (_target) {
        settle.Append(tween::MoveAnchoredY(*_target, 0, 2 * durationDown).SetEase(Ease::OutExpo));
        settle.Join(tween::Scale(*_target, 1, durationDown).SetEase(Ease::OutExpo));
    }
    if (_textGroup)
        settle.Join(tween::Fade(*_textGroup, 1, TEXT_GROUP_SHARE * durationDown).SetEase(Ease::Linear));
    return tween::AwaitCompletion(settle, token);
}

// Needs the goals view, which the caller has checked. The group's fade runs beside the view's own
// animation, and only the latter is awaited before the panel accepts input.
engine::Task<> GiftDeliveryWindow::ShowDailyGoalsAsync(engine::CancellationToken token) {
    if (_dailyGoalsCanvasGroup)
        tween::Fade(*_dailyGoalsCanvasGroup, 1, GOALS_FADE);
    engine::Task<> show = tween::AwaitCompletion(_dailyGoalsView->Show(GOALS_SHOW, 0, Ease::OutExpo), token);
    co_await show;
    if (_dailyGoalsCanvasGroup)
        MakeInteractive(*_dailyGoalsCanvasGroup);
}

engine::Task<> GiftDeliveryWindow::ShowButtonAsync(engine::CancellationToken token) {
    if (!_buttonGroup)
        co_return;
    // Zero alpha comes before activation, so a button that was inactive does not flash at full
    // strength. Input follows after the fade, which keeps a tap from landing on a half-visible
    // button.
    _buttonGroup->SetAlpha(0);
    _buttonGroup->GetGameObject().SetActive(true);
    engine::Task<> fade = tween::AwaitCompletion(tween::Fade(*_buttonGroup, 1, BUTTON_FADE), token);
    co_await fade;
    MakeInteractive(*_buttonGroup);
}

// Sets the balance and does not add to it: with a starting amount of 3, a player holding 1 or 5
// ends with 3, and the 5 is logged. Without a hint manager nothing is granted, reported or
// written.
void GiftDeliveryWindow::OnShowed() {
    BaseWindowAnimatedMultiple::OnShowed();
    if (!_defaultHintCurrencyManager)
        return;
    const std::int32_t amount = _defaultHintCurrencyManager->DefaultValue();
    const std::int32_t before = _defaultHintCurrencyManager->Get();
    // The gift ends the tutorial, where the player holds the starting amount: the balance is set to it.
    if (before > amount)
        engine::Log::Warning("[GiftDeliveryWindow] The hint balance " + std::to_string(before) +
                             " is replaced by the starting amount " + std::to_string(amount));
    _defaultHintCurrencyManager->Set(amount, true);
    if (_gameEconomyAnalytics)
        _gameEconomyAnalytics->SendSSValueGet(
            ECONOMY_PLACEMENT,
            {.ResourceType = "hint", .ProductId = "tutorial_hint", .Currency = "unit", .Amount = amount});
    UpdateHintsCountText();
}

// Picks the text form by count: 1 or less, exactly 2, and 3 or more each have their own key.
const char* GiftDeliveryWindow::HintCountKey(std::int32_t balance) {
    if (balance <= 1)
        return "plus_hint_count";
    return balance == 2 ? "plus_hint_count_1" : "plus_hint_count_2";
}

// Reads the balance back from the manager, so it has to follow the Set call, and it relies on the
// caller having checked that the manager exists.
void GiftDeliveryWindow::UpdateHintsCountText() {
    _hintsCount = _defaultHintCurrencyManager->Get();
    if (_hintsCountText)
        _hintsCountText->SetText(engine::Format(Translate(HintCountKey(_hintsCount)), _hintsCount));
}

// The tooltip is obtained on the first request and kept in the member; without one the request is
// dropped. Showing is not awaited, so closing is set up while it is still appearing.
void GiftDeliveryWindow::ShowTooltip(const Widgets::ADailyGoalsView::TooltipRequest& request) {
    Widgets::MenuTooltip* tooltip =
        Widgets::EnsureWindowTooltip(_menuTooltip, _tooltipTemplate, GetTransform(), [this] { PlayTap(); });
    if (!tooltip)
        return;
    tooltip->ShowAsync(request, GetCancellationTokenOnDestroy()).Forget();
    tooltip->InitClose();
}

// Deactivates the tooltip but keeps it, so a later request can show it again.
void GiftDeliveryWindow::HideTooltip() {
    if (_menuTooltip)
        _menuTooltip->GetGameObject().SetActive(false);
}

void GiftDeliveryWindow::PlayTap() {
    // The qualifier is needed: a plain PlayTap would find this method, which takes no argument.
    Widgets::PlayTap(_audioManager);
}

// Removes the handler while the view is still there, so the view cannot call into a destroyed
// window.
void GiftDeliveryWindow::OnDestroy() {
    if (_followsGoalsTooltip && _dailyGoalsView)
        _dailyGoalsView->OnOpenGoalsTooltip().Remove(this, &GiftDeliveryWindow::ShowTooltip);
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Windows
