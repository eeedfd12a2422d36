#pragma once

#include <string>

#include "engine/io/testing/TempFolder.h"
#include "engine/loop/App.h"
#include "engine/testing/AppFixture.h"

namespace sdks::testing {

namespace detail {
// Holds the data folder; a base class so that it is made before the App and removed after it.
struct DataFolderHolder {
    engine::io::testing::TempFolder dataFolder;
};
}  // namespace detail

// An AppFixture whose data folder outlives the App, so that a test can restart the App over it the way a
// player restarts the game.
class RestartingAppFixture : protected detail::DataFolderHolder, public engine::testing::AppFixture {
  protected:
    RestartingAppFixture();

    engine::AppOptions Options() const;
    // Ends the App and starts a new one over the same data folder.
    void Restart();
};

}  // namespace sdks::testing
