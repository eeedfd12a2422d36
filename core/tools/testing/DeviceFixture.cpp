#include "core/tools/testing/DeviceFixture.h"

namespace Orvanta::Core::Tools::testing {
namespace {

engine::AppOptions OnDevice(const engine::FakePlatform& device) {
    engine::AppOptions options;
    options.platform = device.platform;
    return options;
}

}  // namespace

DeviceFixture::DeviceFixture() : AppFixture(OnDevice(device)) {}

}  // namespace Orvanta::Core::Tools::testing
