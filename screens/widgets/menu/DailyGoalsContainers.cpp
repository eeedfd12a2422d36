/*
 * Switches the goals list and the quiz offer on and off, either at once through EnableContainer or
 * with sequences from Show and Hide. The list also hands goal data and changes to its items and
 * combines their sequences into one. Starting poses are set while a sequence is being built, so
 * calling Show or the quiz's Hide has a visible effect before anything plays. EnableContainer is
 * virtual, so the shared code also settles the quiz's info panel.
 */
#include "screens/widgets/menu/DailyGoalsContainers.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

using Scripts::DataManger::Services::DailyGoalChangeInfoData;
using Scripts::DataManger::Services::DailyGoalInfoData;

namespace {

// Opacity alone would leave an invisible group that still catches taps, so the three settings
// change together.
void SetGroup(engine::ui::CanvasGroup* group, bool enable) {
    if (!group)
        return;
    group->SetAlpha(enable ? 1 : 0);
    group->SetInteractable(enable);
    group->SetBlocksRaycasts(enable);
}

void SetX(engine::ui::RectTransform* rect, float x) {
    if (rect)
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// Relative to the current position: a rect at 0 moved by 1000 starts at 1000, but one at 400 would
// start at 1400. EnableContainer puts the rect back to 0, which keeps the next slide at its proper
// length.
void MoveX(engine::ui::RectTransform* rect, float by) {
    if (rect)
        SetX(rect, rect->AnchoredPosition().x + by);
}

}  // namespace

engine::Task<> ADailyGoalsContainer::ShowAsync(engine::CancellationToken token, engine::Ease ease,
                                               float duration) {
    engine::Sequence sequence = Show(ease, duration);
    co_await engine::tween::AwaitEnd(sequence, token);
    // A cancelled sequence may have stopped halfway, so the resting state is set here instead of
    // by the callback at the end of Show.
    if (token.IsCancellationRequested())
        EnableContainer(true);
}

engine::Task<> ADailyGoalsContainer::HideAsync(engine::CancellationToken token, engine::Ease ease,
                                               float duration) {
    engine::Sequence sequence = Hide(ease, duration);
    co_await engine::tween::AwaitEnd(sequence, token);
    if (token.IsCancellationRequested())
        EnableContainer(false);
}

void ADailyGoalsContainer::EnableContainer(bool enable) {
    SetGroup(_group.Get(), enable);
    SetX(_rect.Get(), 0);
}

engine::Sequence ADailyGoalsContainer::Show(engine::Ease ease, float duration) {
    MoveX(_rect.Get(), _offset);
    engine::Sequence sequence = engine::Sequence::Create();
    if (_rect)
        sequence.Join(engine::tween::MoveAnchoredX(*_rect, 0, duration).SetEase(ease));
    if (_group)
        sequence.Join(engine::tween::Fade(*_group, 1, duration).SetEase(ease));
    // The tweens change only position and opacity; taps are accepted from this callback on.
    sequence.AppendCallback([this] { EnableContainer(true); });
    return sequence;
}

// Position and raycast blocking are not touched here; a following EnableContainer call sets them.
void ADailyGoalsContainer::ResetContainer() {
    if (!_group)
        return;
    _group->SetAlpha(0);
    _group->SetInteractable(false);
}

void DailyGoalsContainer::Initialize(const std::vector<DailyGoalInfoData>& infos) {
    // Surplus on either side is ignored: with 4 infos and 3 items the fourth info is dropped, and
    // with 2 infos the third item keeps its old data.
    const size_t count = std::min(infos.size(), _itemsGoals.size());
    for (size_t i = 0; i < count; ++i)
        if (_itemsGoals[i])
            _itemsGoals[i]->SetItemData(infos[i]);
}

void DailyGoalsContainer::SetChangeInfo(const std::vector<DailyGoalChangeInfoData>& changes, bool fast) {
    for (const engine::Ref<ADailyGoalItem>& item : _itemsGoals) {
        if (!item)
            continue;
        // Matched by ID, not by position, so Initialize must have given the items their IDs first.
        // If an ID occurs twice in changes, the first entry is used.
        auto change = std::find_if(changes.begin(), changes.end(),
                                   [&item](const DailyGoalChangeInfoData& c) { return c.ID == item->ID; });
        if (change != changes.end())
            item->SetChangeInfoData(*change, fast);
    }
}

engine::Sequence DailyGoalsContainer::ShowItem(float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    for (auto item = _itemsGoals.rbegin(); item != _itemsGoals.rend(); ++item)
        if (*item && (*item)->GetGameObject().ActiveSelf())
            sequence.Append((*item)->OpenItem(duration));
    return sequence;
}

// Building the sequence clears IsChanged on the items, so HasChangesItem has to be asked before
// this call.
engine::Sequence DailyGoalsContainer::ChangeItems(engine::Ease ease, float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    for (const engine::Ref<ADailyGoalItem>& item : _itemsGoals)
        if (item && item->IsChanged)
            sequence.Join(item->ChangeItem(ease, duration));
    return sequence;
}

bool DailyGoalsContainer::HasChangesItem() const {
    return std::any_of(_itemsGoals.begin(), _itemsGoals.end(),
                       [](const engine::Ref<ADailyGoalItem>& item) { return item && item->IsChanged; });
}

void DailyGoalsContainer::PrepareToAppearAnimation() {
    for (const engine::Ref<ADailyGoalItem>& item : _itemsGoals)
        if (item)
            item->PrepareToAppearAnimation();
}

engine::Sequence DailyGoalsContainer::Hide(engine::Ease ease, float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    for (auto item = _itemsGoals.rbegin(); item != _itemsGoals.rend(); ++item)
        if (*item && (*item)->GetGameObject().ActiveSelf())
            sequence.Append((*item)->CloseItem(ease, duration));
    return sequence;
}

// Items closed by Hide are left at scale 0. Restoring them here lets them show again when the
// container is next enabled.
void DailyGoalsContainer::ResetContainer() {
    ADailyGoalsContainer::ResetContainer();
    for (const engine::Ref<ADailyGoalItem>& item : _itemsGoals)
        if (item)
            item->ResetItem();
}

engine::Sequence DailyGoalsQuizContainer::Show(engine::Ease ease, float duration) {
    MoveX(_rect.Get(), _offset);
    // The info panel starts on the opposite side at half the distance: with an offset of 1000 the
    // container moves by 1000 and the panel by -500.
    MoveX(_infoRect.Get(), -_offset / 2);
    engine::Sequence sequence = engine::Sequence::Create();
    if (_rect)
        sequence.Join(engine::tween::MoveAnchoredX(*_rect, 0, duration).SetEase(ease));
    if (_group)
        sequence.Join(engine::tween::Fade(*_group, 1, duration).SetEase(ease));
    // With a duration of 1 s the panel starts at 0.85 s and needs 0.5 s, so it arrives at 1.35 s,
    // after the container.
    const float info = duration / 2;
    if (_infoRect)
        sequence.Insert(kInfoStart * duration,
                        engine::tween::MoveAnchoredX(*_infoRect, 0, info).SetEase(engine::Ease::OutExpo));
    if (_infoGroup)
        sequence.Insert(kInfoStart * duration,
                        engine::tween::Fade(*_infoGroup, 1, info).SetEase(engine::Ease::OutExpo));
    // Placed before the pulses so that the quiz can be tapped while they run; two pulses of 0.5 s
    // up and 0.5 s down last 2 s.
    sequence.AppendCallback([this] { EnableContainer(true); });
    if (_prevButton)
        for (int pulse = 0; pulse < 2; ++pulse) {
            sequence.Append(engine::tween::Scale(_prevButton->GetTransform(), kPulseScale, kPulseSeconds)
                                .SetEase(engine::Ease::OutBack));
            sequence.Append(engine::tween::Scale(_prevButton->GetTransform(), 1.0f, kPulseSeconds)
                                .SetEase(engine::Ease::InBack));
        }
    return sequence;
}

engine::Sequence DailyGoalsQuizContainer::Hide(engine::Ease ease, float duration) {
    // Runs when Hide is called, even if the caller places the returned sequence behind other
    // steps.
    EnableContainer(false);
    engine::Sequence sequence = engine::Sequence::Create();
    if (_group)
        sequence.Append(engine::tween::Fade(*_group, 0, duration).SetEase(ease));
    return sequence;
}

void DailyGoalsQuizContainer::EnableContainer(bool enable) {
    ADailyGoalsContainer::EnableContainer(enable);
    SetX(_infoRect.Get(), 0);
    SetGroup(_infoGroup.Get(), enable);
}

}  // namespace Client::Widgets
