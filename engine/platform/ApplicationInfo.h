#pragma once

#include <string>

namespace engine {

// Facts about the application itself, set by the build.
struct ApplicationInfo {
    std::string identifier;  // package name, "com.example.game"
    std::string productName;
    std::string version;  // shown version, "1.4.2"
    int buildNumber = 0;  // installed package's version code
};

}  // namespace engine
