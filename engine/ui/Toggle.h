#pragma once

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;

// An on/off control: a click flips it. Its graphic (a check mark) fades in while it is on and out while it is
// off. Setting the value raises OnValueChanged when the value changes, unless set without notification.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Event<bool>& OnValueChanged() { return _onValueChanged; }
    const Ref<Graphic>& GetGraphic() const { return _graphic; }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;

  private:
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Event<bool> _onValueChanged;
};

}  // namespace engine::ui
