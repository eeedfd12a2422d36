/*
 * Picks ad units by price floor from a sorted copy of the table, so the map itself stays in id
 * order and a selection leaves it unchanged.
 */
#include "ads/engine/data/FloorTable.h"

#include <algorithm>

namespace Orvanta::AdsEngine {

std::vector<std::pair<std::string, float>> FloorTable::Sorted() const {
    std::vector<std::pair<std::string, float>> sorted(_floors.begin(), _floors.end());
    // The map yields ids in order, and a stable sort keeps that order between equal floors.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& left, const auto& right) { return left.second < right.second; });
    return sorted;
}

std::vector<FloorEntry> FloorTable::SelectAround(float target, int up, int down) const {
    const auto sorted = Sorted();
    std::vector<FloorEntry> selected;
    int level = 0;
    for (const auto& [id, floor] : sorted) {
        if (floor > target && level < up)
            selected.push_back({id, std::nullopt, floor, ++level});
    }
    level = 0;
    for (auto entry = sorted.rbegin(); entry != sorted.rend(); ++entry) {
        // With floors 1 to 5, target 3 and down 2, level goes to -1 at floor 3 and -2 at floor 2;
        // then -level < 2 fails and floor 1 is left out.
        if (entry->second <= target && -level < down)
            selected.push_back({entry->first, std::nullopt, entry->second, --level});
    }
    return selected;
}

std::optional<FloorEntry> FloorTable::PickMiddle(float lower, float upper) const {
    std::vector<std::pair<std::string, float>> between;
    for (const auto& entry : Sorted())
        if (entry.second > lower && entry.second < upper)
            between.push_back(entry);
    if (between.empty())
        return std::nullopt;
    // Four entries give (4 - 1) / 2 = 1, the lower middle; on an empty list size() - 1 would wrap.
    const auto& middle = between[(between.size() - 1) / 2];
    return FloorEntry{middle.first, std::nullopt, middle.second, std::nullopt};
}

float FloorTable::GetFloor(const std::string& adUnitId) const {
    auto found = _floors.find(adUnitId);
    return found == _floors.end() ? 0 : found->second;
}

}  // namespace Orvanta::AdsEngine
