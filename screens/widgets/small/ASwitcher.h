#pragma once

#include "engine/object/Component.h"

namespace Client::Widgets {

// A two-state look: each subclass shows its active or inactive form.
class ASwitcher : public engine::Component {
  public:
    bool IsActive() const { return _isActive; }
    void SetState(bool activate) {
        _isActive = activate;
        OnSwitched();
    }
    void Switch() { SetState(!_isActive); }

  protected:
    virtual void OnSwitched() = 0;

    bool _isActive = false;
};

}  // namespace Client::Widgets
