/*
 * Converts an install's attribution from the service's record into the stored struct, and the
 * struct to JSON text and back. ToString and Parse walk the same table of keys and member
 * pointers, so a text member listed there is written and read under one name; the remaining
 * members are handled by hand in both and must be kept in step. Failures while parsing end as an
 * empty optional, including those that ReadText throws.
 */
#include "platform/analytics/AttributionData.h"

#include <stdexcept>
#include <tuple>

namespace Orvanta::Analytics {
namespace {

using engine::json::Document;

// The text members in their order; CostAmount and JsonResponse stand between CostType and CostCurrency.
constexpr auto kLeadingTexts = std::tuple{std::pair{"Network", &AttributionData::Network},
                                          std::pair{"Campaign", &AttributionData::Campaign},
                                          std::pair{"CreativeId", &AttributionData::CreativeId},
                                          std::pair{"AdGroup", &AttributionData::AdGroup},
                                          std::pair{"ClickLabel", &AttributionData::ClickLabel},
                                          std::pair{"TrackerToken", &AttributionData::TrackerToken},
                                          std::pair{"TrackerName", &AttributionData::TrackerName},
                                          std::pair{"CostType", &AttributionData::CostType}};

// Throws when the member is there and is neither a text nor null.
void ReadText(const Document& object, const char* key, std::string& into) {
    // A missing or null key leaves the target untouched, so it keeps the default it was
    // constructed with.
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return;
    // The exception abandons the whole parse: one member of the wrong kind discards the record
    // instead of leaving it half filled.
    if (!found->is_string())
        throw std::invalid_argument(key);
    into = found->get<std::string>();
}

}  // namespace

AttributionData AttributionData::FromRecord(const sdks::adjust::AdjustAttribution& record) {
    AttributionData data;
    data.Network = record.network;
    data.Campaign = record.campaign;
    data.CreativeId = record.creative;
    data.AdGroup = record.adgroup;
    data.ClickLabel = record.clickLabel;
    data.TrackerToken = record.trackerToken;
    data.TrackerName = record.trackerName;
    data.CostType = record.costType;
    data.CostAmount = record.costAmount;
    data.CostCurrency = record.costCurrency;
    // Keeps JsonResponse an object whatever the record holds. Parse rejects a text whose
    // JsonResponse is neither an object nor null, so an array copied here would make the stored
    // form unreadable.
    data.JsonResponse = record.jsonResponse.is_object() ? record.jsonResponse : Document::object();
    data.FbInstallReferrer = record.fbInstallReferrer;
    return data;
}

std::string AttributionData::ToString() const {
    Document json = Document::object();
    // The comma fold expands to one assignment per table entry, from left to right, starting with
    // json["Network"] = this->Network.
    std::apply([&](const auto&... member) { ((json[member.first] = this->*member.second), ...); },
               kLeadingTexts);
    // Both branches are made Documents so that the conditional has one type. Null keeps an unknown
    // cost apart from a cost of 0.
    json["CostAmount"] = CostAmount ? Document(*CostAmount) : Document(nullptr);
    json["CostCurrency"] = CostCurrency;
    json["JsonResponse"] = JsonResponse;
    json["FbInstallReferrer"] = FbInstallReferrer;
    return json.dump();
}

std::optional<AttributionData> AttributionData::Parse(std::string_view json) {
    // Malformed JSON and the invalid_argument from ReadText both arrive at the handler below, so
    // callers need to check only for an empty result.
    try {
        const Document object = Document::parse(json);
        if (!object.is_object())
            return std::nullopt;
        AttributionData data;
        std::apply([&](const auto&... member) { (ReadText(object, member.first, data.*member.second), ...); },
                   kLeadingTexts);
        ReadText(object, "CostCurrency", data.CostCurrency);
        ReadText(object, "FbInstallReferrer", data.FbInstallReferrer);
        // Null is what ToString writes for an absent cost, so it is skipped here and CostAmount
        // stays empty; a cost given as text, such as "1.5", rejects the record.
        if (auto cost = object.find("CostAmount"); cost != object.end() && !cost->is_null()) {
            if (!cost->is_number())
                return std::nullopt;
            data.CostAmount = cost->get<double>();
        }
        if (auto response = object.find("JsonResponse"); response != object.end() && !response->is_null()) {
            if (!response->is_object())
                return std::nullopt;
            data.JsonResponse = *response;
        }
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Orvanta::Analytics
