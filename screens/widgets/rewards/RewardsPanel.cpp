/*
 * Turns a coin reward into a label and builds the sequences that bring the panel in, pulse it and
 * take it away. The calls share the state of one rectangle, one canvas group and the coins object.
 * SetReward only switches the coins on and ResetView switches them off, so a reset belongs before
 * the rewards of a new showing. Show, ShowFast and ResetView need the rectangle and the canvas
 * group to be set through SetParts first, while the coin parts may be absent.
 */
#include "screens/widgets/rewards/RewardsPanel.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

namespace tween = engine::tween;

void RewardsPanel::SetParts(const Parts& parts) {
    _rewardRectTransform = parts.rewardRectTransform;
    _rewardCanvasGroup = parts.rewardCanvasGroup;
    _rewardCoinsRectTransform = parts.rewardCoinsRectTransform;
    _rewardCoins = parts.rewardCoins;
    _rewardCoinsText = parts.rewardCoinsText;
}

void RewardsPanel::SetRewards(const std::vector<Core::Reward>* rewards) {
    if (!rewards)
        return;
    for (const Core::Reward& reward : *rewards)
        SetReward(reward.CurrencyType(), reward.Count());
}

// The text is replaced, not summed: coin rewards of 5 and then 20 leave "+20".
void RewardsPanel::SetReward(int currencyType, int count) {
    if (currencyType != COINS_CURRENCY_TYPE)
        return;
    if (_rewardCoins)
        _rewardCoins->SetActive(true);
    if (_rewardCoinsText) {
        _rewardCoinsText->GetGameObject().SetActive(true);
        _rewardCoinsText->SetText("+" + std::to_string(count));
    }
}

engine::Sequence RewardsPanel::Show(float offset) {
    // The start state is applied at once, before the sequence first advances, so the panel is not
    // seen at its old place.
    _rewardCanvasGroup->SetAlpha(0);
    _rewardRectTransform->SetAnchoredPosition({_rewardRectTransform->AnchoredPosition().x, offset});
    engine::Sequence show = engine::Sequence::Create();
    show.Append(tween::Fade(*_rewardCanvasGroup, 1, SHOW_DURATION));
    // Joined to the fade, so the whole sequence lasts 0.3 s and not 0.6 s.
    show.Join(tween::MoveAnchoredY(*_rewardRectTransform, 0, SHOW_DURATION));
    return show;
}

void RewardsPanel::ShowFast() {
    _rewardCanvasGroup->SetAlpha(1);
    _rewardRectTransform->SetAnchoredPosition({_rewardRectTransform->AnchoredPosition().x, 0});
}

// The panel stays at the reduced scale afterwards; neither Show nor ShowFast restores it, only
// ResetView does.
engine::Sequence RewardsPanel::Hide() {
    engine::Sequence hide = engine::Sequence::Create();
    hide.Append(tween::Scale(*_rewardRectTransform, HIDE_SCALE, HIDE_DURATION));
    return hide;
}

engine::Sequence RewardsPanel::RewardsAnimation() {
    engine::Sequence pulse = engine::Sequence::Create();
    // Coins that were not switched on by a reward add no steps, which leaves a sequence of zero
    // duration that a caller can still play or chain.
    if (_rewardCoins && _rewardCoins->ActiveSelf() && _rewardCoinsRectTransform) {
        pulse.Append(tween::Scale(*_rewardCoinsRectTransform, PULSE_SCALE, PULSE_STEP));
        pulse.Append(tween::Scale(*_rewardCoinsRectTransform, 1, PULSE_STEP));
    }
    return pulse;
}

void RewardsPanel::ResetView(float offset) {
    _rewardRectTransform->SetAnchoredPosition({_rewardRectTransform->AnchoredPosition().x, offset});
    _rewardRectTransform->SetLocalScale(engine::Vector3::One());
    _rewardCanvasGroup->SetAlpha(0);
    if (_rewardCoins)
        _rewardCoins->SetActive(false);
    if (_rewardCoinsText)
        _rewardCoinsText->GetGameObject().SetActive(false);
}

}  // namespace Client::Widgets
