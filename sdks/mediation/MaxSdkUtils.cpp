/*
 * Passes the tablet question on to the current App's screen facts.
 */
#include "sdks/mediation/MaxSdkUtils.h"

#include "engine/loop/App.h"

namespace sdks::mediation {

bool MaxSdkUtils::IsTablet() {
    return engine::App::Current().GetPlatform().screen.IsTablet();
}

}  // namespace sdks::mediation
