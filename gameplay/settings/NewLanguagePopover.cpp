/*
 * Fills the popover's two texts, connects its two buttons and keeps the map moving. SetParts must
 * come first, because Initialize and Start use the texts and buttons without checking them.
 * Initialize remembers the offered language, and the change button later reports it through the
 * event before the window closes. Start and OnDestroy are a pair: what one subscribes or starts,
 * the other removes or stops.
 */
#include "gameplay/settings/NewLanguagePopover.h"

#include <string>

#include "core/tools/StringExtensions.h"
#include "engine/tween/Tweens.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::Game {
namespace {

using Orvanta::Core::Tools::Extensions::Translate;
using Orvanta::Localizations::AppLocalization;

constexpr float kMapLoopSeconds = 10;

// The name is itself a translated text, looked up under "lang_" and the language's string.
std::string LanguageName(Orvanta::Localizations::SystemLanguageOrvanta language) {
    return Translate("lang_" + AppLocalization::GetLanguageString(language));
}

// The template with its first "{0}" replaced; a template without one is kept as it is.
std::string Fill(std::string text, const std::string& value) {
    // The 3 is the length of "{0}". The search runs once, so a "{0}" inside the value would stay
    // as text.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

}  // namespace

void NewLanguagePopover::SetParts(engine::ui::RawImage* mapImage, engine::ui::Text& descriptionText,
                                  engine::ui::Text& continueButtonText, engine::ui::Button& continueButton,
                                  engine::ui::Button& changeLanguageButton) {
    _mapImage = mapImage;
    _descriptionText = &descriptionText;
    _continueButtonText = &continueButtonText;
    _continueButton = &continueButton;
    _changeLanguageButton = &changeLanguageButton;
}

void NewLanguagePopover::Initialize(SystemLanguageOrvanta newLanguage) {
    _newLanguage = newLanguage;
    // The description names the offered language, while the continue caption names the current
    // one, which that button keeps.
    _descriptionText->SetText(Fill(Translate("new_lang_descr_template"), LanguageName(newLanguage)));
    _continueButtonText->SetText(
        Fill(Translate("new_lang_skip_template"), LanguageName(AppLocalization::CurrentLanguage())));
}

void NewLanguagePopover::Start() {
    BaseWindowAnimatedMultiple::Start();
    // The handler belongs to the base window, hence the cast; OnDestroy must pass the same object
    // and method to take it off again.
    _continueButton->OnClick().Add(static_cast<Orvanta::UI::BaseWindow*>(this),
                                   &Orvanta::UI::BaseWindow::OnCloseButtonClicked);
    _changeLanguageButton->OnClick().Add(this, &NewLanguagePopover::ChangeLanguage);
    if (!_mapImage)
        return;
    engine::ui::RawImage& map = *_mapImage;
    // Only the x of the UV rectangle is animated, so its width and height stay as the layout set
    // them. From x = 0, one loop reaches 1 after ten seconds at an even speed. The link ties the
    // tween to this window's object.
    _mapTween = engine::tween::To(
                    map, [](engine::ui::RawImage& image) { return image.UvRect().x; },
                    [](engine::ui::RawImage& image, float x) {
                        engine::Rect uv = image.UvRect();
                        uv.x = x;
                        image.SetUvRect(uv);
                    },
                    1.0f, kMapLoopSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental)
                    .SetLink(GetGameObject());
}

void NewLanguagePopover::ChangeLanguage() {
    // Listeners hear the choice before closing starts, while the window is still there.
    _onChangeLanguage.Invoke(_newLanguage);
    Close();
}

void NewLanguagePopover::OnDestroy() {
    // The buttons are checked here because a window may be destroyed without having them.
    if (_continueButton)
        _continueButton->OnClick().Remove(static_cast<Orvanta::UI::BaseWindow*>(this),
                                          &Orvanta::UI::BaseWindow::OnCloseButtonClicked);
    if (_changeLanguageButton)
        _changeLanguageButton->OnClick().Remove(this, &NewLanguagePopover::ChangeLanguage);
    _mapTween.Kill();
    _onChangeLanguage.RemoveAll();
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Scripts::Game
