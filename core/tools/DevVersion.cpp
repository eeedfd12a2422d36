/*
 * Supplies the version text, with an empty stored text marking that the build number is still to
 * be fetched.
 */
#include "core/tools/DevVersion.h"

#include "engine/loop/App.h"

namespace Orvanta::Core::Tools {

const std::string& DevVersion::Version() {
    if (_version.empty())
        _version = GetBuildNumber();
    return _version;
}

std::string DevVersion::GetBuildNumber() {
    return std::to_string(engine::App::Current().GetPlatform().application.buildNumber);
}

}  // namespace Orvanta::Core::Tools
