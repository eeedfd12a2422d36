#include "sdks/facebook/AudienceNetworkSettings.h"

#include <utility>

#include "sdks/facebook/FacebookControl.h"

namespace sdks::facebook {

void AudienceNetworkSettings::SetDataProcessingOptions(std::vector<std::string> options) {
    FacebookControl::Current()._dataProcessingOptions.push_back(std::move(options));
}

}  // namespace sdks::facebook
