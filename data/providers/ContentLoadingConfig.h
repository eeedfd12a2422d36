#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Orvanta::Core::DataManager::Provider {

// How far the game goes for its content: the largest download it accepts (larger ones are cut off and refused
// as too large), and how long the levels-loading pop-up waits for the first theme before it gives way to the
// no-internet alert. A deployment gives its own through the configuration asset "ContentLoadingConfig".
struct ContentLoadingConfig {
    static constexpr std::int64_t DefaultMaxDownloadBytes = 16 * 1024 * 1024;

    std::int64_t MaxDownloadBytes = DefaultMaxDownloadBytes;
    float LoadingLevelsWaitSeconds = 10;

    static constexpr auto JsonFields() {
        return std::tuple{
            engine::json::Field{"MaxDownloadBytes", &ContentLoadingConfig::MaxDownloadBytes},
            engine::json::Field{"LoadingLevelsWaitSeconds", &ContentLoadingConfig::LoadingLevelsWaitSeconds}};
    }
};

// The current App's content loading settings: the defaults until Configure. Main thread only.
class ContentLoading {
  public:
    static void Configure(ContentLoadingConfig config);
    static const ContentLoadingConfig& Config();
    // The download limit in bytes; a limit below 1 stands for the default, so a download is never unbounded.
    static std::uint64_t MaxDownloadBytes();
};

}  // namespace Orvanta::Core::DataManager::Provider
