#pragma once

#include <memory>

#include "screens/windows/LeaderboardWindow.h"

namespace Client::Windows {

// The leaderboard window: a header with back and settings, the three leagues in a scroll view, and the next
// level's number with the play button below.
std::shared_ptr<LeaderboardWindow> BuildLeaderboardWindowTemplate();

}  // namespace Client::Windows
