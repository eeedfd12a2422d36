#pragma once

#include <chrono>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/windows/IHintAnimation.h"
#include "ui/skeletal/SkeletalAnimator.h"

namespace Client::Widgets {

// The flash over a word that a hint opened: the effect moves onto the word's container and covers it, its
// skeleton plays "appear_hint_word_FX", and a glow of its own (the picture a player sees) swells in and fades
// out. The effect lasts 950 ms; PlayAnimation returns after 500 ms, while it fades. Destroying the effect
// ends its waits as cancelled.
class HintAnimation : public engine::Component, public Windows::IHintAnimation {
  public:
    static constexpr const char* kAnimationName = "appear_hint_word_FX";
    static constexpr std::chrono::milliseconds kBeforeAnimation{200};
    static constexpr std::chrono::milliseconds kBeforeReturn{300};
    static constexpr std::chrono::milliseconds kFinish{450};

    // The skeleton's animator, the object that shows the skeleton, and the glow picture.
    void SetParts(Orvanta::UI::Skeletal::SkeletalAnimator* skeletonAnimator,
                  engine::GameObject* skeletonRenderer, engine::ui::Image* glow) {
        _skeletonAnimator = skeletonAnimator;
        _skeletonRenderer = skeletonRenderer;
        _glow = glow;
    }

    engine::Task<> PlayAnimation(engine::ui::RectTransform& container) override;

  protected:
    void OnDestroy() override;

  private:
    static engine::Task<> Play(engine::Ref<HintAnimation> self, engine::CancellationToken destroyed);
    static engine::Task<> Finish(engine::Ref<HintAnimation> self, engine::CancellationToken destroyed);
    void StretchOver(engine::ui::RectTransform& container);
    void ShowEffect();
    void HideEffect();
    void GlowIn();
    void GlowOut();

    engine::Ref<Orvanta::UI::Skeletal::SkeletalAnimator> _skeletonAnimator;
    engine::Ref<engine::GameObject> _skeletonRenderer;
    engine::Ref<engine::ui::Image> _glow;
    engine::Sequence _glowSequence;
};

}  // namespace Client::Widgets
