/*
 * Builds the row of level boxes and drives their states and scaling. Initialize has to come first,
 * because the animations work on the boxes it made. Completing a level plays out over time, so its
 * callbacks hold references and test them again before use.
 */
#include "screens/widgets/menu/ThemeProgressBar.h"

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/tween/TransformTweens.h"

namespace Client::Widgets {

void ThemeProgressBar::Initialize(std::int32_t currentIndex, std::int32_t countOfLevels) {
    if (countOfLevels < currentIndex)
        return;
    // A first call for 5 levels makes five boxes, and a later call for 8 still finds those five. A
    // first call for 0 levels leaves the list empty, so the next call can still build the row.
    if (_checkBoxes.empty() && _checkBoxTemplate) {
        engine::Transform* parent = _checkBoxesParent ? _checkBoxesParent.Get() : &GetTransform();
        for (std::int32_t i = 0; i < countOfLevels; ++i) {
            ThemeCheckBox& box = engine::Instantiate(*_checkBoxTemplate, parent);
            box.GetGameObject().SetActive(true);
            _checkBoxes.emplace_back(box);
        }
    }
    for (std::size_t i = 0; i < _checkBoxes.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (!_checkBoxes[i])
            continue;
        // With current index 2 of 5, boxes 0 and 1 are completed, 2 is playable, 3 and 4 are
        // locked. With 5 of 5 no box equals the index and all are completed.
        if (index < currentIndex)
            _checkBoxes[i]->EnableCompleted();
        else if (index == currentIndex)
            _checkBoxes[i]->EnablePlay();
        else
            _checkBoxes[i]->EnableLocked();
    }
}

engine::Sequence ThemeProgressBar::AnimateCompleteLevel(std::int32_t currentIndex, engine::Sequence counterSequence) {
    const auto count = static_cast<std::int32_t>(_checkBoxes.size());
    // Negative values are refused before the cast to size_t could turn them into huge indexes. On
    // this early return counterSequence is not started either.
    if (currentIndex < 0 || currentIndex >= count || !_checkBoxes[static_cast<std::size_t>(currentIndex)])
        return {};
    engine::Ref<ThemeCheckBox> box = _checkBoxes[static_cast<std::size_t>(currentIndex)];
    // For the last level, such as index 4 of 5, there is no next box and the callback just
    // completes the current one.
    engine::Ref<ThemeCheckBox> next =
        currentIndex + 1 < count ? _checkBoxes[static_cast<std::size_t>(currentIndex + 1)] : nullptr;
    engine::Ref<ThemeProgressBar> self(*this);
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.AppendInterval(0.5f);
    // This runs 0.5 s later, when the boxes may be gone or the counter's sequence may have ended,
    // hence the three checks.
    sequence.AppendCallback([counterSequence, box, next]() mutable {
        if (counterSequence.IsActive())
            counterSequence.Play();
        if (next)
            next->EnablePlay();
        if (box)
            box->EnableCompleted();
    });
    sequence.Append(engine::tween::Scale(box->GetTransform(), 1.2f, 0.25f));
    sequence.Append(engine::tween::Scale(box->GetTransform(), 1.0f, 0.2f));
    // Reached after 0.5 + 0.25 + 0.2 = 0.95 s. The callback holds a Ref to the bar and tests it,
    // as the bar may be destroyed in the meantime.
    sequence.AppendCallback([self] {
        if (self)
            self->_onPlaySound.Invoke();
    });
    sequence.Play();
    return sequence;
}

void ThemeProgressBar::PrepareToScaleUpAnimation() {
    for (const engine::Ref<ThemeCheckBox>& box : _checkBoxes)
        if (box)
            box->GetTransform().SetLocalScale(engine::Vector3::Zero());
}

engine::Sequence ThemeProgressBar::GetScaleUpAnimation(float duration) {
    return ScaleAll(1, duration);
}

engine::Sequence ThemeProgressBar::GetScaleDownAnimation(float duration) {
    return ScaleAll(0, duration);
}

// Joined tweens run side by side, so the whole row takes one duration however many boxes it has.
engine::Sequence ThemeProgressBar::ScaleAll(float scale, float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    for (const engine::Ref<ThemeCheckBox>& box : _checkBoxes)
        if (box)
            sequence.Join(engine::tween::Scale(box->GetTransform(), scale, duration));
    return sequence;
}

// The boxes may sit under _checkBoxesParent instead of the bar's own transform, so they are
// destroyed one by one here.
void ThemeProgressBar::OnDestroy() {
    _onPlaySound.RemoveAll();
    for (const engine::Ref<ThemeCheckBox>& box : _checkBoxes)
        if (box)
            engine::Destroy(box->GetGameObject());
    _checkBoxes.clear();
}

}  // namespace Client::Widgets
