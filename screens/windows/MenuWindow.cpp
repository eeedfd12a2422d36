/*
 * Runs the main menu's time on screen: fills its labels, animates its parts in and out, and
 * answers the back key while it is shown. Show prepares the parts, starts the base window's
 * animation and joins the parts' tweens to it. OnShowed then starts a check of the back key on the
 * main timer's tick, and OnStartHide ends it. OnCloseButtonClicked opens the quit pop-up, whose
 * cancel resumes the check if the menu is still shown.
 */
#include "screens/windows/MenuWindow.h"

#include <memory>
#include <string>

#include "core/tools/MainTimer.h"
#include "engine/input/Input.h"
#include "engine/loop/App.h"
#include "engine/ui/EventSystem.h"
#include "screens/windows/ExitWindow.h"
#include "ui/localization/LocalizationText.h"
#include "ui/screen/Screen.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

namespace {

using Orvanta::Core::Tools::MainTimer;
using Orvanta::UI::WindowLayersEnum;

// The header ends at 0.4 s and the delayed parts at 0.1 + 0.5 = 0.6 s, so OnOpened cannot come
// before 0.6 s while one of those parts is present.
constexpr float kHeaderSeconds = 0.4f;
constexpr float kPartsSeconds = 0.5f;
constexpr float kPartsDelay = 0.1f;
constexpr float kGoalsSeconds = 0.3f;

void Prepare(Widgets::IAppearable* part) {
    if (part)
        part->PrepareForAppearAnimation();
}

void JoinAppear(engine::Sequence& sequence, Widgets::IAppearable* part, float duration, float delay) {
    if (part)
        sequence.Join(part->GetAppearTween(duration, delay));
}

}  // namespace

void MenuWindow::SetParts(const Parts& parts) {
    _contentGroup = parts.contentGroup;
    _mainTopPanel = parts.mainTopPanel;
    _dailyEntryPointView = parts.dailyEntryPointView;
    _themeEntryPointView = parts.themeEntryPointView;
    _dailyGoalsView = parts.dailyGoalsView;
    _counterText = parts.counterText;
    _freeGiftButton = parts.freeGiftButton;
    _bonusHintsButton = parts.bonusHintsButton;
    _playButton = parts.playButton;
    _playButtonText = parts.playButtonText;
    _levelNumberText = parts.levelNumberText;
    _mainContainer = parts.mainContainer;
    // Shared ownership keeps the template alive for as long as the window may still have to copy
    // it.
    _menuTooltipTemplate = parts.menuTooltipTemplate;
}

// Copies the template once and reuses the copy afterwards. The click-sound handler is added along
// with the copy, so repeated ShowTooltip calls do not stack handlers and one tap asks for one
// sound.
bool MenuWindow::EnsureTooltip() {
    if (!_menuTooltip && _menuTooltipTemplate) {
        _menuTooltip = &engine::Instantiate(*_menuTooltipTemplate, &GetTransform());
        if (_menuTooltip)
            _menuTooltip->OnPlayClickSound().Add([this] { _onPlayClickSound.Invoke(); });
    }
    return static_cast<bool>(_menuTooltip);
}

void MenuWindow::HideTooltip() {
    if (_menuTooltip)
        _menuTooltip->Close();
}

engine::ui::RectTransform* MenuWindow::DailyEntryPointButtonRT() const {
    if (!_dailyEntryPointView || !_dailyEntryPointView->ButtonBackground())
        return nullptr;
    return &_dailyEntryPointView->ButtonBackground()->GetRectTransform();
}

