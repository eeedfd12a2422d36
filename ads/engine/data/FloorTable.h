#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvanta::AdsEngine {

// One ad unit of a floor list: its id, the revenue of its loaded ad, its floor and its level (0 the main ad
// unit, 1, 2, ... above the session's estimate, -1, -2, ... below it).
struct FloorEntry {
    std::string AdUnitId;
    std::optional<double> Revenue;
    std::optional<float> Floor;
    std::optional<std::int32_t> Level;

    bool operator==(const FloorEntry&) const = default;
};

// Interstitial ad-unit ids and their price floors (revenue per thousand impressions).
class FloorTable {
  public:
    FloorTable() = default;
    explicit FloorTable(std::map<std::string, float> floors) : _floors(std::move(floors)) {}

    bool Empty() const { return _floors.empty(); }
    const std::map<std::string, float>& Floors() const { return _floors; }

    // At most `up` entries above the target, ascending (levels 1, 2, ...), then at most `down` at or below
    // it, descending (levels -1, -2, ...).
    std::vector<FloorEntry> SelectAround(float target, int up, int down) const;
    // The lower middle of the entries strictly between the bounds, in ascending floor; none when there are
    // none.
    std::optional<FloorEntry> PickMiddle(float lower, float upper) const;
    // 0 for an unknown id.
    float GetFloor(const std::string& adUnitId) const;

  private:
    // Ascending by floor, then by id.
    std::vector<std::pair<std::string, float>> Sorted() const;

    std::map<std::string, float> _floors;
};

}  // namespace Orvanta::AdsEngine
