#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/skeletal/SkeletalAnimator.h"

namespace Client::Animations {

// The celebration flags of the win screen: they drop into place one after another, fading in, and wave;
// later they rise and fade out. Each flag is a rectangle with an opacity group (the same index in both
// lists); the waving skeletons are separate. A flag's resting place is where it was laid out when the
// component woke; it enters from 150 units above it.
class FlagsAnimation : public engine::Component {
  public:
    static constexpr float START_OFFSET = 150;
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float SHOW_STAGGER = 0.1f;
    static constexpr float HIDE_STEP_DURATION = 0.2f;
    static constexpr const char* LOOP_ANIMATION = "loop";

    void SetParts(std::vector<engine::ui::RectTransform*> flags, std::vector<engine::ui::CanvasGroup*> groups,
                  std::vector<Orvanta::UI::Skeletal::SkeletalAnimator*> spineFlags);

    // Starts the flags towards their places (flag k after 0.1 * k s, each for 0.5 s) and the waving, and
    // completes at once; cancelling the token kills the moves.
    engine::Task<> ShowAsync(engine::CancellationToken token);
    // Moves every flag back up and out together over duration, then hides them and ends the waving.
    engine::Task<> HideAsync(engine::CancellationToken token, float duration);
    // Unstarted: the flags go up one after another (0.2 s each), then each is hidden.
    engine::Sequence HideSequence();

    const std::vector<engine::Vector2>& OriginalPositions() const { return _originalPos; }
    const std::vector<engine::Vector2>& StartPositions() const { return _startPos; }

  protected:
    void Awake() override;

  private:
    engine::Sequence MoveFlag(size_t index, engine::Vector2 position, float alpha, float duration);

    std::vector<engine::Ref<Orvanta::UI::Skeletal::SkeletalAnimator>> _spineFlags;
    std::vector<engine::Ref<engine::ui::RectTransform>> _flags;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> _flagsCanvasGroups;
    std::vector<engine::Vector2> _originalPos;
    std::vector<engine::Vector2> _startPos;
};

}  // namespace Client::Animations
