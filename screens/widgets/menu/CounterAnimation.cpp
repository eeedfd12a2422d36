/*
 * Rolls a counter to a new value: the top label slides down and fades in while the current one
 * slides down and fades out. SetCounterText writes the labels at once, while PlayAnimation returns
 * a sequence that delays the change of the sizing text. Labels that are not set are skipped.
 */
#include "screens/widgets/menu/CounterAnimation.h"

#include "engine/text/Format.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

void CounterAnimation::SetCounterText(const std::string& text) {
    if (_currentCounterText)
        _currentCounterText->SetText(text);
}

void CounterAnimation::SetCounterText(const std::string& text, std::int32_t countOfLevels) {
    SetCounterText(text);
    if (_fakeTextForSize)
        _fakeTextForSize->SetText(text);
    if (_rightCounterText)
        _rightCounterText->SetText(engine::Format("/{0}", countOfLevels));
}

engine::Sequence CounterAnimation::PlayAnimation(std::int32_t value) {
    const std::string text = std::to_string(value);
    if (_topTextForAnimation)
        _topTextForAnimation->SetText(text);
    engine::Sequence sequence = engine::Sequence::Create();
    // The sequence is handed back paused, so the caller has to start it.
    sequence.Pause();
    // Both labels go down by their own height, together.
    for (const engine::Ref<engine::ui::Text>* label : {&_topTextForAnimation, &_currentCounterText}) {
        if (!*label)
            continue;
        engine::ui::RectTransform& rect = (*label)->GetRectTransform();
        // The end is fixed when the sequence is built: y = 40 with a height of 40 ends at 0.
        sequence.Join(engine::tween::MoveAnchoredY(rect, rect.AnchoredPosition().y - rect.GetRect().height, kRollSeconds));
    }
    if (_topTextForAnimation)
        sequence.Join(engine::tween::Fade(*_topTextForAnimation, 1, kRollSeconds));
    if (_currentCounterText)
        sequence.Join(engine::tween::Fade(*_currentCounterText, 0, kRollSeconds));
    // The sizing text changes half a roll after the labels have stopped.
    sequence.AppendInterval(kRollSeconds / 2);
    engine::Ref<engine::ui::Text> sizing = _fakeTextForSize;
    sequence.AppendCallback([sizing, text] {
        if (sizing)
            sizing->SetText(text);
    });
    return sequence;
}

}  // namespace Client::Widgets
