/*
 * Builds the window's entry and exit as sequences that the caller plays. Lists and buttons share
 * one row of start times, Stagger apart, with the buttons numbered after the lists. Show first
 * puts the items in their hidden state, while Hide starts from wherever they stand.
 */
#include "gameplay/animations/LeaderboardWindowAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Animations {

namespace {

constexpr float kShowLeadIn = 0.1f;
constexpr float kButtonFadeSeconds = 0.1f;

}  // namespace

engine::Sequence LeaderboardWindowAnimation::Show() {
    engine::Sequence show = engine::Sequence::Create();
    show.AppendCallback([this] { SetHiddenState(); }).AppendInterval(kShowLeadIn);
    // A list with a missing group or rect is skipped but keeps its index, so the items after it
    // start at the same times as before.
    for (std::size_t i = 0; i < PlaceLeaderboardLists.size(); ++i) {
        const PlaceList& list = PlaceLeaderboardLists[i];
        if (!list.group || !list.rect)
            continue;
        engine::tween::Kill(*list.group);
        engine::tween::Kill(*list.rect);
        const float at = Stagger * static_cast<float>(i);
        show.Insert(at, engine::tween::Fade(*list.group, 1, ItemDuration).SetEase(MoveEase))
            .Insert(at, engine::tween::MoveAnchoredX(*list.rect, 0, ItemDuration).SetEase(MoveEase));
    }
    for (std::size_t j = 0; j < Buttons.size(); ++j)
        if (Buttons[j])
            show.Insert(ButtonStart(j), ButtonSequence(*Buttons[j], true));
    return show;
}

engine::Sequence LeaderboardWindowAnimation::Hide() {
    engine::Sequence hide = engine::Sequence::Create();
    for (std::size_t i = 0; i < PlaceLeaderboardLists.size(); ++i) {
        const PlaceList& list = PlaceLeaderboardLists[i];
        if (!list.group || !list.rect)
            continue;
        const float at = Stagger * static_cast<float>(i);
        // The exit goes on to -OffScreenOffset, the side opposite to the entry, so SetHiddenState
        // has to bring the lists back to +OffScreenOffset for the next Show.
        hide.Insert(at, engine::tween::Fade(*list.group, 0, ItemDuration).SetEase(MoveEase))
            .Insert(
                at,
                engine::tween::MoveAnchoredX(*list.rect, -OffScreenOffset, ItemDuration).SetEase(MoveEase));
    }
    for (std::size_t j = 0; j < Buttons.size(); ++j)
        if (Buttons[j])
            hide.Insert(ButtonStart(j), ButtonSequence(*Buttons[j], false));
    return hide;
}

void LeaderboardWindowAnimation::SetHiddenState() {
    for (const PlaceList& list : PlaceLeaderboardLists) {
        if (!list.group || !list.rect)
            continue;
        engine::tween::Kill(*list.group);
        engine::tween::Kill(*list.rect);
        list.group->SetAlpha(0);
        // Just x moves off screen; y keeps the value the layout gave the list.
        list.rect->SetAnchoredPosition({OffScreenOffset, list.rect->AnchoredPosition().y});
    }
    for (const auto& button : Buttons) {
        if (!button)
            continue;
        engine::tween::Kill(*button);
        engine::tween::Kill(button->GetTransform());
        button->SetAlpha(0);
        button->GetTransform().SetLocalScale({0, 0, 1});
    }
}

// Scales and fades one button together. Hiding sets no start values, so it runs from the current
// scale and alpha. With the default 0.2 s scale and the 0.1 s fade, a leaving button is invisible
// halfway through its shrink.
engine::Sequence LeaderboardWindowAnimation::ButtonSequence(engine::ui::CanvasGroup& button,
                                                            bool showing) const {
    engine::tween::Kill(button);
    engine::tween::Kill(button.GetTransform());
    if (showing) {
        button.GetTransform().SetLocalScale({0, 0, 1});
        button.SetAlpha(0);
    }
    const float target = showing ? 1.0f : 0.0f;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, engine::tween::Scale(button.GetTransform(), target, ButtonDuration).SetEase(MoveEase))
        .Insert(0, engine::tween::Fade(button, target, kButtonFadeSeconds).SetEase(MoveEase));
    return sequence;
}

// With three lists and a Stagger of 0.06, button 0 starts at 0.18 s and button 1 at 0.24 s. The
// last list starts at 0.12 s and moves for 0.5 s, so buttons overlap the lists and do not wait for
// them.
float LeaderboardWindowAnimation::ButtonStart(std::size_t j) const {
    return Stagger * static_cast<float>(j + PlaceLeaderboardLists.size());
}

}  // namespace Client::Animations
