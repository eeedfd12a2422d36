/*
 * Runs one clue row: it shows the question, passes on the events of its word view and button, and
 * switches its highlights, layout and sizes. SetParts has to come first, since the other methods
 * use the parts it stores, and Init then fills the row and connects the listeners. The coloured
 * background is shared by the green solved flash and the red highlight, so the flash hands it back
 * red and hidden.
 */
#include "gameplay/board/GameplayScrollElement.h"

#include <cmath>

#include "gametools/GameConstants.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Board {

namespace Colors = GameConstants::Colors;

void GameplayScrollElement::SetParts(const Parts& parts) {
    _background = parts.background;
    _questionText = parts.questionText;
    _wordView = parts.wordView;
    _button = parts.button;
    _coloredBackground = parts.coloredBackground;
    _presetChanger = parts.presetChanger;
    _defaultHorizontalLayout = parts.defaultHorizontalLayout;
    _layoutElement = parts.layoutElement;
    _answerContainer = parts.answerContainer;
}

// Meant to be called once per row, as each call adds another set of listeners.
void GameplayScrollElement::Init(const Scripts::Data::QuestionData& data, float scaleFactor) {
    _question = data.Question;
    _questionText->SetText(_question);
    _wordView->Init(data.WordData, scaleFactor);
    AddListener();
}

void GameplayScrollElement::AddListener() {
    _wordView->OnLetterSelected().Add([this](WordLetterView* cell) { _onLetterSelected(cell); });
    _wordView->OnPlayTapSound().Add([this] { _onPlayTapSound(); });
    _wordView->OnWordFilled().Add([this] { _onWordFilled(this); });
    _button->OnClick().Add([this] { RaiseSelected(); });
}

// Listeners run before the highlight. If one unhighlights the neighbouring row, a shared separator
// is restored first and then hidden here; the reverse order would leave it visible.
void GameplayScrollElement::Select() {
    _onSelected(this);
    Highlight();
}

void GameplayScrollElement::Highlight() {
    for (GameWindowSeparator* separator : {_topSeparator.Get(), _bottomSeparator.Get()})
        if (separator)
            separator->DisableA();
    _background->SetColor(engine::Color::White());
    SetShown(*_background, true);
}

void GameplayScrollElement::UnHighlight() {
    for (GameWindowSeparator* separator : {_topSeparator.Get(), _bottomSeparator.Get()})
        if (separator)
            separator->EnableA();
    SetShown(*_background, false);
}

void GameplayScrollElement::EnableRedHighlight() {
    _redHighlightIsEnable = true;
    SetShown(*_coloredBackground, true);
}

void GameplayScrollElement::DisableRedHighlight() {
    _redHighlightIsEnable = false;
    SetShown(*_coloredBackground, false);
}

// The word's own animation runs alongside and is not awaited; the task ends with the flash, after
// 0.3 + 2.3 + 0.3 = 2.9 s.
engine::Task<> GameplayScrollElement::AnimateWordFilledAsync() {
    _wordView->AnimateWordFilledAsync().Forget();
    engine::ui::Image& colored = *_coloredBackground;
    colored.SetColor(Colors::GAMEPLAY_GREEN_BACKGROUND_COMPLETED.WithAlpha(0));
    SetShown(colored, true);
    // Two flashes at once would both drive the same alpha.
    _flash.Kill();
    engine::Sequence flash = engine::Sequence::Create();
    flash.Append(engine::tween::Fade(colored, 1, 0.3f));
    flash.AppendInterval(2.3f);
    flash.Append(engine::tween::Fade(colored, 0, 0.3f).SetEase(engine::Ease::Linear));
    flash.AppendCallback([this] {
        _coloredBackground->SetColor(Colors::GAMEPLAY_RED_BACKGROUND);
        SetShown(*_coloredBackground, false);
    });
    _flash = flash;
    engine::Task<> played = engine::tween::AwaitCompletion(flash, colored.GetCancellationTokenOnDestroy());
    co_await played;
}

void GameplayScrollElement::ResetProgress(const Scripts::Data::WordData& wordData) {
    _wordView->ResetProgress(wordData);
    DisableRedHighlight();
}

// Applies earlier corrections to the new size: 40 in a row grown by 1.5 becomes 60.
void GameplayScrollElement::ChangeFontSize(int fontSize) {
    _questionText->SetFontSize(static_cast<float>(fontSize) * _sizeFactor);
}

void GameplayScrollElement::SetPreset(bool isBig) {
    _presetChanger->ChangePreset(isBig);
}

void GameplayScrollElement::UpdateQuestionText(const std::string& newQuestion) {
    _question = newQuestion;
    _questionText->SetText(newQuestion);
}

void GameplayScrollElement::SetSeparators(GameWindowSeparator* top, GameWindowSeparator* bottom) {
    if (top)
        _topSeparator = top;
    if (bottom)
        _bottomSeparator = bottom;
}

// Factors multiply over repeated calls: 1.5 and then 2 make 3. The answer container is scaled
// along x only.
void GameplayScrollElement::CorrectSizeIfRequired(float scaleFactor) {
    if (scaleFactor <= 1)
        return;
    _sizeFactor *= scaleFactor;
    _questionText->SetFontSize(_questionText->FontSize() * scaleFactor);
    _layoutElement->SetMinHeight(_layoutElement->MinHeight() * scaleFactor);
    engine::ui::RectTransform& answer = *_answerContainer;
    answer.SetAnchoredPosition({answer.AnchoredPosition().x * scaleFactor, answer.AnchoredPosition().y});
    answer.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, answer.GetRect().width * scaleFactor);
    engine::ui::HorizontalLayoutGroup& layout = *_defaultHorizontalLayout;
    // The second test accepts a layout that is switched on itself but sits under an inactive
    // parent.
    if (layout.IsActiveAndEnabled() || (layout.Enabled() && layout.GetGameObject().ActiveSelf())) {
        engine::ui::RectOffset padding = layout.Padding();
        // Halves go to the even number by default: 4.5 becomes 4.
        padding.right = static_cast<int>(std::nearbyint(static_cast<float>(padding.right) * scaleFactor));
        layout.SetPadding(padding);
    }
}

// The flash's callback captures this row, so it must not outlive it.
void GameplayScrollElement::OnDestroy() {
    _flash.Kill();
    _onPlayTapSound.RemoveAll();
    if (_button)
        _button->OnClick().RemoveAll();
}

}  // namespace Client::Board
