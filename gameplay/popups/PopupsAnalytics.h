#pragma once

#include <string>

namespace Client::Game {

// The analytics events of the game's pop-ups, all sent to the Firebase platform.
class PopupsAnalytics {
  public:
    // "daily_mode_popup_action" with "action" ("close", "explore").
    static void SendDailyModePopupAction(const std::string& action);
    // "block_start_popup_show" with "type" ("start", "continue").
    static void SendStartPopupShow(const std::string& type);
    // "block_start_popup_action" with "type" and "action" ("start", "cancel", "close").
    static void SendStartPopupAction(const std::string& type, const std::string& action);
};

}  // namespace Client::Game
