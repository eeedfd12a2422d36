#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvanta::CrossPromo {

// Which of the maker's apps are installed, asked of the app-presence plug-in by URL scheme.
class InstalledAppsChecker {
  public:
    // The schemes whose app is installed, in input order; an absent list gives an empty one.
    std::vector<std::string> GetInstalledApps(
        const std::optional<std::vector<std::string>>& urlSchemes) const;
};

}  // namespace Orvanta::CrossPromo
