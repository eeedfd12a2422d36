#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace sdks::adjust {

enum class AdjustEnvironment { Sandbox, Production };

// The SDK's own logging: lines of Info, and nothing at all with Suppress (only when suppression is allowed).
enum class AdjustLogLevel { Info, Warning, Error, Suppress };

// Where the SDK sends its data: the attribution service's domains, in order of preference.
struct AdjustUrlStrategy {
    std::vector<std::string> domains;
    bool useSubdomains = false;
    bool isDataResidency = false;
};

// The attribution of the install, as the SDK reports it.
struct AdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    engine::json::Document jsonResponse = engine::json::Document::object();  // the service's raw answer
    std::string fbInstallReferrer;

    bool operator==(const AdjustAttribution&) const = default;
};

// How the SDK is started. The app token identifies the app to the service and is not logged.
struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool sendInBackground = false;
    bool costDataInAttribution = false;
    bool adServicesAttribution = false;  // iOS only
    bool advertisingIdReading = false;
    bool skanAttribution = false;  // iOS only
    std::optional<AdjustUrlStrategy> urlStrategy;
    std::string facebookAppId;
    // Called when the attribution changes, on the thread the SDK reports it on.
    std::function<void(const AdjustAttribution&)> attributionChanged;
};

using AdjustParameters = std::vector<std::pair<std::string, std::string>>;

// An event of the attribution service, named by its token.
struct AdjustEvent {
    std::string eventToken;
    AdjustParameters partnerParameters;
    AdjustParameters callbackParameters;

    bool operator==(const AdjustEvent&) const = default;
};

// The revenue of one shown ad.
struct AdjustAdRevenue {
    std::string source;  // the mediation's source name ("applovin_max_sdk", ...)
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
    AdjustParameters callbackParameters;

    bool operator==(const AdjustAdRevenue&) const = default;
};

}  // namespace sdks::adjust
