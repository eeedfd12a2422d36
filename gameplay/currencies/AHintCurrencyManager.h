#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "gameplay/currencies/ACurrencyManager.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"

namespace Client::Currencies {

// A hint balance whose gains and spends are reported to the economy analytics, as the resource type
// ResourceType() counted in "unit"s.
class AHintCurrencyManager : public Orvanta::Core::Currencies::ACurrencyManager {
  public:
    using Dependencies = std::tuple<Orvanta::Analytics::Services::GameEconomyAnalytics>;
    using ACurrencyManager::Add;
    using ACurrencyManager::Set;
    using ACurrencyManager::Use;

    // The base operation, then an "ss_value_get" of the product.
    void Set(std::int32_t count, std::string_view placement, std::string_view productId,
             bool changeVisible = true);
    void Add(std::int32_t count, std::string_view placement, std::string_view productId,
             bool changeVisible = true);

    virtual std::string_view ResourceType() const = 0;

  protected:
    AHintCurrencyManager(std::string playerPrefsKey,
                         std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy);

    // The placement an Add reports.
    virtual std::string AddPlacement(std::string_view placement) const { return std::string(placement); }
    // An "ss_value_spend" of count, sent before the balance is compared, then the base Use.
    bool ReportAndUse(std::string_view placement, const Orvanta::Analytics::EventParameters& extras,
                      std::int32_t count, bool changeVisible);

  private:
    void ReportGain(std::string_view placement, std::string_view productId, std::int32_t count);

    std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> _economy;
};

}  // namespace Client::Currencies
