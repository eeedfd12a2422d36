/*
 * Shows a count against a list of goals as a filled bar with a trophy at each goal, and reports
 * taps on trophies that can be claimed. Reinit stores the count and goals, and the later fill
 * calls read them, so it or Init comes first. To animate a gain, call Reinit, then
 * PrepareProgressBarForAnimationsIfNeeded, then AnimateProgressAsync. FillOf turns both counts and
 * goals into places on the bar, which keeps the fill and the trophies on one scale.
 */
#include "screens/widgets/daily/TrophiesProgressBar.h"

#include <algorithm>
#include <string>

#include <cmath>

#include "core/tools/KeyTranslation.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/Tweens.h"

namespace Client::Widgets {

void TrophiesProgressBar::SetParts(const Parts& parts) {
    _fill = parts.fill;
    _counter = parts.counter;
    for (size_t i = 0; i < _trophies.size(); ++i)
        _trophies[i] = {parts.trophies[i].slot, parts.trophies[i].icon, parts.trophies[i].button,
                        parts.trophies[i].claimDot};
    _activeIcon = parts.activeIcon;
    _inactiveIcon = parts.inactiveIcon;
}

// Each handler holds its trophy's index and reads _claimable at the moment of the tap, so Reinit
// can change the state without subscribing again.
void TrophiesProgressBar::Awake() {
    for (size_t i = 0; i < _trophies.size(); ++i)
        if (_trophies[i].button)
            _trophies[i].button->OnClick().Add([this, i] {
                if (_claimable[i])
                    _onTrophyClicked.Invoke(static_cast<std::int32_t>(i));
            });
}

// With goals 5, 10 and 20, a count of 10 gives 0.5 and a count of 30 is held at 1. The goals must
// rise, because the last one is the scale; an empty list or a last goal of 0 gives 0 and avoids
// the division.
float TrophiesProgressBar::FillOf(std::int32_t count, const std::vector<std::int32_t>& goals) {
    if (goals.empty() || goals.back() <= 0)
        return 0;
    return std::clamp(static_cast<float>(count) / static_cast<float>(goals.back()), 0.0f, 1.0f);
}

void TrophiesProgressBar::Init(std::int32_t count, const std::vector<std::int32_t>& goals,
                               const std::vector<bool>& received) {
    Reinit(count, goals, received);
    // The kill comes before SetFill because a killed move writes its own old target, which would
    // otherwise replace the new fill.
    _fillTween.Kill();
    SetFill(FillOf(count, goals));
}

void TrophiesProgressBar::SetFill(float fill) {
    if (_fill)
        _fill->SetFillAmount(fill);
}

void TrophiesProgressBar::PrepareProgressBarForAnimationsIfNeeded() {
    _fillTween.Kill();
    // For a count of 10 and a last goal of 20 this shows 0.45; a count of 0 gives -1, which FillOf
    // raises to 0.
    SetFill(FillOf(_count - 1, _goals));
}

engine::Task<> TrophiesProgressBar::AnimateProgressAsync(float fullFillDuration,
                                                         engine::CancellationToken token) {
    // Killing a running move jumps the fill to that move's target, so the start is read only
    // afterwards.
    _fillTween.Kill();
    const float target = FillOf(_count, _goals);
    const float from = FillAmount();
    if (!_fill || from == target) {
        SetFill(target);
        co_return;
    }
    // A move from 0.45 to 0.5 with a full-fill duration of 2 takes 0.1 s. The callbacks hold a
    // Ref, not this, and check it because the component may be gone when they run.
    engine::Ref<TrophiesProgressBar> self(*this);
    _fillTween = engine::tween::To<float>([from] { return from; },
                                          [self](float value) {
                                              if (self)
                                                  self->SetFill(value);
                                          },
                                          target, fullFillDuration * std::fabs(target - from))
                     .SetLink(GetGameObject())
                     .OnKill([self, target] {
                         // A cancelled move ends at its target.
                         if (self)
                             self->SetFill(target);
                     });
    // The copy keeps the await on this move even if a later call puts another one into _fillTween.
    engine::Tween running = _fillTween;
    co_await engine::tween::AwaitCompletion(running, token);
}

void TrophiesProgressBar::Reinit(std::int32_t count, const std::vector<std::int32_t>& goals,
                                 const std::vector<bool>& received) {
    _count = count;
    _goals = goals;
    if (_counter) {
        const std::int32_t last = goals.empty() ? 0 : goals.back();
        _counter->SetText(std::to_string(count) + " " +
                          Orvanta::Core::Tools::KeyTranslation::TranslateKey("of", false) + " " +
                          std::to_string(last));
    }
    for (size_t i = 0; i < _trophies.size(); ++i) {
        TrophyRefs& trophy = _trophies[i];
        const bool present = i < goals.size();
        if (trophy.slot) {
            trophy.slot->GetGameObject().SetActive(present);
            if (present) {
                const float x = FillOf(goals[i], goals);
                trophy.slot->SetAnchorMin({x, 0.5f});
                trophy.slot->SetAnchorMax({x, 0.5f});
            }
        }
        // With count 10, goals 5, 10, 20 and only the first received, the first trophy shows the
        // active icon, the second is claimable and the third is neither. A received list shorter
        // than the goals counts as unclaimed for the rest.
        const bool reached = present && count >= goals[i];
        const bool claimed = i < received.size() && received[i];
        _claimable[i] = reached && !claimed;
        if (trophy.icon)
            trophy.icon->SetSprite(reached && claimed ? _activeIcon : _inactiveIcon);
        if (trophy.button)
            trophy.button->SetInteractable(_claimable[i]);
        if (trophy.claimDot)
            trophy.claimDot->SetActive(_claimable[i]);
    }
}

std::shared_ptr<engine::ui::Sprite> TrophiesProgressBar::Icon(std::int32_t index) const {
    if (index < 0 || index >= TROPHIES || !_trophies[static_cast<size_t>(index)].icon)
        return nullptr;
    return _trophies[static_cast<size_t>(index)].icon->GetSprite();
}

bool TrophiesProgressBar::IsClaimable(std::int32_t index) const {
    return index >= 0 && index < TROPHIES && _claimable[static_cast<size_t>(index)];
}

float TrophiesProgressBar::FillAmount() const {
    return _fill ? _fill->FillAmount() : 0;
}

}  // namespace Client::Widgets
