#pragma once

#include "core/tools/IAdsSessionState.h"

namespace Orvanta::Ads {

// The program's view of advertising. The session tracking reads its two state flags through the core's
// IAdsSessionState.
class IAdsController : public Core::Tools::IAdsSessionState {};

}  // namespace Orvanta::Ads
