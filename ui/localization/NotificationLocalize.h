#pragma once

#include <string>

namespace Orvanta::Localizations {

// The texts of one local notification and the key they were taken from.
struct NotificationLocalize {
    std::string Title;
    std::string Body;
    std::string Key;

    bool operator==(const NotificationLocalize&) const = default;
};

}  // namespace Orvanta::Localizations
