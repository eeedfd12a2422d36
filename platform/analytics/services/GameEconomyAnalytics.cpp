#include "platform/analytics/services/GameEconomyAnalytics.h"

#include <memory>
#include <utility>

#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::Analytics::Services {
namespace {

using GetterTable = std::shared_ptr<ParameterGetters> AnalyticsParameters::*;

void Finish(EventParameters& parameters, std::optional<std::int32_t> level, GetterTable table,
            const EventParameters& additionalParams) {
    if (level)
        parameters.insert_or_assign("level", *level);
    const auto& configuration = AnalyticsManager::Parameters();
    if (configuration && (*configuration).*table)
        for (const auto& [name, getter] : *((*configuration).*table))
            parameters.insert_or_assign(name, getter());
    for (const auto& [name, value] : additionalParams)
        parameters.insert_or_assign(name, value);
}

EventParameters Start(std::string_view placement) {
    EventParameters parameters;
    parameters.insert_or_assign("placement", std::string(placement));
    return parameters;
}

}  // namespace

void GameEconomyAnalytics::SendSSValueGet(std::string_view placement, const BuyProductSource& source,
                                          std::optional<std::int32_t> level,
                                          const EventParameters& additionalParams) {
    EventParameters parameters = Start(placement);
    parameters.insert_or_assign("source", source.ToString());
    Finish(parameters, level, &AnalyticsParameters::SsValueGetParamsGetters, additionalParams);
    AnalyticsEventRecorder::Send("ss_value_get", std::move(parameters));
}

void GameEconomyAnalytics::SendSSValueSpend(std::string_view placement, const BuyProductSink& sink,
                                            std::optional<std::int32_t> level,
                                            const EventParameters& additionalParams) {
    EventParameters parameters = Start(placement);
    parameters.insert_or_assign("sink", sink.ToString());
    Finish(parameters, level, &AnalyticsParameters::SsValueSpendParamsGetters, additionalParams);
    AnalyticsEventRecorder::Send("ss_value_spend", std::move(parameters));
}

}  // namespace Orvanta::Analytics::Services
