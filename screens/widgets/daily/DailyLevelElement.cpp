/*
 * Switches one level element between three items by their active flags, at once or through an
 * animation. No separate state is stored: the queries read the flags back, and each holds only
 * when its item alone is active. The animations activate the new item beside the old one, and
 * while two items are active all three queries give false.
 */
#include "screens/widgets/daily/DailyLevelElement.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

namespace {

constexpr float kDuration = 0.5f;

void SetActive(const engine::Ref<engine::ui::RectTransform>& rect, bool active) {
    if (rect)
        rect->GetGameObject().SetActive(active);
}

// A missing item counts as inactive.
bool IsActive(const engine::Ref<engine::ui::RectTransform>& rect) {
    return rect && rect->GetGameObject().ActiveSelf();
}

}  // namespace

void DailyLevelElement::SetParts(const Parts& parts) {
    _lockedItem = parts.lockedItem;
    _unlockedItem = parts.unlockedItem;
    _completedItem = parts.completedItem;
    _button = parts.button;
    _lockedIcon = parts.lockedIcon;
    _lockedCanvasGroup = parts.lockedCanvasGroup;
    _unlockedItemCanvasGroup = parts.unlockedItemCanvasGroup;
}

void DailyLevelElement::Show(bool locked, bool unlocked, bool completed) {
    SetActive(_lockedItem, locked);
    SetActive(_unlockedItem, unlocked);
    SetActive(_completedItem, completed);
}

void DailyLevelElement::SetCompleted() {
    Show(false, false, true);
}

void DailyLevelElement::SetUnlocked() {
    Show(false, true, false);
}

void DailyLevelElement::SetLocked() {
    Show(true, false, false);
}

bool DailyLevelElement::IsCompleted() const {
    return IsActive(_completedItem) && !IsActive(_unlockedItem) && !IsActive(_lockedItem);
}

bool DailyLevelElement::IsUnlocked() const {
    return IsActive(_unlockedItem) && !IsActive(_completedItem) && !IsActive(_lockedItem);
}

bool DailyLevelElement::IsLocked() const {
    return IsActive(_lockedItem) && !IsActive(_completedItem) && !IsActive(_unlockedItem);
}

engine::Task<> DailyLevelElement::AnimateSetCompletedAsync(engine::CancellationToken token) {
    if (!_completedItem)
        co_return;
    engine::ui::RectTransform& item = *_completedItem;
    // Set to zero before activation, so that the item doesn't appear at full size first.
    item.SetLocalScale({0, 0, 0});
    item.GetGameObject().SetActive(true);
    engine::Tween grow = engine::tween::Scale(item, 1, kDuration).SetEase(engine::Ease::OutBack);
    // The element may be destroyed while the tween runs, so this reference is tested after the
    // wait before a member is touched.
    engine::Ref<DailyLevelElement> self(*this);
    co_await engine::tween::AwaitCompletion(grow, token);
    if (self)
        self->SetCompleted();
}

engine::Task<> DailyLevelElement::AnimateSetUnlockedAsync(engine::CancellationToken token) {
    // Starting values are set before the items are activated, so the cross-fade begins with the
    // locked look in full and the unlocked one invisible.
    if (_lockedCanvasGroup)
        _lockedCanvasGroup->SetAlpha(1);
    if (_unlockedItemCanvasGroup)
        _unlockedItemCanvasGroup->SetAlpha(0);
    SetActive(_lockedItem, true);
    SetActive(_unlockedItem, true);
    // The tweens are all inserted at time 0, so they run side by side and take 0.5 s together, not
    // 1.5 s. A missing part just leaves its tween out.
    engine::Sequence sequence = engine::Sequence::Create();
    if (_lockedCanvasGroup)
        sequence.Insert(0, engine::tween::Fade(*_lockedCanvasGroup, 0, kDuration));
    if (_lockedIcon)
        sequence.Insert(0, engine::tween::Scale(*_lockedIcon, 0, kDuration));
    if (_unlockedItemCanvasGroup)
        sequence.Insert(0, engine::tween::Fade(*_unlockedItemCanvasGroup, 1, kDuration));
    engine::Ref<DailyLevelElement> self(*this);
    co_await engine::tween::AwaitCompletion(sequence, token);
    // Only the faded locked item is left to switch off; the unlocked one has been active since the
    // start.
    if (self)
        SetActive(self->_lockedItem, false);
}

}  // namespace Client::Widgets
