/*
 * Turns the remote text of a delay table into ranges and finds the delay for a level among them.
 * The lookup takes the first match, so the order of the rows in the text decides between ranges
 * that overlap.
 */
#include "services/interstitial/DelayRange.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace Client::Scripts::DataManger::Services {

std::vector<DelayRange> GetDefaultDelayRanges() {
    return {DelayRange{.Delay = DEFAULT_DELAY, .Levels = {0}}};
}

namespace {

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too. The unsigned char matters because isspace is undefined for
    // negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool HasMember(const engine::json::Document& range, std::string_view key) {
    auto member = engine::json::FindMember(range, key);
    // A null member counts as missing, so its row is skipped and the rest of the table survives.
    return member != range.end() && !member->is_null();
}

}  // namespace

std::vector<DelayRange> ParseDelayRanges(std::string_view json) {
    if (IsBlank(json))
        return GetDefaultDelayRanges();
    try {
        const engine::json::Document document = engine::json::Parse(json);
        if (!document.is_array())
            throw engine::json::JsonError("expected a list of ranges");
        std::vector<DelayRange> ranges;
        for (const engine::json::Document& item : document) {
            if (item.is_null())
                continue;
            // Unlike a null row, this one costs the whole table: the catch below drops the ranges
            // already read.
            if (!item.is_object())
                throw engine::json::JsonError(std::string("expected a range, found ") + item.type_name());
            if (!HasMember(item, "delay") || !HasMember(item, "levels"))
                continue;
            DelayRange range;
            engine::json::ReadRecord(item, range);
            if (!range.Levels.empty())
                ranges.push_back(std::move(range));
        }
        return ranges;
    } catch (const std::exception& error) {
        // The parser's and the JSON library's errors alike.
        engine::Log::Warning(std::string("[DynamicInterstitialDelayService] Bad delay table, the default is "
                                         "used: ") +
                             error.what());
    }
    return GetDefaultDelayRanges();
}

std::int32_t GetDelayForLevel(std::int32_t completedLevels, const std::vector<DelayRange>& ranges) {
    // Widened before the addition, so the largest 32-bit count does not overflow.
    const std::int64_t level = static_cast<std::int64_t>(completedLevels) + 1;
    for (const DelayRange& range : ranges) {
        const auto& levels = range.Levels;
        // With the rows [1, 5] and [3], 4 completed levels give level 5, which both hold, and the
        // first row wins; 5 completed give level 6, which only the second holds.
        const bool matches = (levels.size() == 1 && level >= levels[0]) ||
                             (levels.size() == 2 && levels[0] <= level && level <= levels[1]);
        if (matches)
            return range.Delay;
    }
    return DEFAULT_DELAY;
}

}  // namespace Client::Scripts::DataManger::Services
