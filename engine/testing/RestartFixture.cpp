/*
 * Builds each run's App over the same folder and wall clock.
 */
#include "engine/testing/RestartFixture.h"

#include <chrono>

namespace engine::testing {

LastingData::LastingData()
    : clock(std::make_shared<ManualWallClock>(IWallClock::TimePoint(std::chrono::seconds(1767261600)))) {}

AppOptions LastingData::Options() const {
    AppOptions options;
    options.dataFolder = folder.Path().string();
    options.wallClock = clock;
    return options;
}

void RestartFixture::Restart() {
    // The old App must end before the new one is built; assignment alone would construct the new
    // one first.
    app.reset();
    app = std::make_unique<App>(Options());
}

}  // namespace engine::testing
