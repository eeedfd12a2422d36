/*
 * Keeps a daily goal's progress, shows it as a counter with an active or completed look, and
 * builds the tweens that open, close and update it. SetItemData sets the starting state;
 * SetChangeInfoData either adds a change at once or stores it as pending, and ChangeItem later
 * turns the pending one into a sequence. Progress and flags move on while a sequence is being
 * built, not while it plays.
 */
#include "screens/widgets/menu/DailyGoalItems.h"

#include <algorithm>
#include <string>

#include "core/tools/TweenExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "gametools/GameConstants.h"
#include "ui/screen/Screen.h"

namespace Client::Widgets {

using Scripts::DataManger::Services::DailyGoalChangeInfoData;
using Scripts::DataManger::Services::DailyGoalInfoData;

namespace {

constexpr float kTabletTitleMargin = 9;
constexpr float kPhoneTitleMargin = 6;
constexpr float kTabletTitleSize = 42;
constexpr float kPhoneTitleSize = 36;

}  // namespace

void ADailyGoalItem::SetItemParts(const Parts& parts) {
    _group = parts.group;
    _titleText = parts.title;
    _activeGroup = parts.activeGroup;
    _completedGroup = parts.completedGroup;
}

void ADailyGoalItem::Start() {
    if (!_titleText)
        return;
    const bool tablet = Orvanta::UI::Screen::IsTablet();
    const float margin = tablet ? kTabletTitleMargin : kPhoneTitleMargin;
    _titleText->SetMargin({margin, 0, margin, 0});
    _titleText->SetFontSize(tablet ? kTabletTitleSize : kPhoneTitleSize);
}

void ADailyGoalItem::SetItemData(const DailyGoalInfoData& info) {
    ID = info.ID;
    _targetValue = info.TargetValue;
    _maxValue = info.MaxValue;
    if (_titleText) {
        _titleText->SetText(info.Title);
        _titleText->SetColor(GameConstants::Colors::DAILY_GOALS_COMPLETED.ToColor());
    }
    // The test is >=, so 3 of 3 and 4 of 3 both count as completed, and so does 0 of 0.
    IsCompleted = _targetValue >= _maxValue;
    SwitchStateInstantly(IsCompleted);
}

void ADailyGoalItem::SetChangeInfoData(const DailyGoalChangeInfoData& change, bool fast) {
    if (change.ID != ID || change.NewValue == 0 || IsCompleted)
        return;
    // The fast path leaves the counter and the look as they are;
    // DailyGoalItem::PrepareToAppearAnimation brings them up to date before a show.
    if (fast) {
        _targetValue += change.NewValue;
        IsCompleted = _targetValue >= _maxValue;
        return;
    }
    _changeData = change;
    IsChanged = true;
    // Completion is decided ahead of the animation: at 2 of 3 a change of 1 sets the flag while
    // _targetValue is still 2. ChangeItem reads the flag to add the completed look, and further
    // changes are refused from here on.
    IsCompleted = _targetValue + change.NewValue >= _maxValue;
}

engine::Sequence ADailyGoalItem::OpenItem(float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Scale(GetTransform(), 1.0f, duration).SetEase(engine::Ease::OutExpo));
    if (_group)
        sequence.Join(engine::tween::Fade(*_group, 1, duration).SetEase(engine::Ease::OutExpo));
    return sequence;
}

engine::Sequence ADailyGoalItem::CloseItem(engine::Ease ease, float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Scale(GetTransform(), 0.0f, duration).SetEase(ease));
    if (_group)
        sequence.Join(engine::tween::Fade(*_group, 0, duration).SetEase(ease));
    return sequence;
}

engine::Sequence ADailyGoalItem::ChangeItem(engine::Ease ease, float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (!IsChanged)
        return sequence;
    sequence.Append(OtherChangeItem(ease, duration));
    if (IsCompleted)
        sequence.Append(SwitchToCompletedState(kSwitchSeconds));
    // Cleared as soon as the sequence is built, so a second call returns an empty one and the
    // change is not counted twice.
    IsChanged = false;
    return sequence;
}

// The base item has no animation of its own and leaves _targetValue unchanged.
engine::Sequence ADailyGoalItem::OtherChangeItem(engine::Ease, float) {
    return engine::Sequence::Create();
}

engine::Sequence ADailyGoalItem::SwitchToActiveState(float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (_completedGroup)
        sequence.Join(engine::tween::Fade(*_completedGroup, 0, duration));
    if (_activeGroup)
        sequence.Join(engine::tween::Fade(*_activeGroup, 1, duration));
    return sequence;
}

engine::Sequence ADailyGoalItem::SwitchToCompletedState(float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (_completedGroup)
        sequence.Join(engine::tween::Fade(*_completedGroup, 1, duration));
    if (_activeGroup)
        sequence.Join(engine::tween::Fade(*_activeGroup, 0, duration));
    return sequence;
}

void ADailyGoalItem::SwitchStateInstantly(bool isCompleted) {
    if (_completedGroup)
        _completedGroup->SetAlpha(isCompleted ? 1 : 0);
    if (_activeGroup)
        _activeGroup->SetAlpha(isCompleted ? 0 : 1);
}

// Undoes at once the scale 0 and opacity 0 that CloseItem ends on.
void ADailyGoalItem::ResetItem() {
    if (_group)
        _group->SetAlpha(1);
    GetTransform().SetLocalScale({1, 1, 1});
}

void DailyGoalItem::SetItemData(const DailyGoalInfoData& info) {
    ADailyGoalItem::SetItemData(info);
    if (_counterCurrent)
        _counterCurrent->SetText(std::to_string(info.TargetValue));
    if (_counterMax)
        _counterMax->SetText(std::to_string(info.MaxValue));
}

void DailyGoalItem::PrepareToAppearAnimation() {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined with
    // crossed bounds. Progress 5 of 3 is shown as 3, while _targetValue stays 5.
    const std::int32_t shown = std::clamp(_targetValue, 0, std::max(_maxValue, 0));
    if (_counterCurrent)
        _counterCurrent->SetText(std::to_string(shown));
    IsCompleted = _targetValue >= _maxValue;
    SwitchStateInstantly(IsCompleted);
}

engine::Sequence DailyGoalItem::OtherChangeItem(engine::Ease, float) {
    // From 2 of 3, a change of 4 gives 6 and is cut to 3. The result is stored even when there is
    // no counter to roll.
    const std::int32_t value = std::clamp(_targetValue + _changeData.NewValue, 0, std::max(_maxValue, 0));
    _targetValue = value;
    if (!_counterCurrent)
        return engine::Sequence::Create();
    return Orvanta::Core::Tools::Extensions::DOChangeTextVertical(*_counterCurrent, std::to_string(value),
                                                                  kRollDistance, kRollSeconds, 0);
}

}  // namespace Client::Widgets
