#pragma once

#include <memory>

#include "platform/analytics/IAnalyticsPlatform.h"

namespace Orvanta::Analytics {

// The platform of one flag: Firebase, Adjust and Facebook injected by the root container once it is built
// (plainly made before, as in tools and tests that run the analytics alone), the engine's and Huawei's plain.
// None for a flag that names no platform.
std::shared_ptr<IAnalyticsPlatform> CreatePlatform(AnalyticPlatforms flag);

}  // namespace Orvanta::Analytics
