#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Orvanta::CrossPromo {

// Cross-promotion's entries in the preferences; every setter saves the preferences at once.
class PlayerPrefsData {
  public:
    struct PlayerPrefsKeys {
        static constexpr const char* AttributionSent = "ov.cp.as";
        static constexpr const char* FirstEcpm = "ov.cp.fe";
        static constexpr const char* VideoCreativesImpressionCounters = "ov.cp.vcic";
        static constexpr const char* IntersAfterLastCrosspromo = "ov.cp.ialc";
        static constexpr const char* ContentServersJson = "ov.cp.csj";
    };
    using Counters = std::map<std::int64_t, std::int32_t>;

    static bool AttributionDataSent();
    static void SetAttributionDataSent(bool sent);
    static float FirstEcpm();
    // Only while the stored value is not positive: the first positive value stays for good.
    static void SetFirstEcpm(float ecpm);
    // None for an empty entry, an empty map for text that cannot be read.
    static std::optional<Counters> VideoCreativesImpressionCounters();
    static void SetVideoCreativesImpressionCounters(const Counters& counters);
    static std::int32_t IntersAfterLastCrosspromo();
    static void SetIntersAfterLastCrosspromo(std::int32_t count);
    static std::string ContentServersJson();
    static void SetContentServersJson(const std::string& json);
};

}  // namespace Orvanta::CrossPromo
