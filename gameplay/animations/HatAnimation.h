#pragma once

#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "ui/skeletal/SkeletalAnimator.h"

namespace Client::Animations {

// A graduation hat shown for 1.3 s: the skeletal "animation" plays while the hat's drawn picture pops in,
// settles and fades out on the same timing; then the skeleton is hidden with its object.
class HatAnimation : public engine::Component {
  public:
    static constexpr const char* ANIMATION_KEY = "animation";
    static constexpr float kShowSeconds = 1.3f;

    void SetParts(Orvanta::UI::Skeletal::SkeletalAnimator* spine, engine::ui::Image* picture) {
        _confettiSpine = spine;
        _picture = picture;
    }

    engine::Task<> ShowAsync(engine::CancellationToken token);

  private:
    void HideSkeleton();

    engine::Ref<Orvanta::UI::Skeletal::SkeletalAnimator> _confettiSpine;
    // Our drawn look of the hat, on the skeleton's object (the skeleton draws nothing).
    engine::Ref<engine::ui::Image> _picture;
};

}  // namespace Client::Animations
