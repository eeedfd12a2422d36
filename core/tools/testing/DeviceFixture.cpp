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

void DeviceFixture::Relaunch() {
    app.reset();
    app = std::make_unique<engine::App>(OnDevice(device));
}

}  // namespace Orvanta::Core::Tools::testing
