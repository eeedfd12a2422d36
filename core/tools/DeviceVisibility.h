#pragma once

#include "engine/object/Component.h"

namespace Orvanta::Core::Tools {

// Shows its object on one kind of device only: when it wakes it activates its object on that kind and
// deactivates it on the other. The kind is read from DeviceScreen::IsTablet.
class DeviceVisibility : public engine::Component {
  protected:
    explicit DeviceVisibility(bool onTablet) : _onTablet(onTablet) {}
    void Awake() override;

  private:
    bool _onTablet;
};

// An object shown on phones only.
class PhoneVisible : public DeviceVisibility {
  public:
    PhoneVisible() : DeviceVisibility(false) {}
};

// An object shown on tablets only.
class TabletVisible : public DeviceVisibility {
  public:
    TabletVisible() : DeviceVisibility(true) {}
};

}  // namespace Orvanta::Core::Tools
