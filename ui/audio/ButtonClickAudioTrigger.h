#pragma once

#include "engine/ui/Button.h"
#include "ui/audio/AAudioTrigger.h"

namespace Orvanta::Core::Audio {

// Plays its sound when its button is clicked: the button set on it, else the one on its own object.
class ButtonClickAudioTrigger : public AAudioTrigger {
  public:
    void SetButton(engine::ui::Button* button) { _button = button; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnClick() { Trigger(); }

    engine::Ref<engine::ui::Button> _button;
};

}  // namespace Orvanta::Core::Audio
