/*
 * Wires the fakes into one Platform with fixed application and device facts, so a test and the
 * code it runs share the same objects.
 */
#include "engine/platform/testing/FakePlatform.h"

namespace engine {

// The fakes are declared before platform, so they exist when it receives them.
FakePlatform::FakePlatform()
    : platform{ApplicationInfo{"com.quintavo.test", "Quintavo", "1.0.0", 1},
               DeviceInfo{"en_US", SystemLanguage::English, "Android OS 14 / API-34", DeviceType::Handheld,
                          "Test Phone", "0123456789abcdef0123456789abcdef", 0, "ARMv8 Processor rev 1 (v8l)",
                          true, 7680, 1024, "Vulkan"},
               ScreenInfo{},
               network,
               urlOpener,
               shareSheet,
               alerts,
               deviceStatus,
               notificationPermission} {}

}  // namespace engine
