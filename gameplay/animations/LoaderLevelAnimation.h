#pragma once

#include <vector>

#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "ui/elements/LoaderAnimation.h"

namespace Client::Animations {

// A level loading indicator: its points jump one after another (up, down past their base, back), endlessly.
class LoaderLevelAnimation : public Orvanta::UI::Elements::LoaderAnimation {
  public:
    std::vector<engine::Ref<engine::ui::RectTransform>> Points;
    float JumpHeight = 45.0f;
    float JumpDuration = 0.15f;
    float DelayBetween = 0.15f;
    // How far below its base a point falls after a jump, as a share of the jump's height.
    float OvershootPercent = 0.75f;

    // Builds a new endless sequence from the points' current heights; an earlier one is left as it is.
    void Play() override;
    // Pauses the current sequence.
    void Stop() override;

    const engine::Sequence& CurrentSequence() const { return _sequence; }

  protected:
    void OnDestroy() override;

  private:
    engine::Sequence _sequence;
};

}  // namespace Client::Animations
