/*
 * Makes the App anew over the same data folder, so a test can see what was kept.
 */
#include "sdks/testing/RestartingAppFixture.h"

#include <memory>

namespace sdks::testing {

RestartingAppFixture::RestartingAppFixture() : AppFixture(Options()) {}

engine::AppOptions RestartingAppFixture::Options() const {
    engine::AppOptions options;
    options.dataFolder = dataFolder.Path().string();
    return options;
}

void RestartingAppFixture::Restart() {
    // Ends the old App first; the assignment alone would build the new one while the old still
    // held the folder.
    app.reset();
    app = std::make_unique<engine::App>(Options());
}

}  // namespace sdks::testing
