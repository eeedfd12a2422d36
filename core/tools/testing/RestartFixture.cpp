#include "core/tools/testing/RestartFixture.h"

#include <chrono>

namespace Orvanta::Core::Tools::testing {

LastingData::LastingData()
    : clock(std::make_shared<engine::ManualWallClock>(
          engine::IWallClock::TimePoint(std::chrono::seconds(1767261600)))) {}

engine::AppOptions LastingData::Options() const {
    engine::AppOptions options;
    options.dataFolder = folder.Path().string();
    options.wallClock = clock;
    return options;
}

void RestartFixture::Restart() {
    app.reset();
    app = std::make_unique<engine::App>(Options());
}

}  // namespace Orvanta::Core::Tools::testing
