/*
 * Turns the prediction server's JSON text into a PredictionResponse and formats its six numbers as
 * one label. A failure while parsing or reading a field gives nothing rather than a half-filled
 * response.
 */
#include "ads/engine/planning/PredictionResponse.h"

#include <cstdio>

#include "engine/json/Json.h"

namespace Orvanta::AdsEngine {

// Score 0.5 and P10 0.1 begin the label as 0.5000|0.1000. The Label field plays no part. Text
// beyond the buffer is cut by snprintf, which still ends it with a null.
std::string PredictionResponse::ToLabel() const {
    char label[160];
    std::snprintf(label, sizeof label, "%.4f|%.4f|%.4f|%.4f|%.4f|%.4f", Score, P10, P25, P50, P75, P90);
    return label;
}

std::optional<PredictionResponse> ReadPredictionResponse(std::string_view text) {
    try {
        const engine::json::Document document = engine::json::Parse(text, 4);
        if (!document.is_object())
            return std::nullopt;
        PredictionResponse response;
        // Each fallback equals the field's initial value in the struct, so a missing key leaves
        // the field at its default.
        response.Model = document.value("model", std::string());
        response.Version = document.value("version", std::string());
        response.Segment = document.value("segment", std::string());
        response.Score = document.value("score", 0.0);
        response.Label = document.value("label", std::string());
        response.Bucket = document.value("bucket", 0);
        response.IsTest = document.value("is_test", false);
        response.Country = document.value("country", std::string());
        response.P10 = document.value("p10", 0.0);
        response.P25 = document.value("p25", 0.0);
        response.P50 = document.value("p50", 0.0);
        response.P75 = document.value("p75", 0.0);
        response.P90 = document.value("p90", 0.0);
        return response;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Orvanta::AdsEngine
