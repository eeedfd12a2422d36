/*
 * Compares the device kind with the wanted one once, as the component wakes.
 */
#include "core/tools/DeviceVisibility.h"

#include "core/tools/DeviceScreen.h"
#include "engine/object/GameObject.h"

namespace Orvanta::Core::Tools {

void DeviceVisibility::Awake() {
    GetGameObject().SetActive(DeviceScreen::IsTablet() == _onTablet);
}

}  // namespace Orvanta::Core::Tools
