#pragma once

#include <optional>
#include <string>

#include "AdsEngineData.pb.h"
#include "engine/tasks/Task.h"

namespace Orvanta::AdsEngine {

using AdsEngineData = com::orvanta::adsengine::AdsEngineData;

// The engine's data file: the mediation unit's first and average interstitial revenue. Until it is read the
// revenues read 0; a missing or unreadable file gives a new message filled from the older preferences (not
// written until the next set). A set loads first if need be, then saves the whole message, fields it does not
// know included. Main thread only.
class AdsEngineDataStore {
  public:
    // Makes the data folder.
    AdsEngineDataStore();

    engine::Task<> LoadAsync();
    // LoadAsync without waiting.
    void StartLoad();
    bool IsLoaded() const { return _data.has_value(); }

    float GetFirstRevenue() const { return _data ? GetFirstRevenue(*_data) : 0; }
    float GetAverageRevenue() const { return _data ? GetAverageRevenue(*_data) : 0; }
    engine::Task<> SetFirstRevenue(float revenue);
    engine::Task<> SetAverageRevenue(float revenue);

    static float GetFirstRevenue(const AdsEngineData& data) { return data.firstrevenue(); }
    static float GetAverageRevenue(const AdsEngineData& data) { return data.averagerevenue(); }
    static void SetFirstRevenue(AdsEngineData& data, float revenue) { data.set_firstrevenue(revenue); }
    static void SetAverageRevenue(AdsEngineData& data, float revenue) { data.set_averagerevenue(revenue); }

    const std::string& FilePath() const { return _filePath; }

  private:
    engine::Task<> Save();

    std::string _folderPath;
    std::string _filePath;
    std::optional<AdsEngineData> _data;
};

}  // namespace Orvanta::AdsEngine
