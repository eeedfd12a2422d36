#pragma once

#include <string>

namespace sdks::plugins {

// The platform's current activity as the maker's native plug-ins receive it; on the desktop only its class
// name.
struct Activity {
    std::string className;

    bool operator==(const Activity&) const = default;
};

// The engine player's current activity.
Activity CurrentActivity();

}  // namespace sdks::plugins
