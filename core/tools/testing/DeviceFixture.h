#pragma once

#include "engine/platform/testing/FakePlatform.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools::testing {

struct FakeDevice {
    engine::FakePlatform device;
};

// An App on a fake phone. The fakes are shared with the App (device.network); the facts are the App's own
// copy, changed through app->GetPlatform().
class DeviceFixture : protected FakeDevice, public engine::testing::AppFixture {
  protected:
    DeviceFixture();

    // Ends the App and starts a new run of the application on the same device.
    void Relaunch();
};

}  // namespace Orvanta::Core::Tools::testing
