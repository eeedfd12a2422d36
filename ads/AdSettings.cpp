/*
 * Forwards the data-processing options unchanged to the audience network's settings class and
 * keeps nothing itself.
 */
#include "ads/AdSettings.h"

#include <utility>

#include "sdks/facebook/AudienceNetworkSettings.h"

namespace Orvanta::Ads {

void AdSettings::SetDataProcessingOptions(std::vector<std::string> options) {
    sdks::facebook::AudienceNetworkSettings::SetDataProcessingOptions(std::move(options));
}

}  // namespace Orvanta::Ads
