#pragma once

#include <memory>

#include "engine/io/testing/TempFolder.h"
#include "engine/loop/App.h"
#include "engine/testing/AppFixture.h"
#include "engine/time/WallClock.h"

namespace engine::testing {

// What lasts from one run of the application to the next: the data folder and the wall clock.
struct LastingData {
    io::testing::TempFolder folder;
    // 2026-01-01 10:00 UTC at first; the App of each run moves it with its frames.
    std::shared_ptr<ManualWallClock> clock;

    LastingData();
    AppOptions Options() const;
};

// An App that a test can restart over the same data folder and wall clock.
class RestartFixture : protected LastingData, public AppFixture {
  protected:
    RestartFixture() : AppFixture(Options()) {}

    // Ends the App, as quitting the application does, and starts the next run.
    void Restart();
};

}  // namespace engine::testing
