/*
 * Couples the balance operations of the base class to economy analytics. A gain changes the
 * balance first and is then reported, while a spend is reported first and only then tried. Derived
 * classes supply the resource type that labels both kinds of event.
 */
#include "gameplay/currencies/AHintCurrencyManager.h"

#include <utility>

namespace Client::Currencies {

using Orvanta::Analytics::Services::BuyProductSink;
using Orvanta::Analytics::Services::BuyProductSource;

AHintCurrencyManager::AHintCurrencyManager(
    std::string playerPrefsKey, std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy)
    : ACurrencyManager(std::move(playerPrefsKey)), _economy(std::move(economy)) {}

void AHintCurrencyManager::Set(std::int32_t count, std::string_view placement, std::string_view productId,
                               bool changeVisible) {
    // Two arguments select the base Set, since the overload with a placement needs at least three.
    Set(count, changeVisible);
    ReportGain(placement, productId, count);
}

void AHintCurrencyManager::Add(std::int32_t count, std::string_view placement, std::string_view productId,
                               bool changeVisible) {
    Add(count, changeVisible);
    // Only Add passes its placement through AddPlacement; Set reports the placement exactly as
    // given.
    ReportGain(AddPlacement(placement), productId, count);
}

bool AHintCurrencyManager::ReportAndUse(std::string_view placement,
                                        const Orvanta::Analytics::EventParameters& extras, std::int32_t count,
                                        bool changeVisible) {
    const std::string resource(ResourceType());
    // A spend names no separate product, so the resource type fills both fields: "hint" and "hint"
    // for ordinary hints.
    _economy->SendSSValueSpend(placement,
                               BuyProductSink{.ResourceType = resource,
                                              .ProductId = resource,
                                              .Currency = "unit",
                                              .Amount = static_cast<double>(count)},
                               std::nullopt, extras);
    // With a balance of 1 and a count of 2, the event has gone out by now, and this returns false
    // with the balance still 1.
    return Use(count, changeVisible);
}

void AHintCurrencyManager::ReportGain(std::string_view placement, std::string_view productId,
                                      std::int32_t count) {
    _economy->SendSSValueGet(placement, BuyProductSource{.ResourceType = std::string(ResourceType()),
                                                         .ProductId = std::string(productId),
                                                         .Currency = "unit",
                                                         .Amount = count});
}

}  // namespace Client::Currencies
