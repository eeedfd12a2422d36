#pragma once

#include <cstdint>
#include <memory>

#include "services/themes/IAdsAnalyticsParamsGetter.h"

namespace Client::Scripts::Analytics {

enum class ModeType : std::int32_t { Main = 0, Daily = 1, Quiz = 2 };

// Which mode of play (main themes, daily puzzle, quiz) the advertising events describe. Static, one state per
// App: the server-dependent start-up hands over the three sources; until then, and before the first SetData,
// no source is current. Main thread only.
class AdditionalParamsProvider {
  public:
    using Source = std::shared_ptr<Scripts::DataManger::Services::IAdsAnalyticsParamsGetter>;

    static void SetServices(Source themes, Source daily, Source quiz);
    // Makes the mode's source current; a value outside the three clears it.
    static void SetData(ModeType mode);
    // The current source, or none.
    static Source AdsAnalyticsParamsGetter();
};

}  // namespace Client::Scripts::Analytics
