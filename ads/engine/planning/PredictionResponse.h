#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvanta::AdsEngine {

// The prediction server's answer, as the mediation unit reads it.
struct PredictionResponse {
    std::string Model;
    std::string Version;
    std::string Segment;
    double Score = 0;
    std::string Label;
    std::int32_t Bucket = 0;
    bool IsTest = false;
    std::string Country;
    double P10 = 0;
    double P25 = 0;
    double P50 = 0;
    double P75 = 0;
    double P90 = 0;

    // The label revenue events carry: the six floating-point fields.
    std::string ToLabel() const;
};

// Nothing when the text is empty or not a JSON object of those fields.
std::optional<PredictionResponse> ReadPredictionResponse(std::string_view text);

}  // namespace Orvanta::AdsEngine
