#pragma once

#include "engine/anim/SkeletonView.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Client::Animations {

// A gift box that pops in, opens and can shrink away. The opening plays the skeleton's "small_box_tutor";
// as the skeleton draws nothing, the box's drawn lid lifts off and tilts on the same timing.
class GiftAnimation : public engine::Component {
  public:
    static constexpr const char* OPEN_ANIMATION = "small_box_tutor";

    struct Parts {
        engine::SkeletonView* giftSpine = nullptr;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        // The drawn lid; optional.
        engine::ui::RectTransform* lid = nullptr;
    };
    void SetParts(const Parts& parts);

    // Fades and scales the box in (0.4 s, out-back) and waits for it.
    engine::Task<> AppearAsync(engine::CancellationToken token);
    // Starts the opening and waits 0.3 s, not for the whole skeletal animation.
    engine::Task<> OpenAsync(engine::CancellationToken token);
    // Fades and shrinks the box (0.2 s), waits, then hides the component's object.
    engine::Task<> HideBoxAsync(engine::CancellationToken token);
    // The same fade and shrink, for the caller to play; nothing is hidden.
    engine::Sequence HideBoxSequence();

  private:
    engine::Ref<engine::SkeletonView> _giftSpine;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _lid;
};

}  // namespace Client::Animations