void MenuWindow::Initialize(const Scripts::Routing::MenuThemeViewData& data, std::int64_t nextLevelNumber,
                            bool isLevelStarted) {
    if (_themeEntryPointView)
        _themeEntryPointView->Initialize(data);
    // Three completed levels out of ten read "3/10".
    if (_counterText)
        _counterText->SetText(std::to_string(data.LastCompletedLevelIndex) + "/" +
                              std::to_string(data.CountOfLevels));
    // The number goes into a localization rule rather than a finished string; with the English
    // table, 12 reads "Level 12".
    if (_levelNumberText)
        Orvanta::Localizations::LocalizationText::Show(
            *_levelNumberText, Orvanta::Localizations::Rule::Create("level_n", nextLevelNumber));
    if (_playButtonText)
        Orvanta::Localizations::LocalizationText::Show(
            *_playButtonText,
            Orvanta::Localizations::Rule::Create(isLevelStarted ? "continue_but" : "start_but"));
    if (_mainContainer) {
        const int margin = static_cast<int>(Orvanta::UI::Screen::IsTablet() ? kTabletMargin : kPhoneMargin);
        // Changes a copy of the padding and sets it back, so the top and bottom values stay as the
        // layout had them.
        engine::ui::RectOffset padding = _mainContainer->Padding();
        padding.left = margin;
        padding.right = margin;
        _mainContainer->SetPadding(padding);
    }
}

void MenuWindow::InitDailyEntryPoint(bool isUnlocked) {
    if (!_dailyEntryPointView)
        return;
    _dailyEntryPointView->Init(isUnlocked);
    if (engine::ui::Button* button = _dailyEntryPointView->Button()) {
        // Removing the handler before adding it keeps a single subscription when the menu is
        // initialized again without having been hidden, so one tap raises one event.
        button->OnClick().Remove(this, &MenuWindow::RaiseOpenDaily);
        button->OnClick().Add(this, &MenuWindow::RaiseOpenDaily);
    }
}

void MenuWindow::UpdateDailyEntryPoint(bool isEnabled) {
    if (_dailyEntryPointView)
        _dailyEntryPointView->GetGameObject().SetActive(isEnabled);
}

// The parts must be prepared before the base window starts to show; otherwise they could be seen
// for a moment in their final state before their tweens begin.
engine::Sequence MenuWindow::Show() {
    Widgets::AClassBadge* classBadge = _mainTopPanel ? _mainTopPanel->ClassBadge() : nullptr;
    Prepare(_mainTopPanel.Get());
    Prepare(_dailyEntryPointView.Get());
    Prepare(_themeEntryPointView.Get());
    Prepare(_freeGiftButton.Get());
    Prepare(_bonusHintsButton.Get());
    Prepare(_playButton.Get());
    if (_dailyGoalsView)
        _dailyGoalsView->PrepareForAppearAnimation();
    if (classBadge)
        classBadge->PrepareForAppearAnimation();

    engine::Sequence sequence = BaseWindowAnimatedMultiple::Show();
    _onStartShowing.Invoke();

    JoinAppear(sequence, _mainTopPanel.Get(), kHeaderSeconds, 0);
    JoinAppear(sequence, _dailyEntryPointView.Get(), kPartsSeconds, kPartsDelay);
    JoinAppear(sequence, _themeEntryPointView.Get(), kPartsSeconds, kPartsDelay);
    if (_dailyGoalsView)
        sequence.Join(_dailyGoalsView->Show(kGoalsSeconds, 0, engine::Ease::OutExpo));
    JoinAppear(sequence, _freeGiftButton.Get(), kPartsSeconds, kPartsDelay);
    JoinAppear(sequence, _bonusHintsButton.Get(), kPartsSeconds, kPartsDelay);
    JoinAppear(sequence, _playButton.Get(), kPartsSeconds, kPartsDelay);
    if (classBadge)
        sequence.Join(classBadge->Show());
    engine::Ref<Widgets::MainTopPanel> header = _mainTopPanel;
    // Appended rather than joined, so the score starts to run after the tweens above have ended.
    // The header is held by a Ref because it may be gone by then.
    sequence.AppendCallback([header] {
        if (header && header->LeaderboardPanel())
            header->LeaderboardPanel()->StartScoreAnimation();
    });
    // Raised once per opening, after the whole opening animation; the handler goes with its sequence.
    engine::Ref<MenuWindow> self(*this);
    sequence.OnComplete([self] {
        if (self)
            self->_onOpened.Invoke();
    });
    return sequence;
}

