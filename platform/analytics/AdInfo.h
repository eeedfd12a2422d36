/*
 * Keeps one advertisement's record as a plain Fields value and answers the IAdInfo getters
 * straight from it. The getters of texts and custom parameters hand out references or pointers
 * into that record, so they hold only as long as this object does. Once built, the record changes
 * through SetRevenue and AddCustomAnalyticsParameters, or by assigning a whole new AdInfo.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/analytics/IAdInfo.h"

namespace Orvanta::Ads {

// What the ad platform reports about one shown advertisement: the advertising layer's record, kept beside
// its contract so that the analytics and its tests can make one.
class AdInfo final : public IAdInfo {
  public:
    struct Fields {
        std::string Platform;
        std::string ADUnitIdentifier;
        std::string NetworkName;
        std::string NetworkPlacement;
        std::string AdFormat;
        std::string Placement;
        std::string CreativeIdentifier;
        double Revenue = 0;
        std::string Currency;
        std::string AbTestName;
        std::string ApplovinRevenuePrecision;
        // Empty means that the ad has no parameters of its own, which is distinct from a set that
        // holds none.
        std::optional<Analytics::EventParameters> CustomAnalyticsParameters;
    };

    AdInfo() = default;
    explicit AdInfo(Fields fields) : _fields(std::move(fields)) {}

    const std::string& Platform() const override { return _fields.Platform; }
    const std::string& ADUnitIdentifier() const override { return _fields.ADUnitIdentifier; }
    const std::string& NetworkName() const override { return _fields.NetworkName; }
    const std::string& NetworkPlacement() const override { return _fields.NetworkPlacement; }
    const std::string& AdFormat() const override { return _fields.AdFormat; }
    const std::string& Placement() const override { return _fields.Placement; }
    const std::string& CreativeIdentifier() const override { return _fields.CreativeIdentifier; }
    double Revenue() const override { return _fields.Revenue; }
    void SetRevenue(double revenue) override { _fields.Revenue = revenue; }
    const std::string& Currency() const override { return _fields.Currency; }
    const std::string& AbTestName() const override { return _fields.AbTestName; }
    // Null when the ad has no custom parameters, so callers must test the pointer before use.
    const Analytics::EventParameters* CustomAnalyticsParameters() const override {
        return _fields.CustomAnalyticsParameters ? &*_fields.CustomAnalyticsParameters : nullptr;
    }

    const Fields& GetFields() const { return _fields; }
    const std::string& ApplovinRevenuePrecision() const { return _fields.ApplovinRevenuePrecision; }
    // Adds the parameters to the ad's own, replacing those of the same key.
    void AddCustomAnalyticsParameters(const Analytics::EventParameters& parameters) {
        // The set is made even when nothing is added, after which CustomAnalyticsParameters() is
        // no longer null. Example: own {a: 1, b: 2} with {b: 3, c: 4} added becomes {a: 1, b: 3,
        // c: 4}.
        auto& own = _fields.CustomAnalyticsParameters;
        if (!own)
            own.emplace();
        for (const auto& [key, value] : parameters)
            own->insert_or_assign(key, value);
    }

  private:
    Fields _fields;
};

}  // namespace Orvanta::Ads
