#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"

namespace Client::Widgets {

// A carousel of three pages (previous, current, next, left to right) in a horizontal scroll view that rests
// in the middle (normalised 0.5). A swipe animates to one end; UpdateAfterSwap then rotates the pages so the
// new current page is in the middle again, and the subclass refills them for the new month.
template <class T>
class ScrollThree : public engine::Component {
  public:
    // Half the time of a full swipe from the middle to an end, in seconds.
    static constexpr float Duration = 0.25f;

    std::array<engine::Ref<T>, 3> elements;
    engine::Ref<engine::ui::ScrollRect> scroll;

    // Fills the three pages around the new current month.
    virtual void RefreshElements(engine::DateTime currentMonth) = 0;
    virtual void GoForward(std::function<void()> onComplete) {
        AnimateSwipe(1, GetRightDuration(Position()), std::move(onComplete));
    }
    virtual void GoBack(std::function<void()> onComplete) {
        AnimateSwipe(0, GetRightDuration(Position()), std::move(onComplete));
    }

    // Back to the middle: 0.25 s from the middle, up to 0.5 s from an end.
    void ReturnToCenter() { AnimateSwipe(0.5f, 0.5f - GetRightDuration(Position()), {}); }

    // After a swipe forward (direction 1) the first page goes last; after one back the last goes first. Then
    // the pages are refilled and the view is back in the middle.
    void UpdateAfterSwap(int direction, engine::DateTime currentMonth) {
        if (direction == 1) {
            if (elements[0])
                elements[0]->GetTransform().SetSiblingIndex(2);
            std::rotate(elements.begin(), elements.begin() + 1, elements.end());
        } else {
            if (elements[2])
                elements[2]->GetTransform().SetSiblingIndex(0);
            std::rotate(elements.begin(), elements.begin() + 2, elements.end());
        }
        RefreshElements(currentMonth);
        if (scroll)
            scroll->SetHorizontalNormalizedPosition(0.5f);
    }

    // The time left to an end from the position: 0.25 s from the middle, 0 at an end.
    static float GetRightDuration(float currentNormalizedPosition) {
        return (0.5f - std::fabs(currentNormalizedPosition - 0.5f)) * Duration * 2;
    }

    // Moves the view linearly to finish (0 to 1; anything else does nothing) over the duration.
    void AnimateSwipe(float finish, float duration, std::function<void()> onComplete) {
        if (finish < 0 || finish > 1 || !scroll)
            return;
        engine::tween::To(
            *scroll, [](engine::ui::ScrollRect& view) { return view.HorizontalNormalizedPosition(); },
            [](engine::ui::ScrollRect& view, float value) { view.SetHorizontalNormalizedPosition(value); }, finish,
            duration)
            .SetEase(engine::Ease::Linear)
            .OnComplete([onComplete = std::move(onComplete)] {
                if (onComplete)
                    onComplete();
            });
    }

  private:
    float Position() const { return scroll ? scroll->HorizontalNormalizedPosition() : 0.5f; }
};

}  // namespace Client::Widgets