engine::Sequence MenuWindow::Hide() {
    engine::Sequence sequence = engine::Sequence::Create();
    if (_dailyGoalsView)
        sequence.Append(_dailyGoalsView->Hide(kGoalsSeconds, 0, engine::Ease::OutExpo));
    // Joined, so the window hides together with the daily goals instead of waiting for them.
    sequence.Join(BaseWindowAnimatedMultiple::Hide());
    return sequence;
}

void MenuWindow::OnShowed() {
    BaseWindowAnimatedMultiple::OnShowed();
    // The menu answers the back key by its own rule (no pop-up open), not by the base window's.
    UnsubscribeEscapeButton();
    _isShown = true;
    if (BackButtonEnabled)
        SubscribeMenuBackKey();
}

void MenuWindow::OnStartHide() {
    BaseWindowAnimatedMultiple::OnStartHide();
    // Cleared before the hide animation runs, so a quit pop-up cancelled from now on does not
    // subscribe the menu again.
    _isShown = false;
    UnsubscribeMenuBackKey();
}

void MenuWindow::OnHided() {
    BaseWindowAnimatedMultiple::OnHided();
    // This also drops the handler added by InitDailyEntryPoint, which therefore has to be called
    // again before the next opening for the card's tap to be raised.
    if (_dailyEntryPointView && _dailyEntryPointView->Button())
        _dailyEntryPointView->Button()->OnClick().RemoveAll();
    _onHidden.Invoke();
}

void MenuWindow::OnDestroy() {
    BaseWindowAnimatedMultiple::OnDestroy();
    UnsubscribeMenuBackKey();
}

void MenuWindow::SubscribeMenuBackKey() {
    // Unsubscribing first makes repeated calls harmless: there is one subscription at most, and
    // one key press is handled once.
    UnsubscribeMenuBackKey();
    MainTimer::OnTick().Add(this, &MenuWindow::CheckMenuBackKey);
}

void MenuWindow::UnsubscribeMenuBackKey() {
    MainTimer::OnTick().Remove(this, &MenuWindow::CheckMenuBackKey);
}

// Reads the key's release on a tick. While a pop-up or pop-over is open the press is left to that
// window.
void MenuWindow::CheckMenuBackKey() {
    Orvanta::UI::WindowsManager* manager = Manager();
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && manager &&
        !manager->IsOpenedAny(WindowLayersEnum::Popup) && !manager->IsOpenedAny(WindowLayersEnum::Popover))
        OnCloseButtonClicked();
}

void MenuWindow::OnCloseButtonClicked() {
    // The check stops before the pop-up opens, so a further press cannot open a second one from
    // here.
    UnsubscribeMenuBackKey();
    Orvanta::UI::WindowsManager* manager = Manager();
    if (!manager)
        return;
    engine::Ref<MenuWindow> self(*this);
    manager->Open<ExitWindow>([self](ExitWindow& exit) {
        exit.Initialize(ExitWindow::ExitType::App, &MenuWindow::QuitApp, [self] {
            // The cancel may come long after the opening, so it tests the menu's state at that
            // moment and not the state when the key was pressed.
            if (self && self->_isShown && self->BackButtonEnabled)
                self->SubscribeMenuBackKey();
        });
    });
}

void MenuWindow::QuitApp() {
    // Input goes off before the quit request, so taps arriving while the app shuts down reach no
    // button.
    if (engine::ui::EventSystem* eventSystem = engine::ui::EventSystem::Current())
        eventSystem->SetEnabled(false);
    engine::App::Current().Quit(0);
}

}  // namespace Client::Windows
