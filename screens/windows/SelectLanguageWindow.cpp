/*
 * Carries the player's pick from the rows to the caller and keeps the scroll marks in step with
 * the list. Initialize fills the rows stored by SetParts, so SetParts has to run first. A tap on a
 * row comes back through SelectLanguage, which passes the language to the rows and stores it;
 * OnChoose later reports the stored value. Scrolling feeds UpdateIndicators, which shows or hides
 * each mark through that mark's own fade.
 */
#include "screens/windows/SelectLanguageWindow.h"

#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "screens/widgets/ScreenSounds.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LockitKey.h"

namespace Client::Windows {

using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;

void SelectLanguageWindow::SetParts(const Parts& parts) {
    _languages.assign(parts.languages.begin(), parts.languages.end());
    _chooseButton = parts.chooseButton;
    _scrollRect = parts.scrollRect;
    _topIndicator = parts.topIndicator;
    _bottomIndicator = parts.bottomIndicator;
}

void SelectLanguageWindow::InjectFrom(engine::di::IObjectResolver& resolver) {
    _audioManager = Widgets::ResolveAudioManager(resolver);
}

void SelectLanguageWindow::Start() {
    _selectedLanguage = SystemLanguageOrvanta::English;
    if (_chooseButton)
        _chooseButton->OnClick().Add(this, &SelectLanguageWindow::OnChoose);
    // Sets by hand the state UpdateIndicators gives for a list at its top (position 1): top mark
    // off, bottom mark on.
    if (_topIndicator)
        _topIndicator->GetGameObject().SetActive(false);
    if (_bottomIndicator)
        _bottomIndicator->GetGameObject().SetActive(true);
    if (_scrollRect)
        _scrollRect->OnValueChanged().Add(this, &SelectLanguageWindow::UpdateIndicators);
}

void SelectLanguageWindow::Initialize() {
    const auto& languages = AppLocalization::SUPPORT_LANGUAGES;
    // Rows and languages are paired by index, and the shorter of the two lists ends the loop.
    for (size_t i = 0; i < languages.size() && i < _languages.size(); ++i) {
        Languages::LanguageView& row = *_languages[i];
        const std::string key = engine::Format(Orvanta::Localizations::LockitKey::LANG_NEW_FORMAT,
                                               AppLocalization::GetLanguageString(languages[i]));
        row.Initialize(Orvanta::Core::Tools::Extensions::Translate(key), languages[i]);
        // Removing before adding keeps a single subscription per row if Initialize runs again. The
        // sound handler is a lambda with no name to remove it by, so that event is emptied
        // instead.
        row.OnChooseLanguage.Remove(this, &SelectLanguageWindow::SelectLanguage);
        row.OnChooseLanguage.Add(this, &SelectLanguageWindow::SelectLanguage);
        row.OnPlaySound.RemoveAll();
        row.OnPlaySound.Add([this] { Widgets::PlayTap(_audioManager); });
    }
    SelectLanguage(SystemLanguageOrvanta::English);
}

void SelectLanguageWindow::SelectLanguage(SystemLanguageOrvanta language) {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // Rows that were not picked need the call too: it is how the previously marked one learns to
    // drop its mark.
    for (const auto& row : _languages)
        if (row)
            row->ChooseLanguage(language, token);
    _selectedLanguage = language;
}

void SelectLanguageWindow::OnChoose() {
    // Raised before closing, so listeners run while the window is still showing.
    OnChooseLanguage.Invoke(_selectedLanguage);
    OnCloseButtonClicked();
}

void SelectLanguageWindow::UpdateIndicators(engine::Vector2 position) {
    if (!_topIndicator || !_bottomIndicator)
        return;
    // The position is 1 at the top of the list and 0 at the bottom, with a margin of 0.01 at each
    // end: 0.995 hides the top mark, 0.005 hides the bottom one, and 0.5 shows both.
    const float p = position.y;
    if (p >= 0.99f) {
        HideIndicator(*_topIndicator, _topFade);
        ShowIndicator(*_bottomIndicator, _bottomFade);
        return;
    }
    ShowIndicator(*_topIndicator, _topFade);
    if (p <= 0.01f)
        HideIndicator(*_bottomIndicator, _bottomFade);
    else
        ShowIndicator(*_bottomIndicator, _bottomFade);
}

void SelectLanguageWindow::ShowIndicator(engine::ui::Image& indicator, engine::Tween& fade) {
    if (indicator.GetGameObject().ActiveSelf())
        return;
    indicator.GetGameObject().SetActive(true);
    fade.Complete();
    fade.Kill();
    fade = engine::tween::Fade(indicator, 1, INDICATOR_SHOW_DURATION);
    engine::tween::AwaitEnd(fade, GetCancellationTokenOnDestroy()).Forget();
}

void SelectLanguageWindow::HideIndicator(engine::ui::Image& indicator, engine::Tween& fade) {
    if (!indicator.GetGameObject().ActiveSelf())
        return;
    fade.Complete();
    fade.Kill();
    // The mark stays active until its fade ends. The callback tests the Ref first, so it does
    // nothing if the object is gone by then.
    engine::Ref<engine::GameObject> target(indicator.GetGameObject());
    fade = engine::tween::Fade(indicator, 0, INDICATOR_HIDE_DURATION).OnComplete([target] {
        if (target)
            target->SetActive(false);
    });
    engine::tween::AwaitEnd(fade, GetCancellationTokenOnDestroy()).Forget();
}

void SelectLanguageWindow::OnDestroy() {
    OnChooseLanguage.RemoveAll();
    if (_chooseButton)
        _chooseButton->OnClick().Remove(this, &SelectLanguageWindow::OnChoose);
    if (_scrollRect)
        _scrollRect->OnValueChanged().Remove(this, &SelectLanguageWindow::UpdateIndicators);
    _topFade.Kill();
    _bottomFade.Kill();
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Windows
