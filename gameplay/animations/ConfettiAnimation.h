#pragma once

#include <vector>

#include "gametools/Cooldown.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "ui/skeletal/SkeletalAnimator.h"

namespace Client::Animations {

// The win's firework: the skeletal "Firework_1" (when the screen has a skeleton) and a burst of the game's
// own spark sprites, shown for 2 s of real time and then hidden again, whatever the animation's length. A
// second show while it plays restarts the 2 s, and both callers end together.
class ConfettiAnimation : public engine::Component {
  public:
    static constexpr const char* ANIMATION_KEY = "Firework_1";
    static constexpr float DURATION = 2;

    void SetConfettiSpine(Orvanta::UI::Skeletal::SkeletalAnimator* spine) { _confettiSpine = spine; }
    // The sparks, placed at the burst's centre; each flies out along its own anchored position's direction.
    void SetSparks(std::vector<engine::ui::Image*> sparks);

    // Ends when the confetti has hidden itself; cancelling ends the wait (the confetti still hides in time).
    engine::Task<> ShowAsync(engine::CancellationToken token);
    bool IsPlaying() const { return _animFinishedTimer.Running(); }

  protected:
    void Awake() override;
    void OnDestroy() override { _burst.Kill(); }

  private:
    engine::Task<> HideWhenElapsedAsync(engine::CancellationToken token);
    void PlayBurst();

    engine::Ref<Orvanta::UI::Skeletal::SkeletalAnimator> _confettiSpine;
    std::vector<engine::Ref<engine::ui::Image>> _sparks;
    std::vector<engine::Vector2> _sparkTargets;
    Tools::Cooldown::Cooldown _animFinishedTimer{DURATION};
    engine::Sequence _burst;
};

}  // namespace Client::Animations
