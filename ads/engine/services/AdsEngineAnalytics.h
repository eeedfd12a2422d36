#pragma once

#include <string>
#include <vector>

#include "ads/engine/data/FloorTable.h"
#include "ads/engine/data/FlooredAdInfo.h"
#include "platform/analytics/IAdInfo.h"

namespace Orvanta::AdsEngine {

// The mediation unit's test events, sent only while "ads_test_events" is on; each starts with the session
// id.
class AdsEngineAnalytics {
  public:
    static constexpr const char* kFloorListEvent = "ads_engine_floors_shown";
    static constexpr const char* kLoadedEvent = "ads_engine_inter_loaded";
    static constexpr const char* kLoadFailedEvent = "ads_engine_inter_load_failed";
    static constexpr const char* kClickEvent = "ads_engine_inter_click";
    static constexpr const char* kPassEvent = "ads_engine_inter_pass";

    // The entries at a show: id, revenue, floor and level of each.
    void LogFloorList(const std::vector<FloorEntry>& entries);
    void LogLoaded(const FlooredAdInfo& info);
    void LogLoadFailed(const std::string& platform, const std::string& adUnitId, float floor,
                       const std::string& error);
    void LogClick(const Ads::IAdInfo& info, const std::string& placement);
    void LogPass(const std::vector<FloorEntry>& entries, float elapsedSeconds, float wait, int pass,
                 const std::string& attempts);

  private:
    static bool Enabled();
};

}  // namespace Orvanta::AdsEngine
