#include "ads/crosspromo/service/InstalledAppsChecker.h"

#include "sdks/plugins/apps/OrvantaAppsChecker.h"

namespace Orvanta::CrossPromo {

std::vector<std::string> InstalledAppsChecker::GetInstalledApps(
    const std::optional<std::vector<std::string>>& urlSchemes) const {
    std::vector<std::string> installed;
    if (!urlSchemes)
        return installed;
    for (const std::string& scheme : *urlSchemes)
        if (sdks::plugins::OrvantaAppsChecker::CheckInstalledAppByUrlScheme(scheme))
            installed.push_back(scheme);
    return installed;
}

}  // namespace Orvanta::CrossPromo
