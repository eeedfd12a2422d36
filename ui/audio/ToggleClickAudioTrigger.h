#pragma once

#include "engine/ui/Toggle.h"
#include "ui/audio/AAudioTrigger.h"

namespace Orvanta::Core::Audio {

// Plays its sound whenever its toggle changes, on or off: the toggle set on it, else the one on its own
// object.
class ToggleClickAudioTrigger : public AAudioTrigger {
  public:
    void SetToggle(engine::ui::Toggle* toggle) { _toggle = toggle; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnValueChanged(bool isOn);

    engine::Ref<engine::ui::Toggle> _toggle;
};

}  // namespace Orvanta::Core::Audio
