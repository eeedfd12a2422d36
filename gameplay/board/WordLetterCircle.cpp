/*
 * Colours the number circle and plays its solved animation as one tween sequence. The running
 * sequence is kept in _sequence, so that a replay, Reset or destruction can kill it. The expected
 * order is PrepareForAnimation for the look, then AnimateCompleteAsync for the motion. Reset
 * undoes the scale, the number and the icon but not the colours, which are left to UnHighlight.
 */
#include "gameplay/board/WordLetterCircle.h"

#include <string>

#include "gametools/ElementSizeHelper.h"
#include "gametools/GameConstants.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/WordLetterCell.h"

namespace Client::Board {

namespace Colors = GameConstants::Colors;

void WordLetterCircle::SetParts(const Parts& parts) {
    _circleShadow = parts.circleShadow;
    _circleBackground = parts.circleBackground;
    _circleFrame = parts.circleFrame;
    _letterIndexText = parts.letterIndexText;
    _crossIcon = parts.crossIcon;
    _additionalCircleForCompleteAnimation = parts.additionalCircleForCompleteAnimation;
}

void WordLetterCircle::SetIndex(int number) {
    _letterIndexText->SetText(std::to_string(number));
}

void WordLetterCircle::Highlight() {
    _circleShadow->SetColor(Colors::GAMEPLAY_ORANGE_BACKGROUND);
    _circleBackground->SetColor(engine::Color::White());
    _circleFrame->SetColor(Colors::GAMEPLAY_ORANGE_BORDER);
}

void WordLetterCircle::UnHighlight(bool isComplete) {
    // A hidden circle keeps its old colours, so a caller that wants it white must show it first.
    if (!IsShown(*this) || isComplete)
        return;
    for (engine::ui::Image* image : {&*_circleShadow, &*_circleBackground, &*_circleFrame})
        image->SetColor(engine::Color::White());
}

void WordLetterCircle::PrepareForAnimation() {
    for (engine::ui::Image* image : {&*_circleShadow, &*_circleBackground, &*_circleFrame})
        image->SetColor(Colors::GAMEPLAY_GREEN_CIRCLE_COMPLETED);
    SetShown(*_letterIndexText, false);
    _crossIcon->SetActive(true);
}

void WordLetterCircle::Reset() {
    // Killed before the scale is set, or a running tween would go on overwriting it.
    _sequence.Kill();
    GetTransform().SetLocalScale(engine::Vector3::One());
    SetShown(*_letterIndexText, true);
    _crossIcon->SetActive(false);
}

engine::Task<> WordLetterCircle::AnimateCompleteAsync(engine::CancellationToken token) {
    _sequence.Kill();
    engine::ui::Image& ring = *_additionalCircleForCompleteAnimation;
    ring.GetTransform().SetLocalScale(engine::Vector3::One());  // a replay starts the ring afresh
    ring.SetAlpha(1);
    engine::Sequence sequence = engine::Sequence::Create();
    // The tween starts from the current scale, so the circle grows only if the caller shrank it
    // beforehand; WordLetterView sets it to zero.
    sequence.Append(engine::tween::Scale(GetTransform(), 1.0f, 0.2f));
    sequence.Append(engine::tween::Scale(ring.GetTransform(), 1.5f, 0.5f).SetEase(engine::Ease::OutCirc));
    // Join starts the fade together with the ring's scaling, at 0.2 s. The scaling ends at 0.7 s
    // and the fade at 1.0 s; the pause follows the longer one and lasts until 2.0 s, and the
    // shrinking ends at 2.5 s.
    sequence.Join(engine::tween::Fade(ring, 0, 0.8f));
    sequence.AppendInterval(1);
    sequence.Append(engine::tween::Scale(GetTransform(), 0.0f, 0.5f));
    sequence.SetLink(GetGameObject());
    _sequence = sequence;
    engine::Task<> played = engine::tween::AwaitCompletion(sequence, token);
    co_await played;
}

void WordLetterCircle::CorrectSizeIfRequired(float scaleFactor) {
    if (scaleFactor <= 1)
        return;
    Windows::ElementSizeHelper::ScaleOffsets(_circleBackground->GetRectTransform(), scaleFactor);
    auto& rect = engine::ui::RequireRectTransform(*this);
    rect.SetSizeDelta(rect.SizeDelta() * scaleFactor);
    // The position is scaled with the size, so the circle keeps its place relative to a cell
    // enlarged by the same factor.
    rect.SetAnchoredPosition(rect.AnchoredPosition() * scaleFactor);
    _letterIndexText->SetFontSize(_letterIndexText->FontSize() * scaleFactor);
}

}  // namespace Client::Board
