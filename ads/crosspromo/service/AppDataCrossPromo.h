#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/crosspromo/data/AppSchemesData.h"
#include "ads/crosspromo/data/CreativeData.h"
#include "engine/crypto/Bytes.h"
#include "engine/tasks/Task.h"

namespace Orvanta::CrossPromo {

enum class TrackType : std::int32_t { Impression = 0, Click = 1, Install = 2 };

// The client of the cross-promotion service and the cache of creative files ("LocalContainer" under the
// persistent data path). Requests to the API root (CrossPromoSettings) are complete addresses with a 4-second
// limit; a failed one is an empty answer. Creative files come from the content servers of the service
// "crosspromo", each tried in turn. Main thread only; the state belongs to the current App.
class AppDataCrossPromo {
  public:
    static constexpr const char* ContentServiceId = "crosspromo";
    static constexpr int RequestTimeoutSeconds = 4;
    static constexpr int DownloadTimeoutSeconds = 10;

    // Creates the cache folder and registers the content servers with their built-in hosts.
    static void Initialize();
    // The content servers: the stored list, then the service's fresh one (stored). A fresh answer that is not
    // a JSON array of texts faults the task.
    static engine::Task<> UpdateContentServers(bool test);
    static engine::Task<std::optional<CreativeDataList>> SyncDataAndGetCreatives(
        std::string userId, std::optional<AppSchemeData> appSchemeData, std::vector<std::string> apps,
        float firstEcpm, bool test);
    // Started, not awaited; onSuccess runs when the service answered.
    static void TrackCreative(TrackType type, std::string appId, std::string creativeId,
                              std::function<void()> onSuccess);
    static engine::Task<std::optional<AppSchemesData>> RequestUrlSchemes(bool test);

    // The file's bytes from the cache, else downloaded and cached; none when no server has it or the name is
    // not a plain file name.
    static engine::Task<std::optional<engine::Bytes>> GetFileBytesAsync(std::string fileName,
                                                                        std::string ext);
    static engine::Task<std::optional<std::string>> GetLocalFilePath(std::string fileName, std::string ext);
    static bool IsFileExist(const std::string& fileName, const std::string& ext);

    // The content-server base addresses in use.
    static const std::vector<std::string>& ContentServers();
    // Whether a name from the service may name a cached file: not empty, no separator, not "." or "..".
    static bool IsPlainFileName(const std::string& fileName);
};

}  // namespace Orvanta::CrossPromo
