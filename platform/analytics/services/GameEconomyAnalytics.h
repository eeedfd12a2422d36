#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/services/BuyProduct.h"

namespace Orvanta::Analytics::Services {

// The analytics events of in-game values gained, spent or converted, to Firebase with the common parameters.
// An event's parameters are "placement", then the descriptors' text forms ("source", "sink", or "sink" then
// "source"), then "level" when one is given; then the values of the analytics manager's matching getter
// table and last the additional parameters, each replacing equal names. Holds no state.
class GameEconomyAnalytics {
  public:
    void SendSSValueGet(std::string_view placement, const BuyProductSource& source,
                        std::optional<std::int32_t> level = std::nullopt,
                        const EventParameters& additionalParams = {});
    void SendSSValueSpend(std::string_view placement, const BuyProductSink& sink,
                          std::optional<std::int32_t> level = std::nullopt,
                          const EventParameters& additionalParams = {});
    void SendSSValueConvert(std::string_view placement, const BuyProductSink& sink,
                            const BuyProductSource& source, std::optional<std::int32_t> level = std::nullopt,
                            const EventParameters& additionalParams = {});
};

}  // namespace Orvanta::Analytics::Services
