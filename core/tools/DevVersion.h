#pragma once

#include <string>

#include "engine/object/Component.h"

namespace Orvanta::Core::Tools {

// Shows which build is installed: the text the scene gives it, else the installed package's build number.
class DevVersion : public engine::Component {
  public:
    explicit DevVersion(std::string version = {}) : _version(std::move(version)) {}

    // The scene's text when it has one; otherwise the build number, read once and kept.
    const std::string& Version();
    // The installed package's version code as decimal text, from the App's platform.
    static std::string GetBuildNumber();

  private:
    std::string _version;
};

}  // namespace Orvanta::Core::Tools
