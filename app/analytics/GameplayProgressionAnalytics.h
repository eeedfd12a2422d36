#pragma once

#include <cstdint>
#include <tuple>

#include "services/themes/IGameplayProgressionAnalytics.h"

namespace Client::Analytics {

// The player's progress through the game's content, reported to Firebase with the default parameters. So far
// the one event the themes service sends; the word, goal and daily-challenge events join it with their
// callers.
class GameplayProgressionAnalytics final
    : public Scripts::DataManger::Services::IGameplayProgressionAnalytics {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::IGameplayProgressionAnalytics>;

    static constexpr const char* MAIN_CONTENT_COMPLETION_EVENT = "main_content_completion";

    // "main_content_completion" with "level_count" and "theme_count", at most once per installation (the
    // event's name is also its preference key).
    void SendMainContentCompleted(std::int32_t levelCount, std::int32_t themeCount) override;
};

}  // namespace Client::Analytics
