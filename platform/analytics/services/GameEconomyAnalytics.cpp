/*
 * Builds the events for values gained, spent and converted and passes them to the analytics
 * manager. Each public method starts a set from the placement, adds the text of its descriptors
 * and gives the set to the shared Send along with the getter table of its own event. Send then
 * writes the level, the getters' values and the caller's additions in that order, and a later
 * write wins.
 */
#include "platform/analytics/services/GameEconomyAnalytics.h"

#include <memory>
#include <utility>

#include "platform/analytics/AnalyticsManager.h"

namespace Orvanta::Analytics::Services {
namespace {

void Send(std::string_view event, EventParameters& parameters, std::optional<std::int32_t> level,
          const ParameterGetters& getters, const EventParameters& additionalParams) {
    // Presence is tested, not the value, so a level of 0 is still written.
    if (level)
        parameters.insert_or_assign("level", *level);
    // Each getter is called anew for every event, so the value sent is the one it returns at that
    // moment.
    for (const auto& [name, getter] : getters)
        parameters.insert_or_assign(name, getter());
    // This loop has to stay last to let the caller override: level 5 with an additional "level" of
    // 7 sends 7.
    for (const auto& [name, value] : additionalParams)
        parameters.insert_or_assign(name, value);
    AnalyticsManager::LogEvent(event, parameters, AnalyticPlatforms::Firebase);
}

EventParameters Start(std::string_view placement) {
    EventParameters parameters;
    // The view is copied into a string, so the set does not depend on the caller's buffer.
    parameters.insert_or_assign("placement", std::string(placement));
    return parameters;
}

}  // namespace

void GameEconomyAnalytics::SendSSValueGet(std::string_view placement, const BuyProductSource& source,
                                          std::optional<std::int32_t> level,
                                          const EventParameters& additionalParams) {
    EventParameters parameters = Start(placement);
    parameters.insert_or_assign("source", source.ToString());
    Send("ss_value_get", parameters, level, AnalyticsManager::SsValueGetDefaultParams(), additionalParams);
}

void GameEconomyAnalytics::SendSSValueSpend(std::string_view placement, const BuyProductSink& sink,
                                            std::optional<std::int32_t> level,
                                            const EventParameters& additionalParams) {
    EventParameters parameters = Start(placement);
    parameters.insert_or_assign("sink", sink.ToString());
    Send("ss_value_spend", parameters, level, AnalyticsManager::SsValueSpendDefaultParams(),
         additionalParams);
}

void GameEconomyAnalytics::SendSSValueConvert(std::string_view placement, const BuyProductSink& sink,
                                              const BuyProductSource& source,
                                              std::optional<std::int32_t> level,
                                              const EventParameters& additionalParams) {
    EventParameters parameters = Start(placement);
    parameters.insert_or_assign("sink", sink.ToString());
    parameters.insert_or_assign("source", source.ToString());
    Send("ss_value_convert", parameters, level, AnalyticsManager::SsValueConvertDefaultParams(),
         additionalParams);
}

}  // namespace Orvanta::Analytics::Services
