/*
 * Maps cross-promotion's saved values to typed getters and setters over the engine's preferences.
 * Flags are stored as integers and the impression counters as one JSON object, and a missing
 * number reads as 0.
 */
#include "ads/crosspromo/data/PlayerPrefsData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::CrossPromo {
namespace {

using engine::PlayerPrefs;
using Keys = PlayerPrefsData::PlayerPrefsKeys;

}  // namespace

bool PlayerPrefsData::AttributionDataSent() {
    // Exactly 1 means sent; a missing entry or another number means not sent.
    return PlayerPrefs::GetInt(Keys::AttributionSent, 0) == 1;
}

void PlayerPrefsData::SetAttributionDataSent(bool sent) {
    PlayerPrefs::SetInt(Keys::AttributionSent, sent ? 1 : 0);
    PlayerPrefs::Save();
}

float PlayerPrefsData::FirstEcpm() {
    return PlayerPrefs::GetFloat(Keys::FirstEcpm, 0.0f);
}

void PlayerPrefsData::SetFirstEcpm(float ecpm) {
    // Zero or a negative value leaves the entry open to the next call, while even 1e-12 closes it.
    if (FirstEcpm() > 0)
        return;
    PlayerPrefs::SetFloat(Keys::FirstEcpm, ecpm);
    PlayerPrefs::Save();
}

std::optional<PlayerPrefsData::Counters> PlayerPrefsData::VideoCreativesImpressionCounters() {
    const std::string text = PlayerPrefs::GetString(Keys::VideoCreativesImpressionCounters);
    if (text.empty())
        return std::nullopt;
    Counters counters;
    try {
        const nlohmann::json object = nlohmann::json::parse(text);
        // JSON keys are text, so each creative key is turned back into a number. A key that does
        // not start with one throws and ends in the handler below.
        for (const auto& [key, count] : object.items())
            counters[std::stoll(key)] = count.get<std::int32_t>();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[CrossPromo] The impression counters cannot be read: ") +
                             error.what());
        // Entries read before the error are dropped too, so a half-read map never gets out.
        return Counters{};
    }
    return counters;
}

void PlayerPrefsData::SetVideoCreativesImpressionCounters(const Counters& counters) {
    // Starting from an object makes an empty map store as "{}"; a default JSON value would be
    // written as "null".
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, count] : counters)
        object[std::to_string(key)] = count;
    PlayerPrefs::SetString(Keys::VideoCreativesImpressionCounters, object.dump());
    PlayerPrefs::Save();
}

std::int32_t PlayerPrefsData::IntersAfterLastCrosspromo() {
    return PlayerPrefs::GetInt(Keys::IntersAfterLastCrosspromo, 0);
}

void PlayerPrefsData::SetIntersAfterLastCrosspromo(std::int32_t count) {
    PlayerPrefs::SetInt(Keys::IntersAfterLastCrosspromo, count);
    PlayerPrefs::Save();
}

std::string PlayerPrefsData::ContentServersJson() {
    return PlayerPrefs::GetString(Keys::ContentServersJson);
}

void PlayerPrefsData::SetContentServersJson(const std::string& json) {
    PlayerPrefs::SetString(Keys::ContentServersJson, json);
    PlayerPrefs::Save();
}

}  // namespace Orvanta::CrossPromo
